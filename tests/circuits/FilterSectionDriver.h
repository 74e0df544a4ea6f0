#pragma once
// Drives a low-pass or high-pass filter window as a user does: fields by their quantity letter
// ("C" Edit1, "L" Edit2, "F" Edit3, "R" Edit4), units picked from the selectors, the mode labels and
// shape buttons clicked; reads texts, colours and pictures back. The words are WindowDriver's.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "circuits/FilterSectionWindow.h"
#include "framework/PictureBox.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

// What tells the two filter windows apart for a test.
struct FilterWindowKind {
  const char* name;  // "low-pass", the filter column of the test rows
  FilterSectionWindow* (*make)();
  void (*resetState)();
  const char* lcLabel;    // the " LC " label
  const char* rcLabel;    // the " RC " label
  const char* titles[2];  // in LC and in RC mode
};

class FilterSectionDriver : public TestSupport::WindowDriver<FilterSectionWindow> {
  using Base = TestSupport::WindowDriver<FilterSectionWindow>;

 public:
  FilterSectionDriver() : Base(4, QStringLiteral("Edit%1"), Base::Shown::Active) {}

  // From program start: the section's class-wide state and auto-erase reset, a fresh window.
  void start(const FilterWindowKind& section) {
    section_ = &section;
    makeWindowsWith(section.make, section.resetState);
    Base::start();
  }
  const FilterWindowKind& section() const { return *section_; }

  using Base::enter;
  using Base::field;
  using Base::yellow;
  static int number(const QString& quantity) { return QStringLiteral("CLFR").indexOf(quantity) + 1; }
  QLineEdit* field(const QString& quantity) const { return field(number(quantity)); }
  QComboBox* combo(const QString& quantity) const {
    return control<QComboBox>(QStringLiteral("ComboBox%1").arg(number(quantity)));
  }
  QLabel* modeLabel(const QString& mode) const {
    return control<QLabel>(QLatin1String(mode == "LC" ? section_->lcLabel : section_->rcLabel));
  }
  PictureBox* schematic() const { return control<PictureBox>("Image1"); }
  QString title(const QString& mode) const { return QString::fromUtf8(section_->titles[mode == "LC" ? 0 : 1]); }

  void enter(const QString& quantity, const QString& value) { Base::enter(number(quantity), value); }
  void clickMode(const QString& mode) { TestSupport::Click(modeLabel(mode)); }
  // 0 Г, 1 Т, 2 П.
  void clickShape(int shape) {
    TestSupport::Click(control<QRadioButton>(QStringLiteral("RadioButton%1").arg(shape + 1)));
  }

  bool yellow(const QString& quantity) const { return yellow(number(quantity)); }
  bool white(const QString& quantity) const {
    QLineEdit* edit = field(quantity);
    return edit->palette().color(QPalette::Base) == QApplication::palette(edit).color(QPalette::Base);
  }
  // The letters of the yellow fields, in order.
  QStringList yellowQuantities() const {
    QStringList yellow;
    for (const char* quantity : {"C", "L", "F", "R"})
      if (this->yellow(QString::fromLatin1(quantity))) yellow << quantity;
    return yellow;
  }

  // One section: mode and shape clicked, the given fields typed (pairs of letter and text), units
  // picked (pairs of letter and unit), then "Ответ".
  void solve(const QString& mode, int shape, const QStringList& typed, const QStringList& units = {}) {
    clickMode(mode);
    clickShape(shape);
    for (int i = 0; i + 1 < units.size(); i += 2) TestSupport::Pick(combo(units[i]), units[i + 1]);
    for (int i = 0; i + 1 < typed.size(); i += 2) enter(typed[i], typed[i + 1]);
    answer();
  }

 private:
  const FilterWindowKind* section_ = nullptr;
};
