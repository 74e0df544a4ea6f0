#pragma once
// Drives a colour-code window as a user does: swatches pressed by their tag, the value typed into its
// one field, tabs shown; reads the labels, the six strips' pictures and the field's red back.

#include <QCoreApplication>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QTabWidget>
#include <QTest>

#include "framework/Colours.h"
#include "framework/PictureBox.h"
#include "support/WindowDriver.h"

template <class Window>
class ColourCodeDriver : protected TestSupport::WindowDriver<Window> {
  using Base = TestSupport::WindowDriver<Window>;

 protected:
  // `valueField` is the objectName pattern of the field that takes a value, with %1 for 1.
  explicit ColourCodeDriver(const QString& valueField) : Base(1, valueField) {}

  // Auto-erase off, "," as the separator, a fresh window.
  void start() {
    TestSupport::ResetInput();
    Base::open();
  }
  // Only this window goes; whatever else a test opened is its own business.
  void finish() {
    delete this->window;
    this->window = nullptr;
  }

  QString text(const QString& label) const { return Base::template control<QLabel>(label)->text(); }
  QWidget* swatch(int tag) const { return Base::control(QStringLiteral("S%1").arg(tag)); }
  // The six strips' pictures, "PIC21 PIC24 ...".
  QString strips() const {
    QStringList names;
    for (int band = 1; band <= 6; ++band)
      names.append(Base::template control<PictureBox>(QStringLiteral("I%1").arg(band))->resourceName());
    return names.join(' ');
  }
  void showTab(int index) {
    Base::template control<QTabWidget>("PageControl1")->setCurrentIndex(index);
    QCoreApplication::processEvents();
  }
  // A press picks; the release follows so that no button stays held for the next test.
  void press(const QList<int>& tags) {
    for (int tag : tags) QTest::mouseClick(swatch(tag), Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
  }
  void typeValue(const QString& value) { Base::enter(1, value); }
  // The value field painted red, as a text that no further typing can make a value is.
  bool valueFieldRed() const { return Colours::FieldColourOf(Base::field(1)) == Colours::Field::Red; }
};
