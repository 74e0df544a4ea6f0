// The main window: its caption, its menu, the window registry and the programs it starts. The look it
// shares with every window is checked in the window catalogue test.

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "circuits/LcCircuitWindow.h"
#include "coils/SingleLayerCoilWindow.h"
#include "framework/NumberInput.h"
#include "shell/Launchers.h"
#include "shell/MainWindow.h"
#include "shell/WindowCatalogue.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"

using namespace TestSupport;

// Drives a real main window through its menu actions and checks what then appears on screen or on
// disk. Around each test, init resets state that outlives a window and shows a fresh one, and
// cleanup closes what is left. Tests trigger actions by object name and look up the opened windows
// by object name too, while a BoxCatcher set up before the trigger collects message boxes. Started
// programs are small shell scripts in temporary folders that leave marker files, so a start is
// proved by a file and not by a return value alone.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Set anew by init and deleted by its own close, so a test that closes it must watch it through
  // a QPointer.
  MainWindow* window = nullptr;

  // The name must belong to an existing action: findChild gives null otherwise, and callers
  // trigger the result unchecked.
  QAction* item(const char* name) { return window->findChild<QAction*>(name); }

  // Waits until `path` exists: a started program writes it. A loaded machine may take seconds to
  // start a shell.
  static bool appears(const QString& path) {
    // At most 1000 waits of 10 ms, about ten seconds, ending as soon as the file exists; qWait
    // keeps events running meanwhile.
    for (int i = 0; i < 1000 && !QFile::exists(path); ++i) QTest::qWait(10);
    return QFile::exists(path);
  }

  static void writeScript(const QString& path, const QByteArray& body) {
    QFile file(path);
    // A failure here leaves only this helper; the calling test runs on, already marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body + "\n");
    // Closing flushes the script and gives up the write handle, since a system may refuse to start
    // a file still open for writing.
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
  }

 private Q_SLOTS:
  void init() {
    // These settings are static, so a value changed by one test would otherwise reach the next;
    // they are set before the window is built.
    NumberInput::AutoErase = false;
    NumberInput::SetDecimalSeparator(u',');
    LcCircuitWindow::ResetState();
    SingleLayerCoilWindow::ResetState();
    window = new MainWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
  }

  void cleanup() { CloseAllWindows(); }

  void captionAsDesigned() {
    auto* label = window->findChild<QLabel*>("Label1");
    QCOMPARE(label->text(), QString("Калькулятор  ЗОРТЕК."));
    QCOMPARE(label->pos(), QPoint(257, 34));
    QCOMPARE(label->font().pixelSize(), 27);
    // "Arial", or where it is missing the first installed of its stand-ins, asked for by that face.
    const QStringList arialFaces{"Arial", "Liberation Sans", "Helvetica", "DejaVu Sans"};
    // The search keeps the list's order: with Arial missing but Liberation Sans and DejaVu Sans
    // installed, Liberation Sans is expected.
    const auto installed = std::find_if(arialFaces.begin(), arialFaces.end(),
                                        [](const QString& face) { return QFontDatabase::hasFamily(face); });
    QVERIFY(installed != arialFaces.end());
    QCOMPARE(label->font().family(), *installed);
    // The font's own family is just the one requested; QFontInfo gives the one really used, which
    // rules out a silent substitution.
    QCOMPARE(QFontInfo(label->font()).family(), *installed);
  }

  void menuItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("parent");  // the submenu that holds the item; empty for the menu bar
    // Captions are compared to the letter, so leading and trailing spaces, as in N8 and N4, are
    // part of the expectation.
    const char* rows[][3] = {
        {"N1", "Фаил", ""},
        {"N6", "О программе", "N1"},
        {"N22", "Настройки", "N1"},
        {"N2", "Закрыть", "N1"},
        {"N23", "Калькулятор", ""},
        {"N3", "Расчет частоты", ""},
        {"N7", "Колебательный контур", "N3"},
        {"N8", "Фильтры ", "N3"},
        {"N9", "НЧ", "N8"},
        {"N10", "ВЧ", "N8"},
        {"N18", "Полосовой фильтр", "N8"},
        {"N4", " Расчет индуктивности", ""},
        {"N5", "Цилиндрическая", "N4"},
        {"N11", "Однослойная", "N5"},
        {"N12", "Многослойная", "N5"},
        {"N13", "Печатная", "N4"},
        {"N14", "Квадратная", "N13"},
        {"N28", "Линейная", "N4"},
        {"N16", "На ферритовом кольце", "N4"},
        {"N17", "Трансформаторы", ""},
        {"N21", "Сетевой транссформатор ", "N17"},
        {"N19", "Сопротивление", ""},
        {"N24", "Закон Ома", "N19"},
        {"R1R21", "Парплельное соединение R1,R2", "N19"},
        {"N20", "Добавочное сопротивление", "N19"},
        {"N15", "Цвето маркировка", ""},
        {"N25", "Сопротивление", "N15"},
        {"N26", "Дросель", "N15"},
        {"N27", "Конденсатор", "N15"},
        {"SMD1", "Маркировка SMD", ""},
    };
    // The object name serves twice, as the row's label and as its first column.
    for (const auto& row : rows) Row(row[0], row[0], row[1], row[2]);
  }

  void menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, parent);
    QAction* action = window->findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    // A submenu's QMenu and its QAction share one object name: N8 is found as an action in its own
    // row and as the menu holding N9.
    QList<QAction*> siblings = parent.isEmpty() ? window->menuBar()->actions()
                                                : window->findChild<QMenu*>(parent)->actions();
    QVERIFY(siblings.contains(action));
  }

  void menuOrder() {
    QStringList top;
    for (QAction* action : window->menuBar()->actions()) top << action->objectName();
    // Comparing whole lists also catches an extra or swapped entry, which the containment check in
    // menuItems lets pass.
    QCOMPARE(top, QStringList({"N1", "N23", "N3", "N4", "N17", "N19", "N15", "SMD1"}));
  }

  void capacitorItemDoesNothing() {
    // Counting all top-level widgets reveals a new window without knowing its name.
    const qsizetype before = QApplication::topLevelWidgets().size();
    BoxCatcher boxes;
    item("N27")->trigger();
    QTest::qWait(30);
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
  }

  // Each window class is open at most once; closing a window lets the next request open a new one.
  // Every such window of the catalogue (whose rows the catalogue test checks).
  void registryWarnsOnSecondRequest_data() {
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("windowName");
    // Modal windows are left out because their trigger does not return until they are closed.
    for (const WindowCatalogue::Window& row : WindowCatalogue::Windows())
      if (row.opening == WindowCatalogue::Opening::OnceAtATime)
        Row(row.objectName, QString::fromLatin1(row.menuItem), QString::fromLatin1(row.objectName));
  }

  void registryWarnsOnSecondRequest() {
    QFETCH(QString, itemName);
    QFETCH(QString, windowName);
    item(qPrintable(itemName))->trigger();
    QPointer<QWidget> first = TopLevel(windowName);
    QVERIFY(first && first->isVisible());
    {
      // The block ends this catcher's life, so the one made for the reopening below starts empty.
      BoxCatcher boxes;
      item(qPrintable(itemName))->trigger();
      QTRY_COMPARE(boxes.boxes().size(), 1);
      const Box& box = boxes.boxes().first();
      QCOMPARE(box.text, QString("Форма уже существует"));
      QCOMPARE(box.caption, QString("Warning"));
      QCOMPARE(box.icon, QMessageBox::Warning);
      QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // The refused request must not leave a second window behind the warning.
    QCOMPARE(CountTopLevel(windowName), 1);

    first->close();
    // Closing only posts the deletion; outside an event loop it has to be delivered by hand, or
    // the pointer would not be null yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    BoxCatcher boxes;
    item(qPrintable(itemName))->trigger();
    QWidget* second = TopLevel(windowName);
    QVERIFY(second && second->isVisible());
    QVERIFY(boxes.boxes().isEmpty());
  }

  // Different windows live side by side, and closing the main window closes them all.
  void closingTheMainWindowClosesEveryWindow() {
    item("N7")->trigger();
    item("N11")->trigger();
    item("N22")->trigger();
    // N7 opens TForm2, N11 opens TForm3 and N22 opens TForm16.
    QPointer<QWidget> lc = TopLevel("TForm2"), coil = TopLevel("TForm3"), settings = TopLevel("TForm16");
    QVERIFY(lc && coil && settings);
    QPointer<MainWindow> main = window;
    item("N2")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main.isNull());
    // Null pointers prove that the windows were deleted, not merely hidden.
    QVERIFY(lc.isNull() && coil.isNull() && settings.isNull());
  }

  // The Settings box switches auto-erase at once in windows that are already open.
  void settingsSwitchAutoEraseInOpenWindows() {
    item("N7")->trigger();
    item("N11")->trigger();
    item("N22")->trigger();
    auto* lcField = TopLevel("TForm2")->findChild<QLineEdit*>("Edit1");
    auto* coilField = TopLevel("TForm3")->findChild<QLineEdit*>("Edit2");
    auto* box = TopLevel("TForm16")->findChild<QCheckBox*>("CheckBox1");
    // Typed while auto-erase is still off, as init left it.
    Type(lcField, "12");
    Type(coilField, "5");

    Click(box);
    QVERIFY(box->isChecked());
    Click(lcField);
    Click(coilField);
    QCOMPARE(lcField->text(), QString());
    QCOMPARE(coilField->text(), QString());

    // The fields were just emptied, so the typed text is their whole content: "12", not "1212".
    Type(lcField, "12");
    Type(coilField, "5");
    Click(box);
    QVERIFY(!box->isChecked());
    Click(lcField);
    Click(coilField);
    QCOMPARE(lcField->text(), QString("12"));
    QCOMPARE(coilField->text(), QString("5"));
  }

  // The SMD program is looked for beside our own executable only, never in the current folder.
  void smdStartFailureShowsTheSystemText() {
    QTemporaryDir elsewhere;
    // A decoy: if the current folder were searched, this script or its copy under SMD would run
    // and leave a "started" file.
    writeScript(elsewhere.filePath("marker-maker"), "touch started");
    QDir(elsewhere.path()).mkdir("SMD");
    QFile::copy(elsewhere.filePath("marker-maker"), elsewhere.filePath("SMD/Smd"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());

    BoxCatcher boxes;
    item("SMD1")->trigger();
    // The current folder belongs to the whole process, so it is restored before a failing check
    // can leave the function.
    QDir::setCurrent(previous);
    QTRY_COMPARE(boxes.boxes().size(), 1);
    const Box& box = boxes.boxes().first();
    QCOMPARE(box.caption, QString("сообщение"));
    // Expects no SMD/Smd beside the test executable itself.
    QCOMPARE(box.text, QString::fromLocal8Bit(std::strerror(ENOENT)));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // A wrongly started script would run in parallel, so it gets time to write its marker before
    // the absence is checked.
    QTest::qWait(100);
    QVERIFY(!QFile::exists(elsewhere.filePath("started")));
    QVERIFY(!QFile::exists(elsewhere.filePath("SMD/started")));
  }

  void smdProgramStartsInItsFolder() {
    QTemporaryDir programFolder;
    QDir(programFolder.path()).mkdir("SMD");
    // Written under another name and renamed, the file appears with its whole content.
    writeScript(programFolder.filePath("SMD/Smd"), "pwd > started.part && mv started.part started");
    // An empty text means success; calling the launcher directly lets the test choose the program
    // folder.
    QCOMPARE(Launchers::StartSmdProgram(programFolder.path()), QString());
    QVERIFY(appears(programFolder.filePath("SMD/started")));
    QFile started(programFolder.filePath("SMD/started"));
    QVERIFY(started.open(QIODevice::ReadOnly));
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link; trimming drops the newline of pwd.
    QCOMPARE(QDir(QString::fromLocal8Bit(started.readAll().trimmed())).canonicalPath(),
             QDir(programFolder.filePath("SMD")).canonicalPath());
  }

  void smdMissingFolderIsReported() {
    QTemporaryDir programFolder;
    QCOMPARE(Launchers::StartSmdProgram(programFolder.path()), QString::fromLocal8Bit(std::strerror(ENOENT)));
  }

  // The first desktop calculator found on PATH is started, and a missing one is not reported.
  void calculatorIsTheFirstFoundOnPath() {
    QTemporaryDir bin;
    // The expansion cuts the file name from the script's own path, /tmp/x/kcalc giving /tmp/x, so
    // the marker lands beside the script. The colon is a shell builtin and works although PATH
    // holds nothing but this folder.
    writeScript(bin.filePath("kcalc"), ": > \"${0%/*}/kcalc-started\"");
    writeScript(bin.filePath("xcalc"), ": > \"${0%/*}/xcalc-started\"");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit());
    BoxCatcher boxes;
    item("N23")->trigger();
    QVERIFY(appears(bin.filePath("kcalc-started")));
    QVERIFY(!QFile::exists(bin.filePath("xcalc-started")));

    QTemporaryDir empty;
    // With an empty folder as the whole PATH, no calculator can be found.
    qputenv("PATH", empty.path().toLocal8Bit());
    item("N23")->trigger();
    qputenv("PATH", path);
    // Gives a late message box the chance to appear before the check that there was none.
    QTest::qWait(30);
    QVERIFY(boxes.boxes().isEmpty());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
