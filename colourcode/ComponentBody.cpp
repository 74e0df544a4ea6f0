#include "colourcode/ComponentBody.h"

#include "framework/PictureBox.h"

namespace {

struct Piece {
  const char* name;
  int left;
  int width;
  const char* picture;
  int band;  // 1 to 6 for a strip, 0 for the fixed pictures
};

// Bottom to top: a later piece covers the up to three overlapping columns of the one before.
constexpr Piece kPieces[] = {
    {"Image1", 100, 127, "body_left", 0}, {"I6", 342, 21, "PIC29", 6}, {"I4", 302, 21, "PIC29", 4},
    {"I5", 322, 21, "PIC29", 5},          {"I3", 282, 21, "PIC29", 3}, {"I2", 262, 21, "PIC29", 2},
    {"Image7", 247, 17, "body_gap", 0},   {"I1", 227, 21, "PIC29", 1}, {"Image9", 360, 127, "body_right", 0},
};
constexpr int kTop = 5;  // below the window's top edge
constexpr int kHeight = 182;
constexpr int kRight = 360 + 127;  // the right end's right edge

}  // namespace

ComponentBody::ComponentBody(ColourBands::Component component, QWidget* window)
    : QWidget(window), component_(component) {
  setObjectName(QStringLiteral("ComponentBody"));
  // From the window's top-left corner, so that every picture's place in the body is its place in the
  // window (I1 at 227, 5).
  setGeometry(0, 0, kRight, kTop + kHeight);
  for (const Piece& piece : kPieces) {
    auto* picture = new PictureBox(this);
    picture->setObjectName(QString::fromLatin1(piece.name));
    picture->setGeometry(piece.left, kTop, piece.width, kHeight);
    picture->setResourceName(QString::fromLatin1(piece.picture));
    if (piece.band) strips_[piece.band - 1] = picture;
  }
}

PictureBox* ComponentBody::Strip(int band) const { return band >= 1 && band <= 6 ? strips_[band - 1] : nullptr; }

void ComponentBody::PaintBand(int band, int colour) {
  if (PictureBox* strip = Strip(band))
    strip->setResourceName(QString::fromStdU16String(ColourBands::StripPicture(colour, component_)));
}

void ComponentBody::PaintAllPlain() {
  for (int band = 1; band <= 6; ++band) PaintBand(band, ColourBands::NoBand);
}

#include "moc_ComponentBody.cpp"
