#pragma once
// Resistor colour code: clicked bands read as the nominal value, tolerance and temperature
// coefficient, and a typed nominal value written as bands on the drawn resistor.

#include <QMap>
#include <array>
#include <optional>

#include "colourcode/ColourCodeWindow.h"
#include "core/ResistorCode.h"

class QButtonGroup;

class ResistorColourCodeWindow : public ColourCodeWindow {
  Q_OBJECT

 public:
  explicit ResistorColourCodeWindow(QWidget* parent = nullptr);

 private:
  void BuildReadingTab();
  void BuildWritingTab();
  void AddCaptionBalloons(QWidget* page, int tab, std::array<int, 3> names, std::array<int, 3> lefts);

  // Bands to value.
  void ChooseReadingBandCount(int bandCount);
  void ArrangeSwatches(int bandCount);
  void PickSwatch(int tag);

  // Value to bands.
  void ChooseWritingBandCount(int bandCount);
  void ConvertValue();
  void PaintWrittenBands();

  void Clear();

  // Bands to value: nothing works before a band count is chosen (0).
  struct Reading {
    int bandCount = 0;
    std::array<int, 3> digits{0, 0, 0};
    std::optional<int> multiplier;
    QString tolerance;    // "0": band count chosen, no tolerance band clicked since
    QString coefficient;  // the same for the coefficient band
  } reading_;

  // Value to bands: the last accepted value, painted again while the field is empty.
  struct Kept {
    ResistorCode::Form form;
    std::array<int, 3> digits;
  };
  struct Writing {
    int bandCount = 0;
    std::optional<Kept> kept;
  } writing_;

  QMap<int, ColourSwatch*> swatches_;
  // By tab, then value, tolerance, coefficient: the answer captions and their balloons.
  QLabel* captions_[2][3] = {};
  HintBalloon* balloons_[2][3] = {};
  QButtonGroup* readingBands_ = nullptr;
  QButtonGroup* writingBands_ = nullptr;
  QLabel* valueLabel_ = nullptr;          // Label10
  QLabel* toleranceLabel_ = nullptr;      // Label11
  QLabel* coefficientLabel_ = nullptr;    // Label12
  QLineEdit* valueField_ = nullptr;       // E1
  QComboBox* unitList_ = nullptr;         // CB2
  QComboBox* toleranceList_ = nullptr;    // CB3
  QComboBox* coefficientList_ = nullptr;  // CB4
  QLabel* writtenValue_ = nullptr;        // L10
  QLabel* writtenTolerance_ = nullptr;    // L11
  QLabel* writtenCoefficient_ = nullptr;  // L12
};
