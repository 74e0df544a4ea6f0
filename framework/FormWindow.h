#pragma once
// A program window: fixed client size, title bar with system menu and minimise button only, the
// program's window icon and form font, F1 for its help page, and it frees itself when closed.

#include <QWidget>

class QKeyEvent;

class FormWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FormWindow(QWidget* parent = nullptr);

  // The look every window of the program shares, also for windows that are no FormWindow (the main
  // window, the About dialog): title bar without maximise button, window icon, form font, and F1,
  // which shows the window's page in the help window (the page found by the window's objectName).
  static void ApplyFormLook(QWidget* window, Qt::WindowType kind = Qt::Window);

  // The form font: "MS Sans Serif", 11 pixels, falling back to the platform's sans-serif faces. The
  // font names the face found (on Linux "Liberation Sans" or "DejaVu Sans"), not the family asked for.
  static QFont FormFont();
  // A font by family and pixel height, with the same fallbacks.
  static QFont PixelFont(const QString& family, int pixelHeight);
  // The face the platform gives for a form family ("MS Sans Serif": "Liberation Sans" on Linux), found
  // once; style sheets name it too, so that their fonts are the fonts the toolkit already has.
  static QString InstalledFamily(const QString& family);

 protected:
  // Return and keypad Enter press the focused push button, as on the original platform.
  void keyPressEvent(QKeyEvent* event) override;

  // After the window's controls are set up: fixes the size that the form description gave.
  void FinishForm();
  // Instead of FinishForm, for a window with a sizeable border (still no maximise button): it starts
  // with the outer size `outerSize`, frame included where the platform knows the frame when the
  // window is first shown, else with that client size; the user may resize it.
  void FinishResizableForm(const QSize& outerSize);
};

// The 16 x 16 window icon that every window carries.
QIcon WindowIcon();
// The 32 x 32 icon of the program itself.
QIcon ApplicationIcon();
