// Help in the SMD program: F1 opens its page in the help window, the page's examples run through the
// SMD window, and an open help window does not keep the program running once its window is closed.

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>

#include "framework/HelpWindow.h"
#include "framework/NumberInput.h"
#include "smd/SmdWindow.h"
#include "support/DataRow.h"
#include "support/HelpExamples.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

class SmdHelpTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<SmdWindow> window;

 private Q_SLOTS:
  void init() {
    ResetInput();
    window = std::make_unique<SmdWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);  // on the stack in the program
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }
  void cleanup() {
    window.reset();
    CloseAllWindows();
  }

  void f1ShowsTheSmdPage() {
    window->findChild<QLineEdit*>("Edit1")->setFocus();
    QTest::keyClick(window.get(), Qt::Key_F1);
    HelpWindow* help = HelpWindow::Existing();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->CurrentPage().fileName(), QString("smd.html"));
    QCOMPARE(help->findChild<QTextBrowser*>("HelpText")->documentTitle(), QString("Маркировка SMD"));
  }

  void examplesGiveWhatThePagePrints_data() {
    QTest::addColumn<int>("example");
    const int count = int(HelpExamples::ExamplesOf("smd.html").size());
    QVERIFY(count > 0);
    for (int e = 0; e < count; ++e) Row(qPrintable(QStringLiteral("smd.html #%1").arg(e + 1)), e);
  }
  void examplesGiveWhatThePagePrints() {
    QFETCH(int, example);
    HelpExamples::Run(window.get(), HelpExamples::ExamplesOf("smd.html").at(example));
  }

  // As the program runs it: the message loop ends when the SMD window closes, the help window open.
  void theHelpWindowKeepsNoProgramRunning() {
    QTest::keyClick(window.get(), Qt::Key_F1);
    QVERIFY(HelpWindow::Existing()->isVisible());
    QTimer close, giveUp;
    close.setSingleShot(true);
    giveUp.setSingleShot(true);
    connect(&close, &QTimer::timeout, window.get(), &QWidget::close);
    connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    close.start(0);
    giveUp.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
  }
};

QTEST_MAIN(SmdHelpTest)
#include "smd_help_test.moc"
