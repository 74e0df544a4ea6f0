/*
 * Colours widgets through their palettes, taking the normal colours from the application palette
 * so that they follow the desktop. Label colours go through SetTextColour, which first undoes a
 * black backing left by an earlier call and then decides afresh whether the new colour needs one;
 * a dynamic property on the label records that the backing is ours. The contrast functions, built
 * on relative luminance, serve both that decision and the choice of text for SetBackground.
 */
#include "framework/Colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <cmath>

namespace Colours {
namespace {

// The contrast that normal-sized text needs to be read comfortably.
constexpr double kReadableContrast = 4.5;

// Marks a label whose black backing was put there for its text colour, not by a window.
constexpr char kContrastBacking[] = "contrastBacking";

// Luminance is linear light, so mid grey (0x80, about 0.22) counts as dark and silver (0xC0, about
// 0.53) does not.
bool DesktopPaletteIsDark(const QWidget* widget) {
  return RelativeLuminance(QApplication::palette(widget).color(QPalette::Window)) < 0.5;
}

void RemoveContrastBacking(QWidget* label) {
  if (!label->property(kContrastBacking).toBool()) return;
  label->setProperty(kContrastBacking, false);
  label->setAutoFillBackground(false);
  QPalette palette = label->palette();
  const QWidget* parent = label->parentWidget();
  // The palette still holds the black of the backing; left there, the next contrast check would
  // measure against black instead of the window.
  palette.setColor(QPalette::Window, parent ? parent->palette().color(QPalette::Window)
                                            : QApplication::palette(label).color(QPalette::Window));
  label->setPalette(palette);
}

}  // namespace

void SetFieldColour(QWidget* field, Field colour) {
  QPalette palette = field->palette();
  const QPalette& normal = QApplication::palette(field);
  switch (colour) {
    case Field::Window:
      // setColor without a group writes every colour group, so the disabled text must be put back
      // after the general one.
      palette.setColor(QPalette::Base, normal.color(QPalette::Base));
      palette.setColor(QPalette::Text, normal.color(QPalette::Text));
      // A disabled field stays white but keeps the style's greyed text, so it still looks disabled.
      palette.setColor(QPalette::Disabled, QPalette::Text, normal.color(QPalette::Disabled, QPalette::Text));
      break;
    case Field::Yellow:
      palette.setColor(QPalette::Base, Yellow);
      palette.setColor(QPalette::Text, Black);
      break;
    case Field::Red:
      palette.setColor(QPalette::Base, Red);
      palette.setColor(QPalette::Text, Black);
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
  // Must precede the autoFillBackground test below, or our own backing would pass for a background
  // that the label had itself.
  RemoveContrastBacking(label);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  const bool ownBackground = label->autoFillBackground();
  // Red on a 0x35 grey window reaches (0.213 + 0.05) / (0.036 + 0.05), about 3.1, so it gets the
  // backing, where it has about 5.3.
  if (!ownBackground && DesktopPaletteIsDark(label) &&
      ContrastRatio(colour, palette.color(QPalette::Window)) < kReadableContrast) {
    palette.setColor(QPalette::Window, Black);
    label->setAutoFillBackground(true);
    label->setProperty(kContrastBacking, true);
  }
  label->setPalette(palette);
}

QColor NormalTextColour(const QWidget* label) { return QApplication::palette(label).color(QPalette::WindowText); }

void SetNormalTextColour(QWidget* label) {
  RemoveContrastBacking(label);
  // A label on a background of the program's own keeps the text colour chosen for that background.
  const QWidget* parent = label->parentWidget();
  const bool onOwnBackground = parent && parent->palette().color(QPalette::Window) !=
                                             QApplication::palette(parent).color(QPalette::Window);
  SetTextColour(label, onOwnBackground ? parent->palette().color(QPalette::WindowText) : NormalTextColour(label));
}

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  // On the colour it would show anyway a widget keeps its normal text colour.
  const QPalette& around = widget->parentWidget() ? widget->parentWidget()->palette() : QApplication::palette(widget);
  const bool plain = colour == around.color(QPalette::Window);
  palette.setColor(QPalette::WindowText, plain ? around.color(QPalette::WindowText) : ReadableTextOn(colour));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

double RelativeLuminance(const QColor& colour) {
  const auto channel = [](double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  // Lighter over darker makes the argument order irrelevant, and the 0.05 keeps black from
  // dividing by zero.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextOn(const QColor& background) {
  // On pure red, black reaches about 5.3 and white 4.0, so black wins; a tie also goes to black.
  return ContrastRatio(Black, background) >= ContrastRatio(White, background) ? Black : White;
}
}  // namespace Colours
