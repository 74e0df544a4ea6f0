// Desktop use: the rule labels stay readable under a dark desktop scheme, the menu answers the
// keyboard, Enter presses the focused button, and message boxes show their whole caption and text.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include "circuits/LcCircuitWindow.h"
#include "coils/SingleLayerCoilWindow.h"
#include "framework/Colours.h"
#include "framework/DarkPalette.h"
#include "framework/MessageBoxes.h"
#include "framework/NumberInput.h"
#include "shell/MainWindow.h"
#include "support/DataRow.h"
#include "support/ReadableColours.h"
#include "support/TestSupport.h"

using namespace TestSupport;

namespace {

QPushButton* AnswerButton(QWidget* window) {
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->text() == QStringLiteral("Ответ")) return button;
  return nullptr;
}

}  // namespace

class DesktopUseTest : public QObject {
  Q_OBJECT

 private:
  QPalette lightPalette;
  QString lightStyleName;
  MainWindow* main = nullptr;

 private Q_SLOTS:
  void initTestCase() {
    lightPalette = QApplication::palette();
    lightStyleName = QApplication::style()->name();
  }

  void init() {
    NumberInput::AutoErase = false;
    NumberInput::SetDecimalSeparator(u',');
    LcCircuitWindow::ResetState();
    SingleLayerCoilWindow::ResetState();
    main = new MainWindow();
    main->show();
  }

  void cleanup() {
    CloseAllWindows();
    QApplication::setPalette(lightPalette);
  }

  // Every window's own colours are checked in the window catalogue test; here the rule labels that
  // a broken winding rule turns red.
  void darkSchemeKeepsTheRuleLabelsReadable() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkDesktopPalette());
    auto* coil = new SingleLayerCoilWindow();
    coil->show();
    // One turn over 10 mm for 1 uH needs a negative length: both rules break.
    const QStringList inputs{"1", "10", "1", "0", "1"};
    for (int n = 1; n <= 5; ++n) coil->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n))->setText(inputs[n - 1]);
    AnswerButton(coil)->click();
    QCOMPARE(coil->findChild<QLabel*>("Label6")->palette().color(QPalette::WindowText), Colours::Red);
    const QStringList faults = UnreadableColours(coil);
    // A rule that holds again gives the label back its plain look.
    for (QPushButton* button : coil->findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("Очистить")) button->click();
    QVERIFY(!coil->findChild<QLabel*>("Label6")->autoFillBackground());
    QApplication::setStyle(QStyleFactory::create(lightStyleName));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  void lightSchemeLooksAsDesigned() {
    // Under the normal scheme a result is black on yellow and the rule labels plain red.
    auto* coil = new SingleLayerCoilWindow();
    coil->show();
    const QStringList inputs{"1", "10", "1", "0", "1"};
    for (int n = 1; n <= 5; ++n) coil->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n))->setText(inputs[n - 1]);
    AnswerButton(coil)->click();
    auto* label = coil->findChild<QLabel*>("Label6");
    QCOMPARE(label->palette().color(QPalette::WindowText), Colours::Red);
    QVERIFY(!label->autoFillBackground());
    auto* field = coil->findChild<QLineEdit*>("Edit4");
    QCOMPARE(field->palette().color(QPalette::Base), Colours::Yellow);
    QCOMPARE(field->palette().color(QPalette::Text), Colours::Black);
  }

  void f10OpensTheFirstMenu() {
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, Qt::Key_F10);
    QAction* file = main->findChild<QAction*>("N1");
    QCOMPARE(main->menuBar()->activeAction(), file);
    QTRY_VERIFY(file->menu()->isVisible());
    file->menu()->close();
  }

  void altAloneHighlightsTheMenuBar() {
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QVERIFY(!main->menuBar()->activeAction());
    QTest::keyPress(main, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(main, Qt::Key_Alt);
    QCOMPARE(main->menuBar()->activeAction(), main->findChild<QAction*>("N1"));
    // The captions stay as they are: no mnemonics were added.
    QCOMPARE(main->findChild<QAction*>("N7")->text(), QString("Колебательный контур"));
  }

  void enterPressesTheFocusedAnswerButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    Row("Return", int(Qt::Key_Return), int(Qt::NoModifier));
    Row("keypad Enter", int(Qt::Key_Enter), int(Qt::KeypadModifier));
  }

  void enterPressesTheFocusedAnswerButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // LC: 100 pF and 10 uH resonate at 159 / sqrt(1000) = 5,02802147966772 MHz.
    auto* lc = new LcCircuitWindow();
    lc->show();
    lc->findChild<QLineEdit*>("Edit1")->setText("100");
    lc->findChild<QLineEdit*>("Edit2")->setText("10");
    QPushButton* answer = AnswerButton(lc);
    answer->setFocus();
    QTest::keyClick(answer, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(lc->findChild<QLineEdit*>("Edit3")->text(), QString("5,02802147966772"));

    // Coil: 10 turns on 10 mm with 1 mm wire over 10 mm: L = 0,0803... uH (the first digits).
    auto* coil = new SingleLayerCoilWindow();
    coil->show();
    const QStringList inputs{"10", "10", "1", "10", "0"};
    for (int n = 1; n <= 5; ++n) coil->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n))->setText(inputs[n - 1]);
    QPushButton* coilAnswer = AnswerButton(coil);
    coilAnswer->setFocus();
    QTest::keyClick(coilAnswer, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY2(coil->findChild<QLineEdit*>("Edit5")->text().startsWith("0,80"),
             qPrintable(coil->findChild<QLineEdit*>("Edit5")->text()));
  }

  void boxesShowTheirWholeCaptionAndText_data() {
    QTest::addColumn<QString>("text");
    Row("short text", QString("Floating point overflow."));
    Row("6000 digits", "'" + QString(6000, '7') + "' is not a valid floating point value.");
  }

  void boxesShowTheirWholeCaptionAndText() {
    QFETCH(QString, text);
    int boxWidth = 0, captionWidth = 0, labelRight = 0;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      boxWidth = box->width();
      captionWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
      for (QLabel* label : box->findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains("floating", Qt::CaseInsensitive))
          labelRight = qMax(labelRight, label->x() + qMin(label->width(), label->sizeHint().width()));
      box->buttons().first()->click();
    });
    MessageBoxes::ShowError(nullptr, text);
    QVERIFY(boxWidth > 0);
    QVERIFY2(boxWidth >= captionWidth + 100, qPrintable(QString("%1 < %2").arg(boxWidth).arg(captionWidth)));
    QVERIFY2(labelRight > 0 && labelRight <= boxWidth, qPrintable(QString("%1 > %2").arg(labelRight).arg(boxWidth)));
  }
};

QTEST_MAIN(DesktopUseTest)
#include "desktop_use_test.moc"
