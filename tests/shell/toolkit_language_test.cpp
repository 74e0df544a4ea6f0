// Qt's own texts in the program as it starts (the program body with its main window), under whatever
// system locale the test is run with: ctest runs it under a C locale and under an Arabic one, whose own
// Qt translation would mirror every window right to left. Qt speaks Russian in both, the layout stays
// left to right, and the decimal separator still follows the regional settings.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "circuits/LcCircuitWindow.h"
#include "framework/MessageBoxes.h"
#include "framework/NumberInput.h"
#include "shell/ProgramBody.h"
#include "support/TestSupport.h"

using namespace TestSupport;

namespace {

bool ArabicLocale() { return QLocale::system().language() == QLocale::Arabic; }

// A field's context menu as the user opens it, its item texts without accelerators and shortcuts.
QMenu* OpenContextMenu(QLineEdit* field) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(), field->mapToGlobal(field->rect().center()));
  QApplication::sendEvent(field, &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}
QString ItemText(const QAction* action) { return action->text().remove('&').section('\t', 0, 0); }

}  // namespace

class ToolkitLanguageTest : public QObject {
  Q_OBJECT

 public:
  explicit ToolkitLanguageTest(QWidget* mainWindow) : mainWindow_(mainWindow) {}

 private:
  QWidget* mainWindow_;

 private Q_SLOTS:
  void initTestCase() {
    qInfo("system locale %s", qPrintable(QLocale::system().name()));
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(translations + "/qtbase_ru.qm")) QSKIP("Qt's Russian translation is not installed");
    // What the system locale alone would give: no translation under C (English texts), the mirroring
    // one under Arabic. Otherwise this run would prove nothing.
    QTranslator own;
    const bool loaded = own.load(QLocale::system(), "qtbase", "_", translations);
    if (ArabicLocale()) {
      QVERIFY2(loaded, "Qt's Arabic translation is not installed");
      QCOMPARE(own.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), QString("RTL"));
    } else {
      QVERIFY(!loaded);
    }
  }

  void windowsStayLeftToRight() {
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(mainWindow_->layoutDirection(), Qt::LeftToRight);
    auto* lc = new LcCircuitWindow();
    lc->show();
    QVERIFY(QTest::qWaitForWindowExposed(lc));
    QCOMPARE(lc->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(lc->findChild<QLineEdit*>("Edit1")->layoutDirection(), Qt::LeftToRight);
    delete lc;
  }

  void contextMenuAndStandardButtonsSpeakRussian() {
    auto* lc = new LcCircuitWindow();
    lc->show();
    QVERIFY(QTest::qWaitForWindowExposed(lc));
    QMenu* menu = OpenContextMenu(lc->findChild<QLineEdit*>("Edit1"));
    QVERIFY(menu);
    QStringList texts;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) texts << ItemText(action);
    menu->close();
    delete lc;
    QCOMPARE(texts, (QStringList{"Отменить действие", "Повторить действие", "Вырезать", "Копировать", "Вставить",
                                 "Удалить", "Выделить всё"}));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Отмена"));
  }

  // The Russian paste item still keeps a pasted result, written with the region's separator.
  void russianPasteItemKeepsResults() {
    auto* lc = new LcCircuitWindow();
    lc->show();
    QVERIFY(QTest::qWaitForWindowExposed(lc));
    auto* field = lc->findChild<QLineEdit*>("Edit1");
    field->setFocus();
    field->selectAll();
    QApplication::clipboard()->setText("1,59E-36");
    QMenu* menu = OpenContextMenu(field);
    QVERIFY(menu);
    for (QAction* action : menu->actions())
      if (ItemText(action) == "Вставить") action->trigger();
    menu->close();
    const QString shown = field->text();
    delete lc;
    QCOMPARE(shown, QString("1") + QChar(NumberInput::DecimalSeparator()) + "59E-36");
  }

  // U+066B, the Arabic decimal separator, under the Arabic locale; the point under C.
  void decimalSeparatorFollowsTheRegion() {
    QCOMPARE(QChar(NumberInput::DecimalSeparator()), ArabicLocale() ? QChar(0x066B) : QChar('.'));
  }

  // The program's own boxes keep their texts: "OK" and "Warning".
  void ownBoxesKeepTheirTexts() {
    QString button, caption;
    Qt::LayoutDirection direction = Qt::RightToLeft;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      button = box->buttons().first()->text();
      caption = box->windowTitle();
      direction = box->layoutDirection();
      box->buttons().first()->click();
    });
    MessageBoxes::ShowWarning(nullptr, QStringLiteral("Форма уже существует"));
    QCOMPARE(button, QString("OK"));
    QCOMPARE(caption, QString("Warning"));
    QCOMPARE(direction, Qt::LeftToRight);
  }
};

// The test runs inside the program body, on its shown main window, before the message loop.
int main(int argc, char** argv) {
  int failures = 1;
  RunProgram(argc, argv, [&](QWidget* mainWindow) {
    ToolkitLanguageTest test(mainWindow);
    failures = QTest::qExec(&test, argc, argv);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  });
  return failures;
}

#include "toolkit_language_test.moc"
