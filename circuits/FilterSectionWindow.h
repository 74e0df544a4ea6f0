#pragma once
// One filter section, LC or RC, of the Г, Т or П shape: the controls, the mode and shape switches, the
// click rule, the answer and the RC formulas that the low-pass and high-pass windows share. Each window
// gives its captions, pictures, frequency units and the three LC formulas.

#include <QString>
#include <array>
#include <span>

#include "framework/CalcWindow.h"
#include "framework/SolvedMarkers.h"
#include "framework/UnitSelector.h"

class ChoiceLabels;
class PictureBox;
class QLabel;
class QRadioButton;

class FilterSectionWindow : public CalcWindow {
  Q_OBJECT

 public:
  enum class Mode { LC, RC };
  // Г: one series element, then one shunt element; Т: series, shunt, series; П: shunt, series, shunt.
  enum class Shape { G, T, P };

  // Kept for the window class: a reopened window starts from the values the last one left,
  // with nothing solved.
  struct State {
    double C = 0, L = 0, F = 0, R = 0;      // in the units of ComboBox1, 2, 3 and 4
    double kC = 0, kL = 0, kF = 0, kR = 0;  // farads = C / kC, henries = L / kL, hertz = F * kF, ohms = R * kR
    int SolvedField = 0;                    // LC: 1 C, 2 L, 3 F; RC: 4 C, 5 R, 6 F
  };

 protected:
  // The controls as the window's form names them.
  struct Controls {
    QLineEdit *C, *L, *F, *R;                          // Edit1, Edit2, Edit3, Edit4
    QComboBox *unitC, *unitL, *unitF, *unitR;          // ComboBox1 to ComboBox4
    QLabel *lc, *rc;                                   // " LC " and " RC "
    std::array<QRadioButton*, 3> shapes;               // Г, Т, П
    PictureBox* schematic;                             // Image1
    QPushButton *answer, *clear;                       // Button1, Button2
  };
  struct Traits {
    std::array<QString, 2> captions;                   // LC, RC
    std::array<const char*, 6> pictures;               // LC Г, Т, П; RC Г, Т, П
    std::span<const UnitSelector::Unit<double>> frequencyUnits;
  };

  explicit FilterSectionWindow(State& state, QWidget* parent = nullptr);

  // Called once the form is set up: wires the controls and shows LC mode with the Г shape.
  void BuildSection(const Controls& controls, const Traits& traits);

  // LC formula `test` (1 C, 2 L, 3 F) on the working values, in the sought field's unit. The shape
  // enters as k = (1 + t)(1 + p): 1 for Г, 2 for Т and П. The values typed are those of the drawn
  // elements: a Т section splits its series inductor or capacitor in two (half the inductance, twice
  // the capacitance of the whole), a П section its shunt element (half the capacitance, twice the
  // inductance).
  virtual long double LcFormula(int test, const State& s, long double k) const = 0;
  // RC formula `test` (4 C, 5 R, 6 F), the same in both windows and every shape.
  static long double RcFormula(int test, const State& s);

  void Answer() override;
  void EditClick(int number) override;

 private:
  void SwitchMode(Mode mode);
  void ChooseShape(Shape shape);
  void ShowSchematic();

  State& state_;
  Controls ui_{};
  Traits traits_{};
  SolvedMarkers markers_;
  ChoiceLabels* modeLabels_ = nullptr;
  Mode mode_ = Mode::LC;
  Shape shape_ = Shape::G;
};
