// The About window's texts, link colours and link requests; the Settings window's auto-erase switch.
// The look they share with every window is checked in the window catalogue test.

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QUrlQuery>

#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "shell/AboutDialog.h"
#include "shell/SettingsWindow.h"
#include "shell/WindowRegistry.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"

using namespace TestSupport;

namespace {

// Stands in for the desktop's mail program and browser: records what it was asked to open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // setUrlHandler() finds the slot by its name through the meta-object, so "open" has to stay a
  // slot that takes one QUrl. Handlers are process-wide: while a catcher lives, a mailto or http
  // request from any window lands here.
  UrlCatcher() {
    for (const char* scheme : {"mailto", "http"}) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  // Runs also when a failed check returns early from a test, so no later request is sent to a
  // destroyed object.
  ~UrlCatcher() override {
    for (const char* scheme : {"mailto", "http"}) QDesktopServices::unsetUrlHandler(scheme);
  }
  QList<QUrl> urls;

 public Q_SLOTS:
  void open(const QUrl& url) { urls.append(url); }
};

// Gives null when no child has that name; the callers use the result unchecked, so a renamed label
// crashes the test instead of failing it.
QLabel* label(QWidget* window, const char* name) { return window->findChild<QLabel*>(name); }

QColor textColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

const QString forumPrefix = QStringLiteral("Или на форум ");

}  // namespace

class AboutSettingsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // AutoErase is static and outlives the windows, so a test that leaves it on would change the
  // start of the next one.
  void init() { NumberInput::AutoErase = false; }
  void cleanup() { CloseAllWindows(); }

  void aboutWindowTextsAsDesigned() {
    AboutDialog about;
    about.show();
    QVERIFY(about.autoFillBackground());
    QCOMPARE(about.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(!about.testAttribute(Qt::WA_DeleteOnClose));  // the main window keeps it on the stack

    QCOMPARE(label(&about, "Label1")->text(), QStringLiteral("Программу разработал veltor."));
    QCOMPARE(label(&about, "Label2")->text(), QStringLiteral("Предназначена для радио любителей."));
    QCOMPARE(label(&about, "Label4")->text(),
             QStringLiteral("Вопросы, предложения и найденые ошибки можете пресылать на мой адрес."));
    QVERIFY(label(&about, "Label5")->text().contains(u'@'));
    QVERIFY(label(&about, "Label6")->text().startsWith(forumPrefix));
    // The host is not spelled out here, so this makes sure that something follows the prefix.
    QVERIFY(label(&about, "Label6")->text().size() > forumPrefix.size());
    QVERIFY(label(&about, "Label5")->font().underline());
    for (const char* link : {"Label5", "Label6"})
      QCOMPARE(label(&about, link)->cursor().shape(), Qt::PointingHandCursor);

    // Right of the picture, one below the other.
    const QRect picture = about.findChild<QWidget*>("Panel1")->geometry();
    QVERIFY(picture.x() < 20 && picture.y() < 20);
    // Starts at -1 so that a first label at y = 0 would still pass.
    int previousBottom = -1;
    for (const char* name : {"Label1", "Label2", "Label4", "Label5", "Label6"}) {
      const QLabel* text = label(&about, name);
      // QRect::right() is x + width - 1: a picture at x = 8, 100 wide, ends at 107, and a label
      // from 108 on passes.
      QVERIFY2(text->x() > picture.right(), name);
      QVERIFY2(text->y() > previousBottom, name);
      previousBottom = text->geometry().bottom();
    }
  }

  void linksGlowRedUnderTheMouse_data() {
    QTest::addColumn<QString>("link");
    Row("mail", "Label5");
    Row("forum", "Label6");
  }
  void linksGlowRedUnderTheMouse() {
    QFETCH(QString, link);
    // On the heap, so that reset() below can destroy the window in mid-test while its link is
    // still red.
    auto about = std::make_unique<AboutDialog>();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    QLabel* target = label(about.get(), qPrintable(link));
    QCOMPARE(textColour(target), Colours::Lime);

    QTest::mouseMove(target, target->rect().center());
    // The colour follows from mouse events, so it is polled while the event loop runs instead of
    // being compared once.
    QTRY_COMPARE(textColour(target), Colours::Red);
    // Two pixels inside the bottom right corner: still in the window, but off the label.
    QTest::mouseMove(about.get(), QPoint(about->width() - 2, about->height() - 2));
    QTRY_COMPARE(textColour(target), Colours::Lime);

    // Left red, the window closes; the next one starts lime again.
    QTest::mouseMove(target, target->rect().center());
    QTRY_COMPARE(textColour(target), Colours::Red);
    // Destroys the label too; target must not be used from here on.
    about.reset();
    AboutDialog next;
    QCOMPARE(textColour(label(&next, qPrintable(link))), Colours::Lime);
  }

  void mailLinkAsksForAMessageWithTheSubject() {
    UrlCatcher desktop;
    AboutDialog about;
    about.show();
    Click(label(&about, "Label5"));
    QCOMPARE(desktop.urls.size(), 1);
    const QUrl mail = desktop.urls.first();
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    // The address is compared with the label's own text, so the two can't drift apart.
    QCOMPARE(mail.path(), label(&about, "Label5")->text());
    QCOMPARE(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("Калькулятор"));
    // What the mail program receives: the subject as UTF-8, percent-encoded.
    QCOMPARE(mail.toEncoded(), "mailto:" + label(&about, "Label5")->text().toUtf8() +
                                   "?subject=%D0%9A%D0%B0%D0%BB%D1%8C%D0%BA%D1%83%D0%BB%D1%8F%D1%82%D0%BE%D1%80");
  }

  void forumLinkAsksForTheTopicPage() {
    UrlCatcher desktop;
    AboutDialog about;
    about.show();
    Click(label(&about, "Label6"));
    QCOMPARE(desktop.urls.size(), 1);
    // The prefix is 13 characters long with its trailing space, so the host starts at index 13.
    const QString host = label(&about, "Label6")->text().mid(forumPrefix.size());
    QCOMPARE(desktop.urls.first().toString(), "http://" + host + "/index.php?showtopic=4613&hl=");

    // The plain texts are no links.
    Click(label(&about, "Label4"));
    // The catcher keeps its list, so the count stays at the one request from Label6.
    QCOMPARE(desktop.urls.size(), 1);
  }

  void settingsCaptionAsDesigned() {
    SettingsWindow* settings = WindowRegistry::Open<SettingsWindow>(nullptr);
    QVERIFY(settings);
    auto* box = settings->findChild<QCheckBox*>("CheckBox1");
    QCOMPARE(box->text(), QStringLiteral("Исползовать авто стирание"));
  }

  void settingsBoxShowsAutoEraseAtOpen_data() {
    QTest::addColumn<bool>("autoErase");
    Row("off", false);
    Row("on", true);
  }
  void settingsBoxShowsAutoEraseAtOpen() {
    QFETCH(bool, autoErase);
    // Has to be set before the window opens, as the box takes its state at that moment.
    NumberInput::AutoErase = autoErase;
    SettingsWindow* settings = WindowRegistry::Open<SettingsWindow>(nullptr);
    QCOMPARE(settings->findChild<QCheckBox*>("CheckBox1")->isChecked(), autoErase);
    // Giving the box its first state must not write the setting back changed.
    QCOMPARE(NumberInput::AutoErase, autoErase);
  }

  void tickingTheBoxSwitchesAutoEraseAtOnce() {
    // A QPointer turns null when the window is destroyed, which the check after closing relies on.
    QPointer<SettingsWindow> settings = WindowRegistry::Open<SettingsWindow>(nullptr);
    auto* box = settings->findChild<QCheckBox*>("CheckBox1");
    Click(box);
    QVERIFY(NumberInput::AutoErase);
    Click(box);
    QVERIFY(!NumberInput::AutoErase);

    // The setting outlives the window, and the next window shows it.
    Click(box);
    settings->close();
    // Closing only schedules the deletion; no event loop runs here, so the deferred delete is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!settings);
    QVERIFY(NumberInput::AutoErase);
    settings = WindowRegistry::Open<SettingsWindow>(nullptr);
    QVERIFY(settings->findChild<QCheckBox*>("CheckBox1")->isChecked());
  }

  void secondSettingsWindowIsRefused() {
    QPointer<SettingsWindow> first = WindowRegistry::Open<SettingsWindow>(nullptr);
    {
      // The box comes up during the refused Open(), so the catcher has to exist before that call.
      BoxCatcher catcher;
      // A refusal is reported to the caller as null.
      QVERIFY(!WindowRegistry::Open<SettingsWindow>(nullptr));
      QCOMPARE(catcher.boxes().size(), 1);
      const Box& box = catcher.boxes().first();
      QCOMPARE(box.caption, QStringLiteral("Warning"));
      QCOMPARE(box.text, QStringLiteral("Форма уже существует"));
      QCOMPARE(box.icon, QMessageBox::Warning);
    }
    QCOMPARE(CountTopLevel("TForm16"), 1);

    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    // The refusal lasts only as long as the first window exists; once that is deleted, opening
    // works again.
    QVERIFY(WindowRegistry::Open<SettingsWindow>(nullptr));
  }
};

QTEST_MAIN(AboutSettingsTest)
#include "about_settings_test.moc"
