#pragma once
// Band-pass and band-stop filter section: the missing C, L or cut-off frequency of its low-pass pair
// (column 1) and of its high-pass pair (column 2), one value per column and press.

#include "framework/CalcWindow.h"
#include "framework/SolvedMarkers.h"
#include "ui_BandFilterWindow.h"

class ChoiceLabels;

class BandFilterWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from the values the last one left, with nothing
  // solved. Values are in their selectors' units; the multipliers turn them into SI units (farads =
  // C / kC, henries = L / kL, hertz = F * kF). Each column has its own solved marker: 1 its C, 2 its
  // L, 3 its F field.
  struct State {
    double C1 = 0, L1 = 0, F1 = 0;
    double C2 = 0, L2 = 0, F2 = 0;
    double kC1 = 0, kL1 = 0, kF1 = 0;
    double kC2 = 0, kL2 = 0, kF2 = 0;
    int Column1Solved = 0;
    int Column2Solved = 0;
  };
  static State state;
  static void ResetState() { state = State{}; }

  explicit BandFilterWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override;
  void Clear() override;
  void EditClick(int number) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowBandPass();
  void ShowBandStop();
  // Keeps the two frequency selectors on one unit after the user picked one of them.
  void MatchFrequencyUnits(QComboBox* picked);

  Ui::BandFilterWindow ui;
  SolvedMarkers markers_;               // column 1, then column 2
  ChoiceLabels* modeLabels_ = nullptr;  // "ПФ" and "ЗФ"
  bool outerSizeSet_ = false;
};
