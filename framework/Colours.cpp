#include "framework/Colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace Colours {

void SetFieldColour(QWidget* field, Field colour) {
  QPalette palette = field->palette();
  switch (colour) {
    case Field::Window:
      palette.setColor(QPalette::Base, QApplication::palette(field).color(QPalette::Base));
      break;
    case Field::Yellow:
      palette.setColor(QPalette::Base, Yellow);
      break;
    case Field::Red:
      palette.setColor(QPalette::Base, Red);
      break;
  }
  field->setPalette(palette);
}

Field FieldColourOf(const QWidget* field) {
  const QColor base = field->palette().color(QPalette::Base);
  if (base == Yellow) return Field::Yellow;
  if (base == Red) return Field::Red;
  return Field::Window;
}

void SetTextColour(QWidget* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QColor NormalTextColour(const QWidget* label) {
  return QApplication::palette(label).color(QPalette::WindowText);
}

void SetNormalTextColour(QWidget* label) { SetTextColour(label, NormalTextColour(label)); }

void SetBackgroundColour(QWidget* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, colour);
  label->setPalette(palette);
  label->setAutoFillBackground(true);
}

}  // namespace Colours
