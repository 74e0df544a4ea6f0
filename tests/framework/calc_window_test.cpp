// The calculation-window base driven through real widgets, on a toy calculator built with the solve
// engine: typing and the filter, clicks on fields, the answer's steps with its error boxes, clear,
// unit selectors and the decimal separator.

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/Solver.h"
#include "core/Units.h"
#include "framework/CalcWindow.h"
#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "support/CaretKeystrokes.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"

using namespace TestSupport;

namespace {

// A toy calculator: c = m / (a - b) between three fields, m the unit picked beside them, each unknown
// from the other two and the first zero field alone deciding.
class Toy {
 public:
  struct State {
    double A = 0, B = 0, C = 0;
    int Multiplier = 0;  // "мм" 1, "м" 1000
    int SolvedField = 0;
  };
  State state;

  Solver::Outcome Answer(Solver::Entry entry) {
    return Solver::Run([&](Solver::Outcome& outcome) {
      Solver::BlankFieldsToZero(entry, outcome);
      Units::ReadMultiplier(kLengths, Solver::UnitText(entry, 0), 1, 3, state.Multiplier);
      state.A = Solver::Read(entry, 1);
      state.B = Solver::Read(entry, 2);
      state.C = Solver::Read(entry, 3);
      Solver::Solve(state, kRows, state.SolvedField, outcome, Solver::Choice::FirstZero);
    });
  }

 private:
  static constexpr Units::Unit kLengths[] = {{u"мм", -3, u"мм"}, {u"м", 0, u"м"}};
  static long double FindA(State& s) { return s.B + Checked::Div(s.Multiplier, s.C); }
  static long double FindB(State& s) { return s.A - Checked::Div(s.Multiplier, s.C); }
  static long double FindC(State& s) {
    const long double a = s.A, b = s.B;
    return Checked::Div(s.Multiplier, a - b);
  }
  static inline const std::vector<Solver::Row<State>> kRows = {
      {{{1, &State::A, FindA}}, {{2, &State::B, Solver::Need::NonZero}, {3, &State::C, Solver::Need::NonZero}}},
      {{{2, &State::B, FindB}}, {{3, &State::C, Solver::Need::NonZero}}},
      {{{3, &State::C, FindC}}, {}},
  };
};

// The toy's window; the calculator is the test's, and outlives the window as a class's would.
class ToyWindow : public CalcWindow {
 public:
  explicit ToyWindow(Toy& toy) : CalcWindow(toy.state.SolvedField), toy_(toy) {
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
  void Answer() override { ShowOutcome(toy_.Answer(ReadEntry())); }

 private:
  Toy& toy_;
};

bool isYellow(const QLineEdit* field) { return Colours::FieldColourOf(field) == Colours::Field::Yellow; }

}  // namespace

class CalcWindowTest : public QObject {
  Q_OBJECT

 private:
  Toy toy;
  ToyWindow* window = nullptr;

  QLineEdit* field(int k) const { return window->field(k); }
  // The fields that a click elsewhere gives back: the solved field of the last answer.
  QList<int> resultFields() const { return ResultFields({field(1), field(2), field(3)}); }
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
    window = new ToyWindow(toy);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

 private Q_SLOTS:
  void initTestCase() { NumberInput::FollowSystemLocale(qApp); }

  void init() {
    NumberInput::AutoErase = false;
    NumberInput::SetDecimalSeparator(u',');
    toy = Toy{};  // as at program start
    openWindow();
  }

  void cleanup() { CloseAllWindows(); }

  void typing_data() { AddCaretRows(); }
  void typing() { CheckCaretRow(field(2)); }

  void erasingLeavesTheFieldEmpty() {
    Erase(field(1));
    QCOMPARE(field(1)->text(), QString());
  }

  void answer_data() {
    QTest::addColumn<QStringList>("typed");  // texts typed into the three fields
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("solved");
    Row("third field", QStringList{"3", "1", "0"}, "мм", QStringList{"3", "1", "0,5"}, 3);
    Row("second field", QStringList{"3", "0", "0,5"}, "мм", QStringList{"3", "1", "0,5"}, 2);
    Row("blank is sought", QStringList{"", "1", "0,5"}, "мм", QStringList{"3", "1", "0,5"}, 1);
    Row("unit multiplier", QStringList{"3", "1", ""}, "м", QStringList{"3", "1", "500"}, 3);
    Row("two zero fields", QStringList{"4", "", ""}, "мм", QStringList{"4", "0", "0"}, 0);
    Row("no zero field", QStringList{"3", "1", "2"}, "мм", QStringList{"3", "1", "2"}, 0);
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
    for (int k = 1; k <= 3; ++k) QCOMPARE(isYellow(field(k)), k == solved);
    QCOMPARE(resultFields(), solved ? QList<int>{solved} : QList<int>{});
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
    QCOMPARE(resultFields(), QList<int>{1});
  }

  // A paste over the whole text (or into an empty field) of a number in the result form with an
  // exponent keeps it, with the separator in use and without a minus; every other paste is filtered.
  // Each row is pasted by both paste keys and by the context menu.
  void pastes_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");  // the selection when pasting
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    const QChar comma(u','), point(u'.');
    Row("into an empty field", comma, "", 0, 0, "1,59E-36", "1,59E-36");
    Row("point result, comma in use", comma, "", 0, 0, "1.59E-36", "1,59E-36");
    Row("comma result, point in use", point, "", 0, 0, "2,5281E-7", "2.5281E-7");
    Row("over the whole text", comma, "123", 0, 3, "1E15", "1E15");
    Row("minus in front dropped", comma, "0", 0, 1, "-2,5E20", "2,5E20");
    Row("fifteen digits", comma, "", 0, 0, "1,23456789012345E15", "1,23456789012345E15");
    Row("sixteen digits filtered", comma, "", 0, 0, "1,234567890123456E15", "1,23456789012345615");
    Row("two separators filtered", comma, "", 0, 0, "1,2.5E3", "1,253");
    Row("separator without digits after it", comma, "", 0, 0, "1,E3", "1,3");
    Row("plus in the exponent filtered", comma, "", 0, 0, "1E+5", "15");
    Row("small e filtered", comma, "", 0, 0, "1e5", "15");
    Row("exponent without digits", comma, "", 0, 0, "1E-", "1");
    Row("blank after it filtered", comma, "", 0, 0, "1E5 ", "15");
    Row("plain number filtered", comma, "", 0, 0, "0012.5", "12,5");
    Row("after the text", comma, "12", 2, 0, "1E5", "1215");
    Row("over part of the text", comma, "123", 1, 1, "1E5", "1153");
  }

  void pastes() {
    QFETCH(QChar, separator);
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    NumberInput::SetDecimalSeparator(separator.unicode());
    QApplication::clipboard()->setText(pasted);
    QLineEdit* edit = field(2);
    const std::function<void()> ways[] = {
        [edit] { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); },
        [edit] { QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); },
        [edit] {
          QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, edit->rect().center(),
                                      edit->mapToGlobal(edit->rect().center()));
          QApplication::sendEvent(edit, &menuEvent);
          auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
          QVERIFY(menu);
          QAction* paste = nullptr;
          for (QAction* action : menu->actions())
            if (action->text().startsWith("&Paste")) paste = action;
          QVERIFY(paste && paste->isEnabled());
          paste->trigger();
          menu->close();
        },
    };
    for (const auto& paste : ways) {
      edit->setText(before);
      edit->setFocus();
      edit->setSelection(start, selected);
      paste();
      QCOMPARE(edit->text(), shown);
    }
  }

  // A result copied from its field pastes into another as the same number, which the answer reads.
  void copiedResultPastesAsTheSameNumber() {
    enter(field(1), "5000000");
    enter(field(2), "1");
    pressAnswer();
    QCOMPARE(field(3)->text(), QString("2,00000040000008E-7"));
    field(3)->setFocus();
    field(3)->selectAll();
    QTest::keyClick(field(3), Qt::Key_C, Qt::ControlModifier);
    field(2)->setFocus();
    field(2)->selectAll();
    QTest::keyClick(field(2), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field(2)->text(), QString("2,00000040000008E-7"));
    const NumberText::Parsed pasted = NumberText::Parse(field(2)->text().toStdU16String(), u',');
    QCOMPARE(pasted.status, NumberText::Parsed::Status::Ok);
    QVERIFY(pasted.value == 2.00000040000008E-7L);
  }

  void clicks_data() {
    QTest::addColumn<bool>("autoErase");
    Row("auto-erase off", false);
    Row("auto-erase on", true);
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
    QCOMPARE(resultFields(), QList<int>{3});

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
    QVERIFY(resultFields().isEmpty());
    for (int k = 1; k <= 3; ++k) QVERIFY(!isYellow(field(k)));
  }

  // A new window starts with nothing solved while the working values and the multiplier stay the
  // class's: a click puts back nothing that the old window computed.
  void newWindowStartsWithNothingSolved() {
    enter(field(1), "3");
    enter(field(2), "1");
    Pick(window->selector, "м");
    pressAnswer();
    QCOMPARE(resultFields(), QList<int>{3});
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openWindow();
    QCOMPARE(texts(), (QStringList{"0", "0", "0"}));
    QVERIFY(resultFields().isEmpty());
    QCOMPARE(toy.state.A, 3.0);
    QCOMPARE(toy.state.Multiplier, 1000);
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
    Row("separator changed", point, QStringList{"1.5", "1", ""}, comma, "'1.5' is not a valid floating point value.");
    Row("too large for a double", comma, QStringList{big, "1", ""}, comma, "Floating point overflow.");
    Row("too large to read", comma, QStringList{huge, "1", ""}, comma,
        "'" + huge + "' is not a valid floating point value.");
    Row("division by zero", comma, QStringList{"2", "2", ""}, comma, "Floating point division by zero.");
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
