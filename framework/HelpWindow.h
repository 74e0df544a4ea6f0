#pragma once
// The help window "Справка": a page per window on what it computes, its model and its limits, with
// links between the pages, back and forward, and the contents. The program has one; F1 in any window
// shows that window's page in it.

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // The page of `window` (found by its objectName; the contents for a window without one) in the
  // help window, which the first call creates and every later one brings to the front.
  static HelpWindow* ShowPageOf(const QWidget* window);
  // The same for a page by its file name ("lc_circuit.html").
  static HelpWindow* ShowPage(const QString& page);
  // The help window once one has been opened, else nullptr.
  static HelpWindow* Existing();

  // The page file of a window's objectName; empty for a name without a page of its own.
  static QString PageOf(const QString& objectName);
  // The compiled-in address of a page file: "qrc:/help/<page>".
  static QUrl PageUrl(const QString& page);
  static QString ContentsPage() { return QStringLiteral("index.html"); }

  // The page shown now.
  QUrl CurrentPage() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  HelpWindow();
  void Open(const QString& page);
  bool ApplyStyleSheet();

  QTextBrowser* browser_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
  QPushButton* contents_ = nullptr;
};
