#pragma once
// What the core tests share: an entry written as the user types it, and results read as the window
// would show them (15 digits, "," as the separator).

#include <QString>
#include <QStringList>
#include <QTest>

#include "core/NumberText.h"
#include "core/Solver.h"

namespace CoreSupport {

// Field texts and unit texts, separated by blanks ("100 10 0"); "_" stands for an empty field.
inline Solver::Entry MakeEntry(const QString& fields, const QString& units = QString()) {
  Solver::Entry entry;
  entry.separator = u',';
  for (const QString& text : fields.split(u' ', Qt::SkipEmptyParts))
    entry.fields.push_back(text == u"_" ? std::u16string() : text.toStdU16String());
  for (const QString& unit : units.split(u' ', Qt::SkipEmptyParts)) entry.units.push_back(unit.toStdU16String());
  return entry;
}

inline QString Text(double value) { return QString::fromStdU16String(NumberText::Format(value, u',')); }

// The value that the answer wrote to `target`, as shown; empty when none.
inline QString Shown(const Solver::Outcome& outcome, int target) {
  const std::optional<double> value = outcome.ValueOf(target);
  return value ? Text(*value) : QString();
}

// The targets of the Result steps, in order.
inline QList<int> Solved(const Solver::Outcome& outcome) {
  QList<int> targets;
  for (const Solver::Step& step : outcome.steps)
    if (step.kind == Solver::Step::Kind::Result) targets.append(step.target);
  return targets;
}

}  // namespace CoreSupport
