#pragma once
// The colours that fields and labels take: a field's background (clWindow, clYellow, clRed) and a
// label's font colour (clWindowText or another) or background.

#include <QColor>

class QWidget;

namespace Colours {

inline const QColor Yellow{0xFF, 0xFF, 0x00};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Lime{0x00, 0xFF, 0x00};
inline const QColor Silver{0xC0, 0xC0, 0xC0};

enum class Field { Window, Yellow, Red };

// A numeric field's background; Window is the style's normal field colour.
void SetFieldColour(QWidget* field, Field colour);
Field FieldColourOf(const QWidget* field);

// A label's font colour; the normal one is the style's window text colour.
void SetTextColour(QWidget* label, const QColor& colour);
void SetNormalTextColour(QWidget* label);
QColor NormalTextColour(const QWidget* label);

// A label's background (filled from then on); read it back as QPalette::Window.
void SetBackgroundColour(QWidget* label, const QColor& colour);

}  // namespace Colours
