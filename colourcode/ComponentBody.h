#pragma once
// The drawn leaded component across the top of a colour-code window: the left end, six band strips
// with a plain gap after the first, and the right end, overlapping so that they read as one body.

#include <QWidget>

#include "core/ColourBands.h"

class PictureBox;

class ComponentBody : public QWidget {
  Q_OBJECT

 public:
  // The pictures lie 5 pixels below the top of `window` at their window places, and keep their own
  // names (Image1, I1 ... I6, Image7, Image9).
  ComponentBody(ColourBands::Component component, QWidget* window);

  // Strip `band` 1 to 6.
  PictureBox* Strip(int band) const;
  // Paints band `band` in `colour` (ColourBands::NoBand: the plain body).
  void PaintBand(int band, int colour);
  // Every strip plain.
  void PaintAllPlain();

 private:
  ColourBands::Component component_;
  PictureBox* strips_[6] = {};
};
