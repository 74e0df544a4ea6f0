/*
 * Turns help-page markup into steps and replays them on a live window. Page text comes from the Qt
 * resource system, two regular expressions cut it into example tables and marked elements, and
 * each match becomes an action, an object name and a plain text. The replay looks up a step's
 * control when that step's turn comes, then either drives it through the TestSupport helpers or
 * compares what it shows.
 */
#include "support/HelpExamples.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>

#include "framework/Colours.h"
#include "framework/PictureBox.h"
#include "support/TestSupport.h"

namespace HelpExamples {
namespace {

// A page that can't be opened gives an empty string, so ExamplesOf returns an empty list and
// PlainText an empty text, without failing the test.
QString PageSource(const QString& page) {
  QFile file(QStringLiteral(":/help/") + page);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Parsing as HTML drops nested tags and decodes entities: "<b>a</b> &lt; b" becomes "a < b".
QString TextOf(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed(); }

// The band strips' pictures by the colour they paint.
QString StripColour(const QString& picture) {
  static const QHash<QString, QString> names{
      {"PIC17", "чёрный"}, {"PIC18", "коричневый"}, {"PIC19", "красный"}, {"PIC20", "оранжевый"},
      {"PIC21", "жёлтый"}, {"PIC22", "зелёный"},    {"PIC23", "синий"},   {"PIC24", "фиолетовый"},
      {"PIC25", "серый"},  {"PIC26", "белый"},      {"PIC27", "золотой"}, {"PIC28", "серебристый"},
      {"PIC29", "нет"},    {"PIC30", "голубой"},
  };
  // A picture missing from the table comes back under its resource name, which then appears in the
  // failure message.
  return names.value(picture, picture);
}

// A control of another class yields a marker with its class name, so a read step on it fails and
// tells why.
QString ShownText(QWidget* control) {
  if (auto* field = qobject_cast<QLineEdit*>(control)) return field->text();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* strip = qobject_cast<PictureBox*>(control)) return StripColour(strip->resourceName());
  return QStringLiteral("<no text in %1>").arg(control->metaObject()->className());
}

QString ColourName(QWidget* control) {
  const QPalette palette = control->palette();
  if (qobject_cast<QLineEdit*>(control)) {
    const QColor base = palette.color(QPalette::Base);
    if (base == Colours::Yellow) return QStringLiteral("жёлтый");
    if (base == Colours::Red) return QStringLiteral("красный");
    return QStringLiteral("обычный");
  }
  // The Window colour counts only with autoFillBackground on, since Qt doesn't paint that fill
  // otherwise.
  const bool redBackground = control->autoFillBackground() && palette.color(QPalette::Window) == Colours::Red;
  return palette.color(QPalette::WindowText) == Colours::Red || redBackground ? QStringLiteral("красный")
                                                                              : QStringLiteral("обычный");
}

}  // namespace

QList<Example> ExamplesOf(const QString& page) {
  static const QRegularExpression table(QStringLiteral(R"(<table\s+class="example"[^>]*>(.*?)</table>)"),
                                        QRegularExpression::DotMatchesEverythingOption);
  // The captures are tag, action, control and content: <td data-type="Edit1">4,7</td> gives
  // "type", "Edit1", "4,7". The content ends at the first closing tag of the same name, so a
  // marked element can't hold another element with its own tag name, and marked elements inside it
  // are not found as steps.
  static const QRegularExpression step(
      QStringLiteral(R"re(<(\w+)\b[^>]*?\bdata-(type|pick|click|tab|read|colour)="([^"]+)"[^>]*>(.*?)</\1>)re"),
      QRegularExpression::DotMatchesEverythingOption);
  QList<Example> examples;
  for (const QRegularExpressionMatch& t : table.globalMatch(PageSource(page))) {
    Example example;
    for (const QRegularExpressionMatch& s : step.globalMatch(t.captured(1)))
      example.append({s.captured(2), s.captured(3), TextOf(s.captured(4))});
    // A table without marked elements is still added, as an empty example.
    examples.append(example);
  }
  return examples;
}

QString PlainText(const QString& page) { return TextOf(PageSource(page)); }

// QVERIFY2 returns from this function alone: the remaining steps are skipped, but the calling test
// goes on unless it checks for the failure itself.
void Run(QWidget* window, const Example& example) {
  for (const Step& s : example) {
    const QString where = s.action + ' ' + s.control + " \"" + s.text + '"';
    auto* control = window->findChild<QWidget*>(s.control);
    QVERIFY2(control, qPrintable("no control for " + where));
    if (s.action == QLatin1String("type")) {
      TestSupport::Erase(control);
      TestSupport::Type(control, s.text);
    } else if (s.action == QLatin1String("pick")) {
      auto* list = qobject_cast<QComboBox*>(control);
      // Checked before Pick so that the message names the whole step.
      QVERIFY2(list && list->findText(s.text) >= 0, qPrintable("no item for " + where));
      TestSupport::Pick(list, s.text);
    } else if (s.action == QLatin1String("click")) {
      TestSupport::Click(control);
    } else if (s.action == QLatin1String("tab")) {
      // The first tab widget found is used, and the control must be one of its pages, not a widget
      // inside a page.
      auto* tabs = window->findChild<QTabWidget*>();
      QVERIFY2(tabs && tabs->indexOf(control) >= 0, qPrintable("no tab for " + where));
      tabs->setCurrentWidget(control);
    } else if (s.action == QLatin1String("read")) {
      const QString shown = ShownText(control);
      QVERIFY2(shown == s.text, qPrintable(where + ", the window shows \"" + shown + '"'));
    } else if (s.action == QLatin1String("colour")) {
      const QString shown = ColourName(control);
      QVERIFY2(shown == s.text, qPrintable(where + ", the window shows \"" + shown + '"'));
    }
    // Lets events that the step has queued run before the next step looks at the window.
    QCoreApplication::processEvents();
  }
}

}  // namespace HelpExamples
