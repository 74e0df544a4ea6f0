/*
 * Builds the dialog and makes two plain labels behave as links. The constructor fills in the
 * contact texts, sizes the labels and installs the dialog as their event filter. From then on
 * eventFilter turns mouse events into colour changes and, for a click, into a URL passed to the
 * desktop.
 */
#include "shell/AboutDialog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QUrlQuery>

#include "framework/Colours.h"
#include "framework/FormWindow.h"
#include "framework/LeftClick.h"

namespace {

// Set by the build, so a packager can put the real ones in without touching the code.
QString ContactAddress() { return QStringLiteral(ZORTEK_CONTACT_ADDRESS); }
QString ForumHost() { return QStringLiteral(ZORTEK_FORUM_HOST); }

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  ui.setupUi(this);
  FormWindow::ApplyFormLook(this, Qt::Dialog);
  Colours::SetBackground(this, Colours::Silver);

  ui.Label5->setText(ContactAddress());
  QFont mailFont = FormWindow::PixelFont(QStringLiteral("Arial"), 27);
  mailFont.setUnderline(true);
  // The font must be set before adjustSize runs below: measured with another font, the label would
  // not match its text.
  ui.Label5->setFont(mailFont);
  ui.Label6->setText(QStringLiteral("Или на форум") + u' ' + ForumHost());
  ui.Label6->setFont(FormWindow::PixelFont(QStringLiteral("MS Sans Serif"), 21));

  // Labels take the size of their text, so a link reacts only over its own words.
  for (QLabel* label : {ui.Label1, ui.Label2, ui.Label4, ui.Label5, ui.Label6}) label->adjustSize();
  for (QLabel* link : {ui.Label5, ui.Label6}) {
    // Gives the link its resting colour, since no Leave event has arrived yet.
    LinkMouseLeave(link);
    link->installEventFilter(this);
  }
  // Freezes the size the dialog has now, so the user cannot resize it.
  setFixedSize(size());
}

QUrl AboutDialog::MailLink() {
  QUrl link;
  link.setScheme(QStringLiteral("mailto"));
  link.setPath(ContactAddress());
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Калькулятор"));
  link.setQuery(query);
  return link;
}

QUrl AboutDialog::ForumPage() {
  return QUrl(QStringLiteral("http://") + ForumHost() + QStringLiteral("/index.php?showtopic=4613&hl="));
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* link = qobject_cast<QLabel*>(watched);
  // The cast gives null for anything but a label, and null matches neither link, so other objects
  // go straight to the base class.
  if (link != ui.Label5 && link != ui.Label6) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Enter: LinkMouseEnter(link); break;
    case QEvent::Leave: LinkMouseLeave(link); break;
    case QEvent::MouseButtonRelease:
      if (IsLeftClickOn(link, event)) {
        if (link == ui.Label5)
          WriteToAuthor();
        else
          OpenForumPage();
      }
      break;
    default: break;
  }
  // The event is passed on even after a click was handled, so the label still gets its normal
  // processing.
  return QDialog::eventFilter(watched, event);
}

// If nothing is registered for mail or web links, the request fails quietly.
void AboutDialog::WriteToAuthor() { QDesktopServices::openUrl(MailLink()); }
void AboutDialog::OpenForumPage() { QDesktopServices::openUrl(ForumPage()); }

void AboutDialog::LinkMouseEnter(QLabel* link) { Colours::SetTextColour(link, Colours::Red); }
void AboutDialog::LinkMouseLeave(QLabel* link) { Colours::SetTextColour(link, Colours::Lime); }

#include "moc_AboutDialog.cpp"
