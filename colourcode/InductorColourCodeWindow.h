#pragma once
// Inductor colour code: four clicked bands read as the nominal inductance and its tolerance, and a
// typed inductance written as four bands on the drawn inductor.

#include <optional>

#include "colourcode/ColourCodeWindow.h"
#include "core/InductorCode.h"

class InductorColourCodeWindow : public ColourCodeWindow {
  Q_OBJECT

 public:
  explicit InductorColourCodeWindow(QWidget* parent = nullptr);

 private:
  void BuildReadingTab();
  void BuildWritingTab();
  void PickSwatch(int tag);
  void ConvertValue();
  void PaintWrittenBands();
  void Clear();

  // Bands to value: digits not yet clicked are left out of the value.
  struct Reading {
    std::optional<int> digit1;
    std::optional<int> digit2;
    std::optional<int> multiplier;
    QString tolerance;
  } reading_;

  // Value to bands: the last accepted value, painted again while the field is empty.
  struct Kept {
    InductorCode::Form form;
    int digit1;
    int digit2;
  };
  std::optional<Kept> kept_;

  QLabel* valueLabel_ = nullptr;        // Label10
  QLabel* toleranceLabel_ = nullptr;    // Label11
  QLineEdit* valueField_ = nullptr;     // Edit1
  QComboBox* unitList_ = nullptr;       // CB1
  QComboBox* toleranceList_ = nullptr;  // CB2
  QLabel* writtenValue_ = nullptr;      // Label3
  QLabel* writtenTolerance_ = nullptr;  // Label4
  // By tab, then value and tolerance.
  QLabel* captions_[2][2] = {};
  HintBalloon* balloons_[2][2] = {};
};
