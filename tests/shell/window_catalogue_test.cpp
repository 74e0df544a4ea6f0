// Every window of the catalogue as designed: the catalogue lists the program's windows with their menu
// items, each item opens its window the way the row says, and each window opens with its title and
// client size, fixed or with a sizeable border but never a maximise button (the help window keeps
// the desktop's usual frame), its first focus and Tab order, its pictures at their sizes; every
// control inside the window and none over another, every caption fitting its control, every colour
// the window sets readable under a dark desktop scheme.
//
// The rows are written from the form descriptions, not read from the catalogue: the catalogue is
// checked against them.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "framework/DarkPalette.h"
#include "framework/PictureBox.h"
#include "framework/PictureDrawing.h"
#include "shell/MainWindow.h"
#include "shell/WindowCatalogue.h"
#include "smd/SmdWindow.h"
#include "support/DataRow.h"
#include "support/ReadableColours.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

namespace {

struct Picture {
  const char* name;
  const char* resource;         // shown at start; nullptr: any picture that loads
  QSize size = {};              // empty: not given
  const char* panel = nullptr;  // the sunken panel around it, if any
};

// A text that a window writes into a control later (a mode, a broken rule); it must fit as well.
struct LaterCaption {
  const char* control;
  const char* text;
};

constexpr auto kMain = WindowCatalogue::Opening::MainWindow;
constexpr auto kOnce = WindowCatalogue::Opening::OnceAtATime;
constexpr auto kModal = WindowCatalogue::Opening::Modal;
constexpr auto kOtherProgram = WindowCatalogue::Opening::OtherProgram;
constexpr auto kHelpKey = WindowCatalogue::Opening::HelpKey;

struct Look {
  const char* window;    // objectName
  const char* menuItem;  // nullptr: the main window
  WindowCatalogue::Opening opening;
  const char* title;
  QSize size;  // the client size; with a sizeable border the outer size, frame included
  bool resizable = false;
  QSize smallestClient = {};         // sizeable: what is left of the outer size under the thickest frame
  const char* firstFocus = nullptr;  // the control that holds the focus at start; nullptr: not given
  QStringList tabOrder = {};         // what Tab visits after it, round to it again; empty: not given
  QList<Picture> pictures = {};
  QStringList laterPictures = {};  // shown in other modes
  QList<LaterCaption> laterCaptions = {};
  QList<QPair<const char*, const char*>> drawnOver = {};  // controls that lie over a frame by design
  bool usualFrame = false;  // the desktop's usual frame with every button, `size` the client size
};

const char* const kTurns = "Колличество витков W";
const char* const kInductance = "Индуктивность L (мкГн)";

// In menu order, as the catalogue keeps them.
const QList<Look> kLooks{
    {"TForm1", nullptr, kMain, "Калькулятор.", {758, 107}},
    {"TForm4", "N6", kModal, "О программе.", {518, 136}},
    {"TForm16", "N22", kOnce, "Настройки", {185, 36}},
    {"TForm2",
     "N7",
     kOnce,
     "Расчет контура.",
     {384, 176},
     false,
     {},
     "Button1",
     {"Edit1", "Edit2", "Edit3", "Button2", "ComboBox1", "ComboBox2", "ComboBox3", "Edit4"},
     {{"Image1", "lc_circuit", {101, 65}, "Panel1"}}},
    {"TForm6",
     "N9",
     kOnce,
     "Фильтр НЧ (LC).",
     {530, 195},
     false,
     {},
     nullptr,
     {},
     {{"Image1", "PIC1", {163, 100}, "Panel1"}, {"Image2", nullptr, {150, 100}, "Panel2"}},
     {"PIC2", "PIC3", "PIC4", "PIC5", "PIC6"}},
    {"TForm7",
     "N10",
     kOnce,
     "Фильтр ВЧ (LC).",
     {530, 195},
     false,
     {},
     nullptr,
     {},
     {{"Image1", "PIC7", {163, 110}}, {"Image2", nullptr, {150, 100}}},
     {"PIC8", "PIC9", "PIC10", "PIC11", "PIC12"}},
    {"TForm8",
     "N18",
     kOnce,
     "ПФ",
     {534, 328},
     true,
     {},
     nullptr,
     {},
     {{"Image2", "PIC13", {209, 98}, "Panel2"}, {"Image1", "PIC14", {239, 98}, "Panel1"}},
     {"PIC15", "PIC16"}},
    {"TForm3",
     "N11",
     kOnce,
     "Однослойная цилиндрическая.",
     {364, 209},
     false,
     {},
     "Button1",
     {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Button2"},
     {{"Image1", "single_layer_coil", {135, 115}, "Panel1"}}},
    {"TForm9",
     "N12",
     kOnce,
     "Многослойная цилиндрическая.",
     {401, 218},
     false,
     {},
     nullptr,
     {},
     {{"Image1", "multi_layer_coil", {}, "Panel1"}},
     {},
     {{"Label1", kTurns}, {"Label1", kInductance}},
     {{"RadioGroup1", "RadioButton1"}, {"RadioGroup1", "RadioButton2"}}},
    {"TForm14",
     "N14",
     kOnce,
     "Квадратная",
     {440, 258},
     true,
     {424, 219},
     "Button1",
     {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"},
     {{"Image1", "printed_spiral", {}, "Panel6"}},
     {},
     {{"Label7", "Dв/b > 3.5 - Это не хорошо"}}},
    {"TForm17",
     "N28",
     kOnce,
     "Индуктивность провода",
     {289, 150},
     false,
     {},
     "Button1",
     {"LabeledEdit1", "LabeledEdit2", "LabeledEdit3", "Button2"},
     {{"Image1", "straight_wire", {}, "Panel1"}}},
    {"TForm5",
     "N16",
     kOnce,
     "На феритовом кольце.",
     {332, 256},
     false,
     {},
     "Button1",
     {},
     {{"Image1", "ferrite_ring_coil", {}, "Panel1"}}},
    {"TForm18",
     "N21",
     kOnce,
     "Упрощённый расчёт трансформатора.",
     {495, 411},
     false,
     {},
     "Button1",
     {"LabeledEdit3", "LabeledEdit4", "LabeledEdit5", "LabeledEdit7", "LabeledEdit8", "Button2"},
     {{"Image1", "mains_transformer", {}, "Panel1"}}},
    {"TForm15", "N24", kOnce, "Закон Ома", {324, 172}, false, {}, nullptr, {}, {{"Image1", "ohms_law", {}, "Panel1"}}},
    {"TForm10",
     "R1R21",
     kOnce,
     " R1,R2",
     {371, 136},
     false,
     {},
     nullptr,
     {},
     {{"Image1", "parallel_resistors", {}, "Panel1"}}},
    {"TForm11",
     "N20",
     kOnce,
     "Добавочное сопротивление",
     {298, 221},
     false,
     {},
     "Button1",
     {"Edit1", "Edit2", "Edit3", "Edit4", "Button2"},
     {{"Image1", "dropping_resistor", {}, "Panel2"}}},
    {"TForm12",
     "N25",
     kOnce,
     "Маркировка резистора",
     {590, 408},
     false,
     {},
     nullptr,
     {},
     {{"I1", "PIC29", {21, 182}},
      {"I2", "PIC29", {21, 182}},
      {"I3", "PIC29", {21, 182}},
      {"I4", "PIC29", {21, 182}},
      {"I5", "PIC29", {21, 182}},
      {"I6", "PIC29", {21, 182}}}},
    {"TForm13", "N26", kOnce, "Маркировка индуктивность", {590, 404}, false, {}, "GroupBox2"},
    {"SmdForm", "SMD1", kOtherProgram, "Маркировка SMD", {300, 240}},
    {.window = "HelpWindow",
     .menuItem = nullptr,
     .opening = kHelpKey,
     .title = "Справка",
     .size = {680, 560},
     .resizable = true,
     .usualFrame = true},
};

const Look& LookOf(const QString& window) {
  for (const Look& look : kLooks)
    if (window == QLatin1String(look.window)) return look;
  qFatal("no look of %s", qPrintable(window));
}

// A new window of the catalogue's row; the SMD window belongs to the separate program.
QWidget* Create(const QString& name) {
  const WindowCatalogue::Window* row = WindowCatalogue::Find(name);
  if (!row) qFatal("the catalogue lists no %s", qPrintable(name));
  if (row->create) return row->create();
  if (name == QLatin1String("SmdForm")) return new SmdWindow();
  qFatal("no way to make %s", qPrintable(name));
}

// The area that holds the controls: below the menu bar in the main window.
QWidget* Form(QWidget* window) {
  auto* main = qobject_cast<QMainWindow*>(window);
  return main ? main->centralWidget() : window;
}

// Runs `check` once for every page of the window's tab controls shown in turn (once when it has none).
void OnEveryPage(QWidget* window, const std::function<void()>& check) {
  const QList<QTabWidget*> pages = window->findChildren<QTabWidget*>();
  if (pages.isEmpty()) return check();
  for (QTabWidget* tabs : pages) {
    const int shown = tabs->currentIndex();
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      check();
    }
    tabs->setCurrentIndex(shown);
  }
}

// Whether the control's caption fits. A label is as wide as its text asks or wider; one that is not
// sized to its text has a pixel to spare. A push button keeps 4 pixels free on each side of its text,
// a radio button or check box is as wide as it asks, a field is as wide as its text.
bool CaptionFits(const QWidget* widget) {
  const int width = widget->width();
  if (auto* label = qobject_cast<const QLabel*>(widget)) {
    if (label->text().isEmpty() || label->wordWrap()) return true;
    const int text = label->fontMetrics().horizontalAdvance(label->text());
    const int asked = label->sizeHint().width();
    return asked <= width && text <= width && (text != width || asked == width);
  }
  if (auto* button = qobject_cast<const QPushButton*>(widget))
    return button->fontMetrics().horizontalAdvance(button->text()) < width - 8;
  if (auto* field = qobject_cast<const QLineEdit*>(widget))
    return field->fontMetrics().horizontalAdvance(field->text()) <= width;
  if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget))
    return widget->sizeHint().width() <= width;
  return true;
}

// The text of a label, a button or a field.
QString Caption(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* field = qobject_cast<const QLineEdit*>(widget)) return field->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  return {};
}

// The controls whose caption does not fit, each with its caption.
QStringList CutCaptions(const QWidget* window) {
  QStringList cut;
  for (const QWidget* widget : window->findChildren<QWidget*>())
    if (widget->isVisibleTo(window) && !CaptionFits(widget))
      cut << widget->objectName() + " \"" + Caption(widget) + "\"";
  return cut;
}

QPushButton* AnswerButton(QWidget* window) {
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->text() == QStringLiteral("Ответ")) return button;
  return nullptr;
}

// Fills every empty or zero field but the first with 1 and presses "Ответ": most windows then
// compute their first field and paint it.
void AnswerWithOnes(QWidget* window) {
  bool first = true;
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
    if (field->isReadOnly() || !field->isEnabled() || !field->isVisibleTo(window)) continue;
    if (first) {
      first = false;
      continue;
    }
    field->setText(QStringLiteral("1"));
  }
  if (QPushButton* answer = AnswerButton(window)) answer->click();
}

}  // namespace

class WindowCatalogueTest : public QObject {
  Q_OBJECT

 private:
  QWidget* window = nullptr;

  // A new window of the row, shown; with `active` it also holds the focus.
  void open(bool active = false) {
    QFETCH(QString, name);
    window = Create(name);
    window->show();
    if (active)
      QVERIFY(QTest::qWaitForWindowActive(window));
    else
      QVERIFY(QTest::qWaitForWindowExposed(window));
  }

  template <class W = QWidget>
  W* control(const char* name) const {
    W* found = window->findChild<W*>(QLatin1String(name));
    if (!found) qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
  }

  static void everyWindow() {
    QTest::addColumn<QString>("name");
    for (const Look& look : kLooks) Row(look.window, QString::fromLatin1(look.window));
  }

 private Q_SLOTS:
  void init() { ResetInput(); }
  void cleanup() {
    CloseAllWindows();
    window = nullptr;
  }

  // Every window in one list, each with the menu item that opens it, and the items all in the menu.
  void catalogueListsEveryWindow() {
    const auto line = [](const char* window, const char* item, WindowCatalogue::Opening opening) {
      return QStringLiteral("%1 %2 %3").arg(window, item ? item : "-").arg(int(opening));
    };
    QStringList listed, expected;
    for (const WindowCatalogue::Window& row : WindowCatalogue::Windows())
      listed << line(row.objectName, row.menuItem, row.opening);
    for (const Look& look : kLooks) expected << line(look.window, look.menuItem, look.opening);
    QCOMPARE(listed, expected);

    MainWindow main;
    for (const WindowCatalogue::Window& row : WindowCatalogue::Windows()) {
      QCOMPARE(!row.menuItem, !row.open);
      if (row.menuItem) QVERIFY2(main.findChild<QAction*>(QLatin1String(row.menuItem)), row.menuItem);
    }
  }

  // The item opens its window: once at a time beside the others, or modally and freed at the end.
  // (The SMD program's start is the main window test's.)
  void menuItemOpensItsWindow_data() {
    QTest::addColumn<QString>("name");
    for (const Look& look : kLooks)
      if (look.opening == kOnce || look.opening == kModal) Row(look.window, QString::fromLatin1(look.window));
  }
  void menuItemOpensItsWindow() {
    QFETCH(QString, name);
    const Look& look = LookOf(name);
    MainWindow main;
    main.show();
    // A modal window is closed from its own event loop; the timer goes with this function.
    QString modal;
    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, [&modal] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        modal = dialog->objectName();
        dialog->reject();
      }
    });
    closer.start(0);
    main.findChild<QAction*>(QLatin1String(look.menuItem))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (look.opening == kModal) {
      QCOMPARE(modal, name);
      QCOMPARE(CountTopLevel(name), 0);
      return;
    }
    QCOMPARE(modal, QString());
    QWidget* opened = TopLevel(name);
    QVERIFY(opened && opened->isVisible() && !opened->isModal());
  }

  void opensAsDesigned_data() { everyWindow(); }
  void opensAsDesigned() {
    open();
    QFETCH(QString, name);
    const Look& look = LookOf(name);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), QString::fromUtf8(look.title));
    QCOMPARE(window->font().pixelSize(), 11);
    if (look.usualFrame) {
      // Every button of the desktop's frame, the maximise button too, at its client size.
      QVERIFY(!(window->windowFlags() & Qt::CustomizeWindowHint));
      QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
      QCOMPARE(window->size(), look.size);
    } else {
      QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
      QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
      if (!look.resizable) {
        QCOMPARE(Form(window)->size(), look.size);
        QCOMPARE(window->minimumSize(), window->maximumSize());
        return;
      }
      // A sizeable border: the outer size at start.
      QCOMPARE(window->frameGeometry().size(), look.size);
    }
    // The user can make it larger and smaller.
    QVERIFY(window->minimumSize() != window->maximumSize());
    window->resize(600, 400);
    QTRY_COMPARE(window->size(), QSize(600, 400));
    window->resize(300, 200);
    QTRY_COMPARE(window->size(), QSize(300, 200));
  }

  // Every control inside the client area (of a sizeable window, inside what is left under a thick
  // frame), none over another but where the form draws one over a frame, and what a group box
  // holds inside its frame.
  void controlsInsideAndApart_data() { everyWindow(); }
  void controlsInsideAndApart() {
    open();
    QFETCH(QString, name);
    const Look& look = LookOf(name);
    QWidget* form = Form(window);
    const QRect client = look.smallestClient.isEmpty() ? form->rect() : QRect(QPoint(0, 0), look.smallestClient);
    const auto drawnOver = [&look](const QWidget* a, const QWidget* b) {
      for (const auto& [under, over] : look.drawnOver)
        if ((a->objectName() == QLatin1String(under) && b->objectName() == QLatin1String(over)) ||
            (b->objectName() == QLatin1String(under) && a->objectName() == QLatin1String(over)))
          return true;
      return false;
    };
    const QList<QWidget*> controls = form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* a : controls) {
      QVERIFY2(client.contains(a->geometry()), qPrintable(a->objectName()));
      for (const QWidget* b : controls)
        QVERIFY2(a == b || drawnOver(a, b) || !a->geometry().intersects(b->geometry()),
                 qPrintable(a->objectName() + " overlaps " + b->objectName()));
    }
    for (const QGroupBox* group : form->findChildren<QGroupBox*>())
      for (const QWidget* inside : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(group->contentsRect().contains(inside->geometry()), qPrintable(inside->objectName()));
  }

  void captionsFit_data() { everyWindow(); }
  void captionsFit() {
    open();
    QFETCH(QString, name);
    OnEveryPage(window, [this] {
      const QStringList cut = CutCaptions(window);
      QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    });
    for (const auto& [later, text] : LookOf(name).laterCaptions) {
      const QWidget* widget = control(later);
      QVERIFY2(widget->fontMetrics().horizontalAdvance(QString::fromUtf8(text)) <= widget->width(), text);
    }
  }

  // The window opens with the focus where the form puts it, and Tab runs through the controls in
  // the form's order and comes round to it again.
  void focusAndTabOrder_data() {
    QTest::addColumn<QString>("name");
    for (const Look& look : kLooks)
      if (look.firstFocus) Row(look.window, QString::fromLatin1(look.window));
  }
  void focusAndTabOrder() {
    QFETCH(QString, name);
    const Look& look = LookOf(name);
    open(true);
    QWidget* first = control(look.firstFocus);
    QCOMPARE(QApplication::focusWidget(), first);
    if (look.tabOrder.isEmpty()) return;
    QStringList order;
    for (int i = 0; i <= look.tabOrder.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focused = QApplication::focusWidget();
      if (focused == first) break;
      // The field of a unit selector stands for its selector.
      if (auto* selector = qobject_cast<QComboBox*>(focused->parentWidget())) focused = selector;
      order << focused->objectName();
    }
    QCOMPARE(order, look.tabOrder);
    QCOMPARE(QApplication::focusWidget(), first);
  }

  // Each picture shows its resource at its size inside its panel, which takes no focus, and was
  // drawn at that size at build time for one and two device pixels per point, exactly as the control
  // draws it (unless the build draws nothing ahead); the pictures of the other modes load too.
  void picturesAsDesigned_data() { everyWindow(); }
  void picturesAsDesigned() {
    open();
    QFETCH(QString, name);
    const Look& look = LookOf(name);
    for (const Picture& p : look.pictures) {
      auto* picture = control<PictureBox>(p.name);
      if (p.resource) QCOMPARE(picture->resourceName(), QString::fromLatin1(p.resource));
      QVERIFY2(PictureBox::PictureExists(picture->resourceName()), p.name);
      if (!p.size.isEmpty()) QCOMPARE(picture->size(), p.size);
      if (!p.panel) continue;
      QWidget* panel = picture->parentWidget();
      QCOMPARE(panel->objectName(), QString::fromLatin1(p.panel));
      QVERIFY2(panel->contentsRect().contains(picture->geometry()), p.name);
      QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    }
    for (const QString& resource : look.laterPictures)
      QVERIFY2(PictureBox::PictureExists(resource), qPrintable(resource));
#ifdef ZORTEK_BAKED_PICTURES
    for (const PictureBox* picture : window->findChildren<PictureBox*>()) {
      const QString shown = picture->resourceName();
      if (shown.isEmpty()) continue;
      QSvgRenderer renderer(PictureDrawing::ReadPicture(PictureBox::PicturePath(shown)));
      QVERIFY(renderer.isValid());
      for (int ratio : PictureDrawing::kBakedRatios) {
        const QString where = QStringLiteral("%1 (%2) at %3x").arg(picture->objectName(), shown).arg(ratio);
        const QImage baked = PictureBox::BakedPicture(shown, picture->size(), ratio);
        QVERIFY2(!baked.isNull(), qPrintable(where));
        QVERIFY2(baked == PictureDrawing::Draw(renderer, picture->size(), ratio), qPrintable(where));
      }
    }
#endif
  }

  // Under Fusion with a dark desktop scheme every colour the window sets stays readable, also after
  // an answer has painted its results.
  void legibleUnderADarkScheme_data() { everyWindow(); }
  void legibleUnderADarkScheme() {
    const QPalette light = QApplication::palette();
    const QString lightStyle = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkDesktopPalette());
    open();
    QStringList faults = UnreadableColours(window);
    AnswerWithOnes(window);
    faults << UnreadableColours(window);
    CloseAllWindows();
    window = nullptr;
    QApplication::setPalette(light);
    QApplication::setStyle(QStyleFactory::create(lightStyle));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }
};

QTEST_MAIN(WindowCatalogueTest)
#include "window_catalogue_test.moc"
