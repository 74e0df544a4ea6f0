#pragma once
// The colours that fields and labels take: a field's background (clWindow, clYellow, clRed) and a
// label's font colour (clWindowText or another). Every colour the program sets comes with a text or
// backing colour that stays readable, whatever palette the desktop uses.

#include <QColor>

class QWidget;

namespace Colours {

inline const QColor Yellow{0xFF, 0xFF, 0x00};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Lime{0x00, 0xFF, 0x00};
inline const QColor Silver{0xC0, 0xC0, 0xC0};
inline const QColor Black{0x00, 0x00, 0x00};
inline const QColor White{0xFF, 0xFF, 0xFF};

enum class Field { Window, Yellow, Red };

// A numeric field's background; Window is the style's normal field colour, disabled fields too.
// Yellow and red fields get dark text, the normal one the style's text colour (greyed when disabled).
void SetFieldColour(QWidget* field, Field colour);
Field FieldColourOf(const QWidget* field);

// A label's font colour; the normal one is the style's window text colour. Under a dark palette a
// colour that would be hard to read on the window gets a black backing behind the label.
void SetTextColour(QWidget* label, const QColor& colour);
void SetNormalTextColour(QWidget* label);
QColor NormalTextColour(const QWidget* label);

// A background of the program's own (a rule label turning red, a silver window): filled behind the
// widget, with black or white text, whichever reads better on it.
void SetBackground(QWidget* widget, const QColor& colour);

// WCAG 2 relative luminance and contrast ratio (1 to 21).
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever contrasts more with `background`.
QColor ReadableTextOn(const QColor& background);

}  // namespace Colours
