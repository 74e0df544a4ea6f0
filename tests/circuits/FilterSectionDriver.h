#pragma once
// Drives a low-pass or high-pass filter window as a user does: fields by their quantity letter
// ("C" Edit1, "L" Edit2, "F" Edit3, "R" Edit4), units picked from the selectors, the mode labels and
// shape buttons clicked; reads texts, colours and pictures back.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "framework/NumberInput.h"
#include "framework/PictureBox.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

template <class Window>
class FilterSectionDriver : public TestSupport::WindowDriver<Window> {
  using Base = TestSupport::WindowDriver<Window>;

 public:
  // The window's " LC " and " RC " labels.
  FilterSectionDriver(const char* lcLabel, const char* rcLabel)
      : Base(4, QStringLiteral("Edit%1"), Base::Shown::Active), lcLabel_(lcLabel), rcLabel_(rcLabel) {}

  // From program start: class-wide state and auto-erase reset, a fresh window.
  void Start() { Base::start(); }
  void Finish() { Base::finish(); }
  void Reopen() { Base::reopen(); }

  template <class W = QWidget>
  W* Control(const QString& name) {
    return Base::template control<W>(name);
  }
  static int Number(const QString& quantity) { return QStringLiteral("CLFR").indexOf(quantity) + 1; }
  QLineEdit* Edit(const QString& quantity) { return Base::field(Number(quantity)); }
  QComboBox* Combo(const QString& quantity) {
    return Control<QComboBox>(QStringLiteral("ComboBox%1").arg(Number(quantity)));
  }
  QLabel* ModeLabel(const QString& mode) { return Control<QLabel>(mode == "LC" ? lcLabel_ : rcLabel_); }
  PictureBox* Schematic() { return Control<PictureBox>("Image1"); }

  void Enter(const QString& quantity, const QString& value) { Base::enter(Number(quantity), value); }
  void ClickMode(const QString& mode) { TestSupport::Click(ModeLabel(mode)); }
  // 0 Г, 1 Т, 2 П.
  void ClickShape(int shape) { TestSupport::Click(Control<QRadioButton>(QStringLiteral("RadioButton%1").arg(shape + 1))); }
  void Answer() { Base::answer(); }
  void Clear() { Base::clear(); }

  bool Yellow(const QString& quantity) { return Base::yellow(Number(quantity)); }
  bool White(const QString& quantity) {
    QLineEdit* field = Edit(quantity);
    return field->palette().color(QPalette::Base) == QApplication::palette(field).color(QPalette::Base);
  }
  QStringList Texts() { return Base::texts(); }
  QStringList YellowFields() {
    QStringList yellow;
    for (const char* quantity : {"C", "L", "F", "R"})
      if (Yellow(quantity)) yellow << quantity;
    return yellow;
  }

  // One section: mode and shape clicked, the given fields typed (pairs of letter and text), units
  // picked (pairs of letter and unit), then "Ответ".
  void Solve(const QString& mode, int shape, const QStringList& typed, const QStringList& units = {}) {
    ClickMode(mode);
    ClickShape(shape);
    for (int i = 0; i + 1 < units.size(); i += 2) TestSupport::Pick(Combo(units[i]), units[i + 1]);
    for (int i = 0; i + 1 < typed.size(); i += 2) Enter(typed[i], typed[i + 1]);
    Answer();
  }

  // The RC corner f = 1 / (2 pi R C), the same in both windows and every shape: R in кОм, C in мкФ
  // and F in кГц, each of the three solved from the other two of one row (worked out with python3).
  static void RcCornerData() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("corner");  // R, C and F as written with ","
    const QStringList corners[] = {{"1", "0,1", "1,59154943091895"},
                                   {"1", "0,159154943091895", "1"},
                                   {"0,159154943091895", "1", "1"}};
    const char* shapes[] = {"Г", "Т", "П"};
    for (const QChar separator : {QChar(u','), QChar(u'.')})
      for (int shape = 0; shape < 3; ++shape)
        for (const QStringList& corner : corners)
          QTest::addRow("%s %s, '%c'", shapes[shape], qPrintable(corner.join(" / ")), separator.toLatin1())
              << separator << shape << corner;
  }
  void CheckRcCorner() {
    QFETCH(QChar, separator);
    QFETCH(int, shape);
    QFETCH(QStringList, corner);
    NumberInput::SetDecimalSeparator(separator.unicode());
    corner.replaceInStrings(",", separator);
    const QStringList quantities{"R", "C", "F"};
    for (int sought = 0; sought < 3; ++sought) {
      QStringList typed;
      for (int k = 0; k < 3; ++k)
        if (k != sought) typed << quantities[k] << corner[k];
      Clear();
      Solve("RC", shape, typed);
      QCOMPARE(YellowFields(), QStringList{quantities[sought]});
      for (int k = 0; k < 3; ++k) QCOMPARE(Edit(quantities[k])->text(), corner[k]);
    }
  }

  // Every control inside the window, none overlapping another, every caption fitting its control.
  void CheckLayout() {
    const QList<QWidget*> controls = this->window->template findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* a : controls) {
      QVERIFY2(this->window->rect().contains(a->geometry()), qPrintable(a->objectName()));
      for (QWidget* b : controls)
        QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                 qPrintable(a->objectName() + " overlaps " + b->objectName()));
      if (auto* label = qobject_cast<QLabel*>(a))
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
      if (auto* button = qobject_cast<QPushButton*>(a))
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8);
      if (auto* radio = qobject_cast<QRadioButton*>(a))
        QVERIFY2(radio->sizeHint().width() <= radio->width(), qPrintable(radio->text()));
    }
  }

 private:
  QString lcLabel_, rcLabel_;
};
