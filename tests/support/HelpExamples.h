#pragma once
// The worked examples of the help pages, read from the compiled-in pages themselves and run through a
// window's widgets as a user does. On a page, every <table class="example"> is one example: its
// elements that carry one of these attributes are its steps, in the order of the page, and each
// element's own text (as the page shows it) is the step's text:
//
//   data-type="Edit1"     empty that field and type the text into it
//   data-pick="ComboBox1" choose the item with the text in that list
//   data-click="Button1"  click that control (a button, a radio button, a label, a swatch)
//   data-tab="TabSheet2"  show that page of the window's tabs
//   data-read="Edit3"     the control (field, label, band strip) shows exactly the text
//   data-colour="Label6"  the control's colour: "жёлтый", "красный" or "обычный"
//
// A band strip reads as its colour's name ("жёлтый", "нет" for no band).

#include <QList>
#include <QString>

class QWidget;

namespace HelpExamples {

struct Step {
  QString action;   // "type", "pick", "click", "tab", "read", "colour"
  QString control;  // objectName
  QString text;
};
using Example = QList<Step>;

// The examples of ":/help/<page>", in page order.
QList<Example> ExamplesOf(const QString& page);

// Every step of `example` in `window`; a step that finds no control or reads another text fails the
// running test, naming the step.
void Run(QWidget* window, const Example& example);

// The page's text without its markup (entities decoded), for checks on what a page says.
QString PlainText(const QString& page);

}  // namespace HelpExamples
