#pragma once
// Band-pass and band-stop filter section: the missing C, L or cut-off frequency of its low-pass pair
// (column 1) and of its high-pass pair (column 2), one value per column and press.

#include "core/BandFilter.h"
#include "framework/CalcWindow.h"
#include "framework/SolvedMarkers.h"
#include "ui_BandFilterWindow.h"

class ChoiceLabels;

class BandFilterWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from the values the last one left, with nothing
  // solved.
  static inline BandFilter calculator;
  static void ResetState() { calculator.state = BandFilter::State{}; }

  explicit BandFilterWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override { ShowOutcome(calculator.Answer(ReadEntry())); }
  void Clear() override;
  void EditClick(int number) override;

 private:
  void ShowBandPass();
  void ShowBandStop();
  // Keeps the two frequency selectors on one unit after the user picked one of them.
  void MatchFrequencyUnits(QComboBox* picked);

  Ui::BandFilterWindow ui;
  SolvedMarkers markers_;               // column 1, then column 2
  ChoiceLabels* modeLabels_ = nullptr;  // "ПФ" and "ЗФ"
};
