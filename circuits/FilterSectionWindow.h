#pragma once
// One filter section, LC or RC, of the Г, Т or П shape: the controls, the mode and shape switches and
// the click rule that the low-pass and high-pass windows share. Each window gives its captions,
// pictures and calculator.

#include <QString>
#include <array>

#include "core/FilterSection.h"
#include "framework/CalcWindow.h"
#include "framework/SolvedMarkers.h"

class ChoiceLabels;
class PictureBox;
class QLabel;
class QRadioButton;

class FilterSectionWindow : public CalcWindow {
  Q_OBJECT

 public:
  using Mode = FilterSection::Mode;
  using Shape = FilterSection::Shape;
  using State = FilterSection::State;

 protected:
  // The controls as the window's form names them.
  struct Controls {
    QLineEdit *C, *L, *F, *R;                  // Edit1, Edit2, Edit3, Edit4
    QComboBox *unitC, *unitL, *unitF, *unitR;  // ComboBox1 to ComboBox4
    QLabel *lc, *rc;                           // " LC " and " RC "
    std::array<QRadioButton*, 3> shapes;       // Г, Т, П
    PictureBox* schematic;                     // Image1
    QPushButton *answer, *clear;               // Button1, Button2
  };
  struct Traits {
    std::array<QString, 2> captions;      // LC, RC
    std::array<const char*, 6> pictures;  // LC Г, Т, П; RC Г, Т, П
  };

  // `calculator` is the window class's: its state outlives the window.
  explicit FilterSectionWindow(FilterSection& calculator, QWidget* parent = nullptr);

  // Called once the form is set up: wires the controls and shows LC mode with the Г shape.
  void BuildSection(const Controls& controls, const Traits& traits);

  void Answer() override { ShowOutcome(calculator_.Answer(ReadEntry(), mode_, shape_)); }
  void EditClick(int number) override;

 private:
  void SwitchMode(Mode mode);
  void ChooseShape(Shape shape);
  void ShowSchematic();

  FilterSection& calculator_;
  Controls ui_{};
  Traits traits_{};
  SolvedMarkers markers_;
  ChoiceLabels* modeLabels_ = nullptr;
  Mode mode_ = Mode::LC;
  Shape shape_ = Shape::G;
};
