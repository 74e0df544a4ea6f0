#include "framework/MessageBoxes.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>

namespace MessageBoxes {
namespace {

// Room that a title bar takes beside its caption: the window icon and the close button.
constexpr int kTitleBarRoom = 160;

// A word wider than this cannot wrap and would run off the box: it is shown elided in the middle.
int LongestWordWidth(const QWidget& box) {
  const QScreen* screen = box.screen();
  const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
  return qBound(300, screenWidth * 6 / 10, 900);
}

QString ElideLongWords(const QString& text, const QFontMetrics& metrics, int maxWidth) {
  static const QRegularExpression word(QStringLiteral("\\S+"));
  QString shown = text;
  // From the end, so that earlier matches keep their positions.
  QList<QRegularExpressionMatch> words;
  for (auto it = word.globalMatch(text); it.hasNext();) words.prepend(it.next());
  for (const QRegularExpressionMatch& match : words)
    if (metrics.horizontalAdvance(match.captured()) > maxWidth)
      shown.replace(match.capturedStart(), match.capturedLength(),
                    metrics.elidedText(match.captured(), Qt::ElideMiddle, maxWidth));
  return shown;
}

// The box's own label keeps the whole text (QMessageBox::text() reads it); when a word is too long
// to wrap, a label of ours in its place shows the text with that word elided.
void ShowLongWordsElided(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!label || !grid) return;
  const QString shown = ElideLongWords(label->text(), label->fontMetrics(), LongestWordWidth(box));
  if (shown == label->text()) return;
  const int index = grid->indexOf(label);
  int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
  grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
  auto* replacement = new QLabel(shown, &box);
  replacement->setObjectName(QStringLiteral("elidedText"));
  replacement->setWordWrap(true);
  replacement->setAlignment(label->alignment());
  replacement->setContentsMargins(label->contentsMargins());
  label->hide();
  grid->addWidget(replacement, row, column, rowSpan, columnSpan);
}

void run(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) {
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  ShowLongWordsElided(box);
  // The button keeps its own text whatever translation of the toolkit is loaded.
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  // At least as wide as the whole caption in the title bar.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const int captionWidth = box.fontMetrics().horizontalAdvance(caption) + kTitleBarRoom;
    grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0,
                  1, grid->columnCount());
  }
  box.exec();
}

}  // namespace

QString ApplicationTitle() { return QStringLiteral("Калькулятор ЗОРТЕК"); }

void ShowError(QWidget* parent, const QString& text) { run(parent, QMessageBox::Critical, ApplicationTitle(), text); }

void ShowWarning(QWidget* parent, const QString& text) {
  run(parent, QMessageBox::Warning, QStringLiteral("Warning"), text);
}

void ShowPlain(QWidget* parent, const QString& caption, const QString& text) {
  run(parent, QMessageBox::NoIcon, caption, text);
}

}  // namespace MessageBoxes
