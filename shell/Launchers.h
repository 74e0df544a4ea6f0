#pragma once
// Starting the outside programs: the platform's calculator and the SMD-marking program. Both are
// started detached and never waited for.

#include <QString>

namespace Launchers {

// The first calculator found; nothing is reported when none starts.
void StartCalculator();

// The SMD-marking program SMD/Smd in the folder of our own executable, with SMD as its working
// folder. Returns the system's error text when it cannot be started, empty on success.
QString StartSmdProgram();

// The same for a given program folder (tests use their own).
QString StartSmdProgram(const QString& programFolder);

// The SMD-marking program that StartSmdProgram starts from `programFolder`.
QString SmdProgramPath(const QString& programFolder);

}  // namespace Launchers
