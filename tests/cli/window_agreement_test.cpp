// The windows and zortek-calc give the same texts: each command's example (the one its help shows),
// and a few more, is typed into the real window as a user does and run through the command line;
// every line of the command line's answer is read back from the window's field or label, the yellow
// of a found field and the red of a broken rule included.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "circuits/BandFilterWindow.h"
#include "circuits/HighPassFilterWindow.h"
#include "circuits/LcCircuitWindow.h"
#include "circuits/LowPassFilterWindow.h"
#include "coils/FerriteRingCoilWindow.h"
#include "coils/MultiLayerCoilWindow.h"
#include "coils/PrintedSpiralWindow.h"
#include "coils/SingleLayerCoilWindow.h"
#include "coils/StraightWireWindow.h"
#include "colourcode/InductorColourCodeWindow.h"
#include "colourcode/ResistorColourCodeWindow.h"
#include "framework/Colours.h"
#include "framework/PictureBox.h"
#include "resistance/DroppingResistorWindow.h"
#include "resistance/OhmsLawWindow.h"
#include "resistance/ParallelResistorsWindow.h"
#include "smd/SmdWindow.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"
#include "transformer/MainsTransformerWindow.h"

using namespace TestSupport;

namespace {

// Both streams are kept apart because the test reads them differently: the answer lines come from
// out, while the rule warnings are searched for in err.
struct Run {
  QString out;
  QString err;
  // Holds -1 after a crash, which matches neither of the statuses 0 and 1 that the rows expect.
  int status;
};

// Under the C locale the command line writes a point; the windows here write a comma.
Run RunCalc(const QStringList& arguments) {
  QProcess process;
  // Starts from the caller's environment so that everything else the program may need stays set.
  // LC_ALL alone is replaced, because it overrides LANG and the other LC_ variables.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  process.setProcessEnvironment(environment);
  // ZORTEK_CALC has to be a string literal supplied by the build, as QStringLiteral accepts
  // nothing else. The arguments go as a list without a shell, so "0,1u" or "П" arrives as one
  // unaltered word.
  process.start(QStringLiteral(ZORTEK_CALC), arguments);
  // Blocks for at most ten seconds. QProcess buffers both streams meanwhile, so they can be read
  // in one piece afterwards.
  process.waitForFinished(10000);
  return {QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError()),
          process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

// Builds a window without a parent, so the caller owns it and must delete it. Where the class has
// a static ResetState(), it is called before the constructor, because some windows keep class
// state from one instance to the next: a multi-layer window, for example, still has the mode
// chosen in an earlier one. For a class without ResetState() the call is dropped at compile time.
template <class Window>
QWidget* Make() {
  if constexpr (requires { Window::ResetState(); }) Window::ResetState();
  return new Window();
}

// Maps the name in a row to a function that makes the window, not to a window: this map is built
// before main(), when there is no QApplication yet and no widget may be constructed. A name
// missing here yields an empty std::function, and calling that throws.
const QMap<QString, std::function<QWidget*()>> kWindows = {
    {"TForm2", Make<LcCircuitWindow>},           {"TForm6", Make<LowPassFilterWindow>},
    {"TForm7", Make<HighPassFilterWindow>},      {"TForm8", Make<BandFilterWindow>},
    {"TForm17", Make<StraightWireWindow>},       {"TForm3", Make<SingleLayerCoilWindow>},
    {"TForm9", Make<MultiLayerCoilWindow>},      {"TForm5", Make<FerriteRingCoilWindow>},
    {"TForm14", Make<PrintedSpiralWindow>},      {"TForm15", Make<OhmsLawWindow>},
    {"TForm10", Make<ParallelResistorsWindow>},  {"TForm11", Make<DroppingResistorWindow>},
    {"TForm18", Make<MainsTransformerWindow>},   {"TForm12", Make<ResistorColourCodeWindow>},
    {"TForm13", Make<InductorColourCodeWindow>}, {"SMD", Make<SmdWindow>},
};

// The selectors' unit texts as the command line writes them ("мГц" is megahertz there).
QString CorrectUnit(const QString& text) {
  // Only these four spellings change, and each becomes the mega or giga unit. Any other text
  // passes through as it is, so "мГн" stays millihenry.
  static const QMap<QString, QString> kCorrect = {{"мГц", "МГц"}, {"гГц", "ГГц"}, {"мОм", "МОм"}, {"гОм", "ГОм"}};
  return kCorrect.value(text, text);
}

// The band colours as the command line names them, and the strip each paints.
QString Strip(const QString& colour, bool inductor) {
  // The order matters: places 0 to 9 are the digits of the colour code, then come gold at 10 and
  // silver at 11. Strip() computes the picture number from the place.
  static const QStringList kColours = {"чёрный", "коричневый", "красный", "оранжевый", "жёлтый",  "зелёный",
                                       "синий",  "фиолетовый", "серый",   "белый",     "золотой", "серебристый"};
  const qsizetype index = kColours.indexOf(colour);
  // An unknown colour is returned with a question mark, so the comparison of strips fails and
  // shows the word that was not understood.
  if (index < 0) return "?" + colour;
  // Blue is the one colour with a separate picture for inductors; on a resistor it is PIC23, from
  // 17 + 6.
  if (index == 6 && inductor) return "PIC30";
  return QStringLiteral("PIC%1").arg(17 + index);
}

// The rules mark different kinds of widget, so red is looked for in the text, in a field's base
// and in the background. The background counts only with autoFillBackground, since without it a
// widget does not paint that colour itself.
bool Red(const QWidget* widget) {
  const QPalette& palette = widget->palette();
  return palette.color(QPalette::WindowText) == Colours::Red || palette.color(QPalette::Base) == Colours::Red ||
         (widget->autoFillBackground() && palette.color(QPalette::Window) == Colours::Red);
}

// One invocation, the same typed into the window, and what to compare.
struct Case {
  const char* name;
  QStringList arguments;  // of zortek-calc
  int status;             // its exit status
  QString window;         // the window's designer name
  // "type Edit1 100", "pick ComboBox1 пФ", "click RadioButton2", "press 14" (swatch S14), "tab 1", "answer".
  QStringList actions;
  // "NAME|widget|unit": the command line's line NAME against the widget (see Shown()); "Полосы|resistor|"
  // against the strips.
  QStringList lines;
  // "widget|text": the widget is red exactly when the command line warns with the text.
  QStringList rules;
};

// The rows are a function-local static, built on the first call. The helper lists before them hold
// what several rows of one window share.
const QList<Case>& Cases() {
  const QStringList singleLayerLines = {"W|Edit1|", "Dk|Edit2|мм", "Dp|Edit3|мм", "J|Edit4|мм", "L|Edit5|мкГн"};
  // Both single-layer rows use these rules, since each rule is checked in both directions. With W
  // 10, Dp 1 and J 10 the second one just holds, 10 >= 10; with W 20 it breaks, 10 < 20, and the
  // answer is still given with status 0. The ratio 10 / (10 + 1) = 0.91 stays within its limits in
  // both rows.
  const QStringList singleLayerRules = {"Label6|не выполнено 0.45 < J/(Dк+Dп) < 2.5", "Label7|не выполнено J >= W*Dп"};
  // Equal diameters break the strict rule of the ring, and unlike the coil's rules this one stops
  // the answer: that row expects status 1 and no lines.
  const QStringList ringLines = {"W|Edit1|", "M|Edit2|", "Dn|Edit3|мм", "Dv|Edit4|мм", "H|Edit5|мм", "L|Edit6|мкГн"};
  // Dv/b is 10 / 5 = 2 in the first spiral row and 20 / 5 = 4 in the second, so only the second
  // passes 3.5. It is a warning: both rows still have all five lines.
  const QStringList spiralLines = {"W|Edit1|", "Dv|Edit2|мм", "Dn|Edit3|мм", "b|Edit4|мм", "L|Edit5|мкГн"};
  // W stands on a panel and not in a field, so its text is compared but its colour is not.
  const QStringList droppingLines = {"Uin|Edit1|В", "Uout|Edit2|В", "I|Edit3|А", "Rd|Edit4|Ом", "W|Panel1|Вт"};
  // The arguments and the actions of a row must state the same input, units included. Where no
  // "pick" is given, the row relies on the unit the selector opens with: "C=100p" is typed as a
  // bare 100, so another default would make the row fail. In "parallel, mixed units" the zero with
  // a unit, "R1=0Ohm", asks for R1 in ohms, about 597.7, as picking Ом does in the window.
  static const QList<Case> rows = {
      {"lc",
       {"lc", "C=100p", "L=10u"},
       0,
       "TForm2",
       {"type Edit1 100", "type Edit2 10", "answer"},
       {"C|Edit1|ComboBox1", "L|Edit2|ComboBox2", "F|Edit3|ComboBox3", "λ/4|Edit4|м"},
       {}},
      {"lowpass",
       {"lowpass", "--rc", "--shape", "T", "R=1k", "C=0,1u"},
       0,
       "TForm6",
       {"click Label5", "click RadioButton2", "type Edit4 1", "type Edit1 0,1", "answer"},
       {"C|Edit1|ComboBox1", "R|Edit4|ComboBox4", "F|Edit3|ComboBox3"},
       {}},
      {"lowpass, LC П",
       {"lowpass", "--shape", "П", "L=1m", "C=0,1u"},
       0,
       "TForm6",
       {"click RadioButton3", "type Edit2 1", "pick ComboBox2 мГн", "type Edit1 0,1", "pick ComboBox1 мкФ", "answer"},
       {"C|Edit1|ComboBox1", "L|Edit2|ComboBox2", "F|Edit3|ComboBox3"},
       {}},
      {"highpass",
       {"highpass", "L=1u", "F=1M"},
       0,
       "TForm7",
       {"type Edit2 1", "type Edit3 1", "answer"},
       {"C|Edit1|ComboBox1", "L|Edit2|ComboBox2", "F|Edit3|ComboBox3"},
       {}},
      {"highpass, RC",
       {"highpass", "R=4,7k", "F=10k"},
       0,
       "TForm7",
       {"click Label6", "type Edit4 4,7", "type Edit3 10", "answer"},
       {"C|Edit1|ComboBox1", "R|Edit4|ComboBox4", "F|Edit3|ComboBox3"},
       {}},
      {"band",
       {"band", "L1=1u", "F1=1M", "L2=1u", "F2=1M"},
       0,
       "TForm8",
       {"type Edit2 1", "type Edit3 1", "type Edit5 1", "type Edit6 1", "answer"},
       {"C1|Edit1|ComboBox1", "L1|Edit2|ComboBox2", "F1|Edit3|ComboBox3", "C2|Edit4|ComboBox4", "L2|Edit5|ComboBox5",
        "F2|Edit6|ComboBox6"},
       {}},
      {"single-layer",
       {"single-layer", "W=10", "Dk=10", "Dp=1", "J=10"},
       0,
       "TForm3",
       {"type Edit1 10", "type Edit2 10", "type Edit3 1", "type Edit4 10", "answer"},
       singleLayerLines,
       singleLayerRules},
      {"single-layer, turns do not fit",
       {"single-layer", "W=20", "Dk=10", "Dp=1", "J=10"},
       0,
       "TForm3",
       {"type Edit1 20", "type Edit2 10", "type Edit3 1", "type Edit4 10", "answer"},
       singleLayerLines,
       singleLayerRules},
      {"multi-layer",
       {"multi-layer", "W=100", "Dn=30", "Dv=10", "J=20"},
       0,
       "TForm9",
       {"click RadioButton1", "type Edit1 100", "type Edit2 30", "type Edit3 10", "type Edit4 20", "answer"},
       {"W|Edit1|", "L|Edit5|мкГн", "Dn|Edit2|мм", "Dv|Edit3|мм", "J|Edit4|мм"},
       {}},
      {"multi-layer, turns",
       {"multi-layer", "--find", "W", "L=50", "Dn=30", "Dv=10", "J=20"},
       0,
       "TForm9",
       {"click RadioButton2", "type Edit1 50", "type Edit2 30", "type Edit3 10", "type Edit4 20", "answer"},
       {"L|Edit1|мкГн", "W|Edit5|", "Dn|Edit2|мм", "Dv|Edit3|мм", "J|Edit4|мм"},
       {}},
      {"ferrite-ring",
       {"ferrite-ring", "W=10", "M=2000", "Dn=20", "Dv=10", "H=5"},
       0,
       "TForm5",
       {"type Edit1 10", "type Edit2 2000", "type Edit3 20", "type Edit4 10", "type Edit5 5", "answer"},
       ringLines,
       {"Label7|не выполнено Dн > Dв"}},
      {"ferrite-ring, outer not above inner",
       {"ferrite-ring", "W=10", "M=2000", "Dn=10", "Dv=10", "H=5"},
       1,
       "TForm5",
       {"type Edit1 10", "type Edit2 2000", "type Edit3 10", "type Edit4 10", "type Edit5 5", "answer"},
       {},
       {"Label7|не выполнено Dн > Dв"}},
      {"spiral",
       {"spiral", "W=10", "Dv=10", "Dn=30", "b=5"},
       0,
       "TForm14",
       {"type Edit1 10", "type Edit2 10", "type Edit3 30", "type Edit4 5", "answer"},
       spiralLines,
       {"Label7|Dв/b > 3.5 - Это не хорошо"}},
      {"spiral, ratio above 3.5",
       {"spiral", "W=10", "Dv=20", "Dn=30", "b=5"},
       0,
       "TForm14",
       {"type Edit1 10", "type Edit2 20", "type Edit3 30", "type Edit4 5", "answer"},
       spiralLines,
       {"Label7|Dв/b > 3.5 - Это не хорошо"}},
      {"wire",
       {"wire", "J=100", "D=1"},
       0,
       "TForm17",
       {"type LabeledEdit1 100", "type LabeledEdit2 1", "answer"},
       {"J|LabeledEdit1|мм", "D|LabeledEdit2|мм", "L|LabeledEdit3|мкГн"},
       {}},
      {"wire, length",
       {"wire", "D=0,5", "L=0,2"},
       0,
       "TForm17",
       {"type LabeledEdit2 0,5", "type LabeledEdit3 0,2", "answer"},
       {"J|LabeledEdit1|мм", "D|LabeledEdit2|мм", "L|LabeledEdit3|мкГн"},
       {}},
      {"ohm",
       {"ohm", "V=12", "W=24"},
       0,
       "TForm15",
       {"type Edit1 12", "type Edit4 24", "answer"},
       {"V|Edit1|В", "I|Edit2|А", "R|Edit3|Ом", "W|Edit4|Вт"},
       {}},
      {"parallel",
       {"parallel", "R1=1k", "R2=1k"},
       0,
       "TForm10",
       {"type Edit1 1", "type Edit2 1", "answer"},
       {"R1|Edit1|ComboBox1", "R2|Edit2|ComboBox2", "R|Edit3|ComboBox3"},
       {}},
      {"parallel, mixed units",
       {"parallel", "R1=0Ohm", "R2=2,2k", "R=470Ohm"},
       0,
       "TForm10",
       {"pick ComboBox1 Ом", "type Edit2 2,2", "pick ComboBox3 Ом", "type Edit3 470", "answer"},
       {"R1|Edit1|ComboBox1", "R2|Edit2|ComboBox2", "R|Edit3|ComboBox3"},
       {}},
      {"dropping",
       {"dropping", "Uin=12", "Uout=5", "I=0,1"},
       0,
       "TForm11",
       {"type Edit1 12", "type Edit2 5", "type Edit3 0,1", "answer"},
       droppingLines,
       {"Edit1|не выполнено Uвх >= Uвых"}},
      {"dropping, input below output",
       {"dropping", "Uin=5", "Uout=12", "I=1"},
       1,
       "TForm11",
       {"type Edit1 5", "type Edit2 12", "type Edit3 1", "answer"},
       {},
       {"Edit1|не выполнено Uвх >= Uвых"}},
      {"transformer",
       {"transformer", "L=2,5", "T=2", "U2=12", "I2=1"},
       0,
       "TForm18",
       {"type LabeledEdit3 2,5", "type LabeledEdit4 2", "type LabeledEdit7 12", "type LabeledEdit8 1", "answer"},
       {"L|LabeledEdit3|см", "T|LabeledEdit4|см", "U1|LabeledEdit5|В", "U2|LabeledEdit7|В", "I2|LabeledEdit8|А",
        "W1|Label7|", "W2|Label8|", "d1|Label9|", "d2|Label10|", "P|Label12|Вт"},
       {}},
      {"resistor-bands",
       {"resistor-bands", "yellow", "violet", "red", "gold"},
       0,
       "TForm12",
       {"click RadioButton1", "press 14", "press 27", "press 32", "press 410"},
       {"Номинал|Label10|", "Погрешность|Label11|="},
       {}},
      {"resistor-value",
       {"resistor-value", "4,7k", "--bands", "5", "--tolerance", "1%"},
       0,
       "TForm12",
       {"tab 1", "click RB2", "pick CB2 кОм", "pick CB3 1%", "type E1 4,7"},
       {"Номинал|L10|", "Погрешность|L11|=", "Полосы|resistor|"},
       {}},
      {"inductor-bands",
       {"inductor-bands", "yellow", "violet", "red", "gold"},
       0,
       "TForm13",
       {"press 14", "press 27", "press 32", "press 410"},
       {"Номинал|Label10|", "Погрешность|Label11|="},
       {}},
      {"inductor-value",
       {"inductor-value", "4,7m", "--tolerance", "5%"},
       0,
       "TForm13",
       {"tab 1", "pick CB1 мГн", "pick CB2 5%", "type Edit1 4,7"},
       {"Номинал|Label3|", "Погрешность|Label4|=", "Полосы|inductor|"},
       {}},
      {"smd", {"smd", "4R7"}, 0, "SMD", {"type Edit1 4R7"}, {"Сопротивление|Label2|", "Схема|Label3|=Схема: "}, {}},
      {"smd-value",
       {"smd-value", "4,7k"},
       0,
       "SMD",
       {"pick ComboBox1 кОм", "type Edit2 4,7"},
       {"Три цифры|Label6|=", "Четыре цифры|Label8|=", "R вместо запятой|Label10|=", "EIA-96|Label12|="},
       {}},
  };
  // Each call returns the same list, which lets begin() and end() be taken from two separate calls
  // in everyExampleIsARow().
  return rows;
}

}  // namespace

// For each row a fresh window is made through kWindows, driven by act() and read back by shown().
// The pointer window_ owns it until cleanup(), and control() must not be used before it is set.
class WindowAgreementTest : public QObject {
  Q_OBJECT

  QWidget* window_ = nullptr;

  template <class W = QWidget>
  W* control(const QString& name) const {
    // findChild() searches descendants only, so the window's own name is handled apart. A widget
    // of another type than W counts as not found.
    W* found = name == window_->objectName() ? qobject_cast<W*>(window_) : window_->findChild<W*>(name);
    // Ends the whole program and not just the row: QVERIFY returns without a value and cannot be
    // used in a function that returns a pointer.
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
  }

  // "type Edit1 100", "pick ComboBox1 пФ", "click RadioButton2", "press 14" (swatch S14), "tab 1", "answer".
  void act(const QString& action) {
    const QString verb = action.section(u' ', 0, 0);
    const QString name = action.section(u' ', 1, 1);
    // Takes everything after the second space, so a text may itself contain spaces. For "answer"
    // both name and text are empty.
    const QString text = action.section(u' ', 2);
    if (verb == u"type") {
      // A window can open with "0" in its fields; it is removed first so that the row's text is
      // all the field holds.
      Erase(control(name));
      Type(control(name), text);
    } else if (verb == u"pick") {
      Pick(control<QComboBox>(name), text);
    } else if (verb == u"click") {
      Click(control(name));
    } else if (verb == u"press") {
      // The name is the band followed by the colour's place in Strip(): in the resistor row S14 is
      // yellow (4) in band 1, and S410 is gold (10) in band 4.
      QTest::mouseClick(control("S" + name), Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
    } else if (verb == u"tab") {
      // Pages count from 0, so "tab 1" opens the second one. The pending events are then handled,
      // so that the page is ready before the next action clicks or types on it.
      control<QTabWidget>("PageControl1")->setCurrentIndex(name.toInt());
      QCoreApplication::processEvents();
    } else if (verb == u"answer") {
      Click(control("Button1"));
    } else {
      qFatal("no action %s", qPrintable(action));
    }
  }

  // What the window shows for one line "NAME = value unit": the widget's text with a point, its
  // number and the unit after it, or the unit of a selector or a literal unit; "=" compares the whole
  // text (less a prefix after the "=").
  QString shown(const QString& widgetName, const QString& unit) const {
    QWidget* widget = control(widgetName);
    QString text = widget->property("text").toString().replace(u',', u'.');
    // For a bare "=" this is mid(0), the whole text. For "=Схема: " it is mid(7), which drops the
    // seven characters of the prefix.
    if (unit.startsWith(u'=')) return text.mid(unit.size() - 1);
    // The search is not anchored, so words before the number in a label do no harm. The comma has
    // already become a point, which is why the pattern knows the point alone; an exponent is taken
    // along.
    static const QRegularExpression kNumber(QStringLiteral("-?[0-9][0-9.]*(E-?[0-9]+)?"));
    const QRegularExpressionMatch number = kNumber.match(text);
    // Without a number the text comes back marked, so the comparison fails and shows what the
    // widget held.
    if (!number.hasMatch()) return "?" + text;
    // The unit written in the widget itself is the starting value. It is kept only when the row
    // names neither a selector nor a literal unit.
    QString after = CorrectUnit(text.mid(number.capturedEnd()).trimmed());
    if (unit.startsWith(u"ComboBox") || unit.startsWith(u"CB"))
      after = CorrectUnit(control<QComboBox>(unit)->currentText());
    else if (!unit.isEmpty())
      after = unit;
    // Plain counts such as W have no unit and are compared as the number alone.
    return after.isEmpty() ? number.captured() : number.captured() + u' ' + after;
  }

 private Q_SLOTS:
  void init() { ResetInput(); }
  // Runs after a failed row too, so a window never reaches the next row. The pointer is cleared to
  // prevent a second delete; in the test that opens no window, deleting null does nothing.
  void cleanup() {
    delete window_;
    window_ = nullptr;
    CloseAllWindows();
  }

  void windowAndCommandLineAgree_data() {
    // QFETCH finds a column by its name and type, so both must match here and in the test. The
    // order must be that of the values passed to Row() below.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("rules");
    for (const Case& row : Cases())
      TestSupport::Row(row.name, row.arguments, row.status, row.window, row.actions, row.lines, row.rules);
  }
  void windowAndCommandLineAgree() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, window);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rules);

    const Run run = RunCalc(arguments);
    // Checked before a window exists: a wrong status ends the row here, with the program's error
    // output as the message.
    QVERIFY2(run.status == status, qPrintable(run.err));
    // Stored before anything else can fail, so that cleanup() deletes the window however the row
    // ends.
    window_ = kWindows.value(window)();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    // The order of the actions counts. The multi-layer fields are disabled until a radio button is
    // clicked, and that click sets them back to "0", so it has to come before the typing. Rows
    // without "answer", those of the colour code and SMD windows, expect the result to follow from
    // the input alone.
    for (const QString& action : actions) act(action);

    // Every line of the answer is one the window shows, and the other way round.
    const QStringList answer = run.out.split(u'\n', Qt::SkipEmptyParts);
    // Equal counts make the search below work in both directions: with every listed name found, no
    // further line can remain in the answer. Rows with status 1 list nothing and so demand an
    // empty output.
    QCOMPARE(answer.size(), lines.size());
    for (const QString& line : lines) {
      const QStringList parts = line.split(u'|');
      // The " = " belongs to the prefix, so that "R" does not find the line of "R1".
      const QString prefix = parts[0] + " = ";
      const auto found =
          std::find_if(answer.begin(), answer.end(), [&](const QString& l) { return l.startsWith(prefix); });
      QVERIFY2(found != answer.end(), qPrintable(parts[0]));
      QString value = found->mid(prefix.size());
      const bool solved = value.endsWith(u"  (найдено)"_qs);
      // Eleven is the length of the suffix: two spaces and the nine characters of "(найдено)".
      if (solved) value.chop(11);
      if (parts[1] == u"resistor" || parts[1] == u"inductor") {
        // The colour words are turned into picture names and compared with the pictures the window
        // shows. "жёлтый фиолетовый" becomes PIC21 and PIC24, expected in I1 and I2; the bands
        // count from 1.
        QStringList strips;
        for (const QString& colour : value.split(u' ')) strips << Strip(colour, parts[1] == u"inductor");
        QStringList painted;
        for (int band = 1; band <= strips.size(); ++band)
          painted << control<PictureBox>(QStringLiteral("I%1").arg(band))->resourceName();
        QCOMPARE(painted, strips);
        continue;
      }
      // Compared as text without a tolerance, so the last digit and the unit must agree as well.
      QCOMPARE(shown(parts[1], parts[2]), value);
      // Holds in both directions: a field is yellow if and only if the command line marks its
      // value as found. For labels and panels the cast gives null and the colour is skipped.
      if (auto* field = qobject_cast<QLineEdit*>(control(parts[1])))
        QVERIFY2(solved == (field->palette().color(QPalette::Base) == Colours::Yellow), qPrintable(parts[0]));
    }
    for (const QString& rule : rules) {
      const QString widget = rule.section(u'|', 0, 0);
      const QString text = rule.section(u'|', 1);
      // Compares two truth values, so a red widget without a warning fails just as a warning
      // without red does.
      QVERIFY2(Red(control(widget)) == run.err.contains(text), qPrintable(widget + ": " + run.err));
    }
  }

  // Every example that the command line's help shows is one of the rows.
  void everyExampleIsARow() {
    QStringList names;
    // The names come from the program's own help, so a command added there without a row makes
    // this test fail. Each of the two lines is a heading, a colon and names separated by ", ".
    for (const QString& line : RunCalc({"--help"}).out.split(u'\n'))
      if (line.startsWith(u"Калькуляторы: "_qs) || line.startsWith(u"Коды: "_qs))
        names << line.section(u": "_qs, 1).split(u", "_qs);
    // If the headings changed, the list would be empty and the loop below would pass without
    // checking anything.
    QVERIFY(names.contains(u"lc"_qs) && names.contains(u"smd"_qs));
    for (const QString& name : names) {
      const QString help = RunCalc({"help", name}).out;
      // 22 is the length of the searched text: eight characters up to and including the line
      // break, two spaces, "zortek-calc" and one more space. The example must be the last thing in
      // the help, as all that follows is taken.
      const QString example = help.mid(help.indexOf(u"Пример:\n  zortek-calc "_qs) + 22).trimmed();
      const QStringList words = example.split(u' ');
      // The words are compared exactly, so a row has to copy the spelling of the help: "C=0,1u"
      // with a comma would not match "C=0.1u".
      const bool found =
          std::any_of(Cases().begin(), Cases().end(), [&](const Case& row) { return row.arguments == words; });
      QVERIFY2(found, qPrintable(example));
    }
  }
};

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowAgreementTest)
#include "window_agreement_test.moc"
