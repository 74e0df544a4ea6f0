// The help window: F1 in every window of the program opens that window's page in the one help window,
// a second F1 brings the same window to the front on the page asked for, its buttons and links move
// between pages, it takes input while the modal About window runs, and its links read on a dark page.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include "framework/Colours.h"
#include "framework/DarkPalette.h"
#include "framework/HelpWindow.h"
#include "shell/MainWindow.h"
#include "shell/WindowCatalogue.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

namespace {

QTextBrowser* Text(HelpWindow* help) { return help->findChild<QTextBrowser*>("HelpText"); }
QPushButton* Button(HelpWindow* help, const char* name) { return help->findChild<QPushButton*>(name); }
QString PageFile(HelpWindow* help) { return help->CurrentPage().fileName(); }

// F1 as the user presses it in `window`, which must be the active window.
bool PressF1(QWidget* window) {
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) return false;
  QTest::keyClick(window, Qt::Key_F1);
  return true;
}

// A click that comes through the platform, as a real one does, so that a window blocked by a modal
// dialog drops it.
void PlatformClick(QWidget* window, QWidget* control) {
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    control->mapTo(window, control->rect().center()));
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private:
  MainWindow* main = nullptr;

  QAction* item(const QString& name) { return main->findChild<QAction*>(name); }

 private Q_SLOTS:
  void init() {
    ResetInput();
    main = new MainWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
  }
  void cleanup() { CloseAllWindows(); }

  // Its title, size, frame and look are checked in the window catalogue test, as every window's.
  void contentsAndButtons() {
    HelpWindow* help = HelpWindow::ShowPage("index.html");
    QCOMPARE(Text(help)->documentTitle(), QString("Содержание"));
    QCOMPARE(Button(help, "BackButton")->text(), QString("Назад"));
    QCOMPARE(Button(help, "ForwardButton")->text(), QString("Вперёд"));
    QCOMPARE(Button(help, "ContentsButton")->text(), QString("Содержание"));
  }

  // Each window by its menu item (the catalogue's), and the page (by its title) that F1 there shows.
  void f1ShowsTheWindowsPage_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    Row("LC", "TForm2", "lc_circuit.html", "Колебательный контур");
    Row("low-pass", "TForm6", "low_pass_filter.html", "Фильтр НЧ");
    Row("high-pass", "TForm7", "high_pass_filter.html", "Фильтр ВЧ");
    Row("band", "TForm8", "band_filter.html", "Полосовой и заграждающий фильтр");
    Row("single-layer", "TForm3", "single_layer_coil.html", "Однослойная катушка");
    Row("multi-layer", "TForm9", "multi_layer_coil.html", "Многослойная катушка");
    Row("spiral", "TForm14", "printed_spiral.html", "Печатная квадратная спираль");
    Row("wire", "TForm17", "straight_wire.html", "Индуктивность провода");
    Row("ferrite ring", "TForm5", "ferrite_ring_coil.html", "Катушка на ферритовом кольце");
    Row("transformer", "TForm18", "mains_transformer.html", "Сетевой трансформатор");
    Row("Ohm", "TForm15", "ohms_law.html", "Закон Ома");
    Row("parallel", "TForm10", "parallel_resistors.html", "Параллельное соединение R1, R2");
    Row("dropping", "TForm11", "dropping_resistor.html", "Добавочное сопротивление");
    Row("resistor code", "TForm12", "resistor_colour_code.html", "Цветовая маркировка резисторов");
    Row("inductor code", "TForm13", "inductor_colour_code.html", "Цветовая маркировка дросселей");
    Row("settings", "TForm16", "settings.html", "Настройки");
  }
  void f1ShowsTheWindowsPage() {
    QFETCH(QString, window);
    QFETCH(QString, page);
    QFETCH(QString, title);
    const WindowCatalogue::Window* row = WindowCatalogue::Find(window);
    QVERIFY(row && row->menuItem);
    item(QLatin1String(row->menuItem))->trigger();
    QWidget* opened = TopLevel(window);
    QVERIFY(opened && QTest::qWaitForWindowExposed(opened));
    // F1 with the focus on any control: a field where the window has one.
    if (QWidget* field = opened->findChild<QLineEdit*>()) field->setFocus();
    QVERIFY(PressF1(opened));
    HelpWindow* help = HelpWindow::Existing();
    QVERIFY(help && help->isVisible());
    QCOMPARE(PageFile(help), page);
    QCOMPARE(Text(help)->documentTitle(), title);
    QVERIFY(QTest::qWaitForWindowActive(help));
  }

  void f1InTheMainWindowShowsTheContents() {
    QVERIFY(PressF1(main));
    QCOMPARE(PageFile(HelpWindow::Existing()), QString("index.html"));
  }

  // The About window runs modally: F1 there shows its page, and the help window takes clicks while it runs.
  void helpFromTheModalAboutWindowTakesInput() {
    QString shown, afterClick;
    bool helpVisible = false;
    QTimer::singleShot(0, this, [&] {
      QWidget* about = QApplication::activeModalWidget();
      if (!about || !PressF1(about)) return;
      HelpWindow* help = HelpWindow::Existing();
      helpVisible = help && help->isVisible() && QTest::qWaitForWindowExposed(help);
      if (helpVisible) {
        shown = PageFile(help);
        PlatformClick(help, Button(help, "ContentsButton"));
        afterClick = PageFile(help);
      }
      about->close();
    });
    QTimer::singleShot(5000, this, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    item("N6")->trigger();
    QVERIFY(helpVisible);
    QCOMPARE(shown, QString("about.html"));
    QCOMPARE(afterClick, QString("index.html"));
  }

  // One help window: a second F1, in another window or after it was closed, brings it back on the
  // page asked for, with its history.
  void aSecondF1ReusesTheHelpWindow() {
    item("N7")->trigger();
    QWidget* lc = TopLevel("TForm2");
    QVERIFY(PressF1(lc));
    HelpWindow* help = HelpWindow::Existing();
    QCOMPARE(PageFile(help), QString("lc_circuit.html"));

    item("N11")->trigger();
    QWidget* coil = TopLevel("TForm3");
    QVERIFY(PressF1(coil));
    QCOMPARE(HelpWindow::Existing(), help);
    QCOMPARE(CountTopLevel("HelpWindow"), 1);
    QCOMPARE(PageFile(help), QString("single_layer_coil.html"));
    QVERIFY(QTest::qWaitForWindowActive(help));

    help->close();
    QVERIFY(PressF1(lc));
    QCOMPARE(HelpWindow::Existing(), help);
    QVERIFY(help->isVisible());
    QCOMPARE(PageFile(help), QString("lc_circuit.html"));
    Click(Button(help, "BackButton"));
    QCOMPARE(PageFile(help), QString("single_layer_coil.html"));
  }

  void buttonsAndLinksMoveBetweenPages() {
    HelpWindow* help = HelpWindow::ShowPage("lc_circuit.html");
    QVERIFY(!Button(help, "BackButton")->isEnabled());
    QVERIFY(!Button(help, "ForwardButton")->isEnabled());
    Click(Button(help, "ContentsButton"));
    QCOMPARE(PageFile(help), QString("index.html"));
    Click(Button(help, "BackButton"));
    QCOMPARE(PageFile(help), QString("lc_circuit.html"));
    QVERIFY(Button(help, "ForwardButton")->isEnabled());
    Click(Button(help, "ForwardButton"));
    QCOMPARE(PageFile(help), QString("index.html"));
    // From the keyboard: Tab to the first link of the contents, Enter follows it; Alt+Left goes back.
    QTextBrowser* text = Text(help);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Tab);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(PageFile(help), QString("fields.html"));
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(PageFile(help), QString("index.html"));
    // F1 in the help window asks for help on help: the contents; Esc closes it.
    HelpWindow::ShowPage("ohms_law.html");
    QVERIFY(PressF1(help));
    QCOMPARE(PageFile(help), QString("index.html"));
    QTest::keyClick(text, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
  }

  // The help window never keeps the program running: closing the main window ends it.
  void theMainWindowClosesTheHelpWindow() {
    QVERIFY(PressF1(main));
    HelpWindow* help = HelpWindow::Existing();
    QVERIFY(help->isVisible());
    main->close();
    QVERIFY(!help->isVisible());
  }

  // On a dark desktop the links take a colour that reads on the page.
  void linksReadOnADarkPage() {
    QStyle* style = QStyleFactory::create("Fusion");
    const QPalette normal = QApplication::palette();
    QApplication::setStyle(style);
    QApplication::setPalette(DarkDesktopPalette());
    HelpWindow* help = HelpWindow::ShowPage("index.html");
    QTextBrowser* text = Text(help);
    const QColor page = text->palette().color(QPalette::Base);
    int links = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextCharFormat format = fragment.fragment().charFormat();
        if (!format.isAnchor()) continue;
        ++links;
        const double contrast = Colours::ContrastRatio(format.foreground().color(), page);
        QVERIFY2(contrast >= 4.5, qPrintable(QString("%1 at %2").arg(fragment.fragment().text()).arg(contrast)));
      }
    QApplication::setPalette(normal);
    QVERIFY(links > 10);
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
