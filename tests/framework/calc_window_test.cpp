// The calculation-window base driven through real widgets: typing and the filter, clicks on fields,
// the answer with its error boxes, clear, unit selectors and the decimal separator.

#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "framework/CalcWindow.h"
#include "core/CheckedMath.h"
#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "framework/UnitSelector.h"
#include "support/TestSupport.h"

using namespace TestSupport;

namespace {

// A toy window: c = m / (a - b) between three fields, m the unit picked beside them.
class ToyWindow : public CalcWindow {
 public:
  struct State {
    double A = 0, B = 0, C = 0;
    int Multiplier = 0;
    int SolvedField = 0;
  };
  static State state;
  static void ResetState() { state = State(); }

  ToyWindow() : CalcWindow(state.SolvedField) {
    for (int k = 1; k <= 3; ++k) {
      auto* edit = new QLineEdit(QStringLiteral("0"), this);
      edit->setObjectName(QStringLiteral("Edit%1").arg(k));
      edit->setGeometry(8, 8 + 28 * (k - 1), 120, 21);
      AddField(edit, k);
    }
    selector = new QComboBox(this);
    selector->setObjectName("ComboBox1");
    selector->addItems({"мм", "м"});
    selector->setGeometry(136, 8, 60, 21);
    AddUnitSelector(selector);
    answer = new QPushButton("Ответ", this);
    answer->setGeometry(8, 96, 75, 25);
    clear = new QPushButton("Очистить", this);
    clear->setGeometry(96, 96, 75, 25);
    ConnectButtons(answer, clear);
    resize(210, 130);
    FinishForm();
  }

  QLineEdit* field(int number) const { return Field(number); }
  QComboBox* selector;
  QPushButton* answer;
  QPushButton* clear;

 protected:
  void Answer() override {
    static constexpr UnitSelector::Unit<int> units[] = {{u"мм", 1}, {u"м", 1000}};
    BlankFieldsToZero();
    UnitSelector::Read(selector, units, state.Multiplier);
    state.A = Value(field(1));
    state.B = Value(field(2));
    state.C = Value(field(3));
    const long double m = state.Multiplier, a = state.A, b = state.B, c = state.C;
    if (a == 0) {
      if (b == 0 || c == 0) return;
      SolvedField() = 1;
      state.A = Checked::Store(b + Checked::Div(m, c));
      ShowResult(field(1), state.A);
    } else if (b == 0) {
      if (c == 0) return;
      SolvedField() = 2;
      state.B = Checked::Store(a - Checked::Div(m, c));
      ShowResult(field(2), state.B);
    } else if (c == 0) {
      SolvedField() = 3;
      state.C = Checked::Store(Checked::Div(m, a - b));
      ShowResult(field(3), state.C);
    }
  }
};

ToyWindow::State ToyWindow::state;

bool isYellow(const QLineEdit* field) { return Colours::FieldColourOf(field) == Colours::Field::Yellow; }

}  // namespace

class CalcWindowTest : public QObject {
  Q_OBJECT

 private:
  ToyWindow* window = nullptr;

  QLineEdit* field(int k) const { return window->field(k); }
  QStringList texts() const { return {field(1)->text(), field(2)->text(), field(3)->text()}; }
  // Presses "Ответ"; an error box would fail the test instead of blocking it.
  void pressAnswer() {
    BoxCatcher catcher;
    Click(window->answer);
    QCOMPARE(catcher.texts(), QStringList());
  }

  // A user edit: the field emptied, then the text typed (long texts pasted).
  static void enter(QLineEdit* field, const QString& text) {
    Erase(field);
    if (text.size() <= 40) return Type(field, text);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  }

  void openWindow() {
    window = new ToyWindow();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

 private Q_SLOTS:
  void initTestCase() { NumberInput::FollowSystemLocale(qApp); }

  void init() {
    NumberInput::AutoErase = false;
    NumberInput::SetDecimalSeparator(u',');
    ToyWindow::ResetState();
    openWindow();
  }

  void cleanup() { CloseAllWindows(); }

  void typing_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selected");  // characters selected from the caret on
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caretAfter");
    const QChar comma(u','), point(u'.');
    // The caret keeps its character index although the letter before it went.
    QTest::newRow("letter between digits") << comma << "123" << 1 << 0 << "a" << "123" << 2;
    QTest::newRow("comma into empty field") << comma << "" << 0 << 0 << "," << "0," << 1;
    QTest::newRow("point into empty field") << comma << "" << 0 << 0 << "." << "0," << 1;
    QTest::newRow("comma, point in use") << point << "" << 0 << 0 << "," << "0." << 1;
    QTest::newRow("zero in front") << comma << "5" << 0 << 0 << "0" << "5" << 1;
    QTest::newRow("minus in front") << comma << "5" << 0 << 0 << "-" << "5" << 1;
    QTest::newRow("second separator after the first") << comma << "1,5" << 3 << 0 << "," << "1,5" << 3;
    QTest::newRow("separator before the first") << comma << "15,2" << 1 << 0 << "." << "1,52" << 2;
    QTest::newRow("a plain number") << comma << "" << 0 << 0 << "12,50" << "12,50" << 5;
    // The caret stays after the inserted zero, so the 5 lands in front of the separator.
    QTest::newRow("separator, then a digit") << comma << "" << 0 << 0 << ",5" << "5," << 2;
    // "a,5" needs a second pass of the filter to become "0,5".
    QTest::newRow("letter over the leading zero") << comma << "0,5" << 0 << 1 << "a" << "0,5" << 1;
  }

  void typing() {
    QFETCH(QChar, separator);
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(int, selected);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, caretAfter);
    NumberInput::SetDecimalSeparator(separator.unicode());
    QLineEdit* edit = field(2);
    edit->setText(before);
    edit->setFocus();
    edit->setSelection(caret, selected);
    Type(edit, typed);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->cursorPosition(), caretAfter);
  }

  void erasingLeavesTheFieldEmpty() {
    Erase(field(1));
    QCOMPARE(field(1)->text(), QString());
  }

  void answer_data() {
    QTest::addColumn<QStringList>("typed");  // texts typed into the three fields
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("solved");
    QTest::newRow("third field") << QStringList{"3", "1", "0"} << "мм" << QStringList{"3", "1", "0,5"} << 3;
    QTest::newRow("second field") << QStringList{"3", "0", "0,5"} << "мм" << QStringList{"3", "1", "0,5"} << 2;
    QTest::newRow("blank is sought") << QStringList{"", "1", "0,5"} << "мм" << QStringList{"3", "1", "0,5"} << 1;
    QTest::newRow("unit multiplier") << QStringList{"3", "1", ""} << "м" << QStringList{"3", "1", "500"} << 3;
    QTest::newRow("two zero fields") << QStringList{"4", "", ""} << "мм" << QStringList{"4", "0", "0"} << 0;
    QTest::newRow("no zero field") << QStringList{"3", "1", "2"} << "мм" << QStringList{"3", "1", "2"} << 0;
  }

  void answer() {
    QFETCH(QStringList, typed);
    QFETCH(QString, unit);
    QFETCH(QStringList, shown);
    QFETCH(int, solved);
    for (int k = 1; k <= 3; ++k) enter(field(k), typed[k - 1]);
    Pick(window->selector, unit);
    pressAnswer();
    QCOMPARE(texts(), shown);
    QCOMPARE(ToyWindow::state.SolvedField, solved);
    for (int k = 1; k <= 3; ++k) QCOMPARE(isYellow(field(k)), k == solved);
  }

  // Texts that handlers write are not filtered: a result in exponent form keeps its "E" and sign,
  // and the next answer reads it back as that number.
  void exponentResultsStay() {
    enter(field(1), "5000000");
    enter(field(2), "1");
    pressAnswer();
    QCOMPARE(field(3)->text(), QString("2,00000040000008E-7"));
    field(2)->setText("2,5281E-7");
    QCOMPARE(field(2)->text(), QString("2,5281E-7"));
    field(2)->setText("1");

    Erase(field(1));  // no click: the result in field 3 stays
    pressAnswer();
    QCOMPARE(texts(), (QStringList{"5000000", "1", "2,00000040000008E-7"}));
    QCOMPARE(ToyWindow::state.SolvedField, 1);
  }

  void clicks_data() {
    QTest::addColumn<bool>("autoErase");
    QTest::newRow("auto-erase off") << false;
    QTest::newRow("auto-erase on") << true;
  }

  void clicks() {
    QFETCH(bool, autoErase);
    NumberInput::AutoErase = autoErase;
    enter(field(1), "3");
    enter(field(2), "1");
    pressAnswer();
    QCOMPARE(texts(), (QStringList{"3", "1", "0,5"}));

    // The field that holds the result ignores clicks, auto-erase or not; other buttons are no clicks.
    Click(field(3));
    QTest::mouseClick(field(1), Qt::MiddleButton, Qt::NoModifier, field(1)->rect().center());
    QCOMPARE(texts(), (QStringList{"3", "1", "0,5"}));

    // Another field: emptied with auto-erase, and the result goes back to "0", still yellow.
    Click(field(1));
    QCOMPARE(texts(), (QStringList{autoErase ? "" : "3", "1", "0"}));
    QVERIFY(isYellow(field(3)));
    QCOMPARE(ToyWindow::state.SolvedField, 3);

    // Auto-erase empties the field at every click, even one meant to move the caret in it.
    enter(field(1), "5");
    Click(field(1));
    QCOMPARE(field(1)->text(), autoErase ? QString() : QString("5"));

    enter(field(1), "5");
    pressAnswer();
    QCOMPARE(texts(), (QStringList{"5", "1", "0,25"}));
    QVERIFY(isYellow(field(3)));
  }

  void clearStartsAfresh() {
    enter(field(1), "3");
    enter(field(2), "1");
    pressAnswer();
    Click(window->clear);
    QCOMPARE(texts(), (QStringList{"0", "0", "0"}));
    QCOMPARE(ToyWindow::state.SolvedField, 0);
    for (int k = 1; k <= 3; ++k) QVERIFY(!isYellow(field(k)));
  }

  // A new window starts with nothing solved while the working values and the multiplier stay the
  // class's: a click puts back nothing that the old window computed.
  void newWindowStartsWithNothingSolved() {
    enter(field(1), "3");
    enter(field(2), "1");
    Pick(window->selector, "м");
    pressAnswer();
    QCOMPARE(ToyWindow::state.SolvedField, 3);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openWindow();
    QCOMPARE(texts(), (QStringList{"0", "0", "0"}));
    QCOMPARE(ToyWindow::state.SolvedField, 0);
    QCOMPARE(ToyWindow::state.A, 3.0);
    QCOMPARE(ToyWindow::state.Multiplier, 1000);
    enter(field(3), "7");
    Click(field(1));
    QCOMPARE(field(3)->text(), QString("7"));
  }

  void errorBoxes_data() {
    QTest::addColumn<QChar>("typedWith");  // separator while typing
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QChar>("answerWith");  // separator at the answer
    QTest::addColumn<QString>("message");
    const QChar comma(u','), point(u'.');
    const QString big = "1" + QString(400, u'0'), huge = "1" + QString(5000, u'0');
    QTest::newRow("separator changed") << point << QStringList{"1.5", "1", ""} << comma
                                       << "'1.5' is not a valid floating point value.";
    QTest::newRow("too large for a double") << comma << QStringList{big, "1", ""} << comma
                                            << "Floating point overflow.";
    QTest::newRow("too large to read") << comma << QStringList{huge, "1", ""} << comma
                                       << "'" + huge + "' is not a valid floating point value.";
    QTest::newRow("division by zero") << comma << QStringList{"2", "2", ""} << comma
                                      << "Floating point division by zero.";
  }

  void errorBoxes() {
    QFETCH(QChar, typedWith);
    QFETCH(QStringList, typed);
    QFETCH(QChar, answerWith);
    QFETCH(QString, message);
    NumberInput::SetDecimalSeparator(typedWith.unicode());
    for (int k = 1; k <= 3; ++k) enter(field(k), typed[k - 1]);
    QCOMPARE(field(1)->text(), typed[0]);
    NumberInput::SetDecimalSeparator(answerWith.unicode());

    BoxCatcher catcher;
    Click(window->answer);
    QCOMPARE(catcher.boxes().size(), 1);
    const Box& box = catcher.boxes().first();
    QCOMPARE(box.text, message);
    QCOMPARE(box.caption, QString("Калькулятор ЗОРТЕК"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // What the answer wrote before the error stays; nothing shows a result.
    QCOMPARE(texts(), (QStringList{typed[0], typed[1], "0"}));
    for (int k = 1; k <= 3; ++k) QVERIFY(!isYellow(field(k)));
  }

  // Typed characters, Backspace among them, never reach a selector; Up, Down and Delete keep
  // their effect.
  void selectorKeys() {
    QComboBox* selector = window->selector;
    selector->setFocus();
    selector->lineEdit()->end(false);
    QTest::keyClicks(selector, "x5");
    QTest::keyClicks(selector->lineEdit(), "y");
    QTest::keyClick(selector, Qt::Key_Backspace);
    QCOMPARE(selector->currentText(), QString("мм"));

    QTest::keyClick(selector, Qt::Key_Down);
    QCOMPARE(selector->currentText(), QString("м"));
    QTest::keyClick(selector, Qt::Key_Up);
    QCOMPARE(selector->currentText(), QString("мм"));

    // X11 and Wayland send Delete with the text "\x7f".
    selector->lineEdit()->selectAll();
    QTest::sendKeyEvent(QTest::Click, selector, Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
    QCOMPARE(selector->currentText(), QString());
  }

  // Characters that an input method commits are typed characters as well.
  void selectorDiscardsInputMethodText() {
    QComboBox* selector = window->selector;
    selector->setFocus();
    selector->lineEdit()->end(false);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("км"));
    QCoreApplication::sendEvent(selector->lineEdit(), &commit);
    QCOMPARE(selector->currentText(), QString("мм"));
  }

  // A text that names no unit goes back to the current item when the selector loses the focus,
  // and when an answer reads it.
  void unmatchedSelectorText() {
    QComboBox* selector = window->selector;
    Pick(selector, "м");
    selector->setFocus();
    selector->lineEdit()->selectAll();
    QTest::keyClick(selector, Qt::Key_Delete);
    QCOMPARE(selector->currentText(), QString());
    field(1)->setFocus();
    QCOMPARE(selector->currentText(), QString("м"));

    selector->setEditText("км");  // as a paste would leave it
    enter(field(1), "3");
    enter(field(2), "1");
    pressAnswer();
    QCOMPARE(selector->currentText(), QString("м"));
    QCOMPARE(field(3)->text(), QString("500"));
  }

  // A change of the regional settings reads the separator again from the system locale.
  void localeChangeRereadsSeparator() {
    const QString system = QLocale::system().decimalPoint();
    QCOMPARE(system.size(), 1);
    NumberInput::SetDecimalSeparator(system == "," ? u'.' : u',');
    QEvent other(QEvent::FontChange);
    QCoreApplication::sendEvent(qApp, &other);
    QVERIFY(QString(QChar(NumberInput::DecimalSeparator())) != system);

    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(QString(QChar(NumberInput::DecimalSeparator())), system);
    Type(field(1), ",");
    QCOMPARE(field(1)->text(), "0" + system);
  }
};

QTEST_MAIN(CalcWindowTest)
#include "calc_window_test.moc"
