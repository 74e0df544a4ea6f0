#pragma once
// The shared unit of the numeric fields: the typing filter, the auto-erase switch and the decimal
// separator that the filter, the calculators' entries and the result format all use.

#include <QString>

class QLineEdit;

namespace NumberInput {

// Clicking a numeric field empties it; off at every start, never stored.
extern bool AutoErase;

// The decimal separator D: the system locale's decimal point, read at start and on a locale change.
char16_t DecimalSeparator();
void SetDecimalSeparator(char16_t separator);
void ReadDecimalSeparator();

// One pass of the filter with the current separator.
QString FilterNumberText(const QString& text);

// What every filtered field does after a user edit: its text filtered (and cut to the field's limit),
// the caret right after the character it followed, as NumberText::FilterEdit carries it. Run on
// textEdited, which setText does not raise, so results such as "2,5281E-7" keep their exponent.
void FilterFieldEdit(QLineEdit* field);

// The result format with the current separator.
QString NumberToText(double value);

}  // namespace NumberInput

class QCoreApplication;

namespace NumberInput {

// Reads the separator again whenever the application hears of a change of the system locale.
void FollowSystemLocale(QCoreApplication* application);

}  // namespace NumberInput
