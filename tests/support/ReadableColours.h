#pragma once
// Whether the colours a window sets stay readable under whatever palette the desktop gives.

#include <QStringList>

class QWidget;

namespace TestSupport {

// Every shown field and every label with a text whose colours give a contrast below 4.5 : 1, one
// line each ("TForm3/Label6: #ff0000 on #2d2d2d (3.10)"). Hint balloons count although hidden:
// they show whenever the mouse is over their caption.
QStringList UnreadableColours(const QWidget* window);

}  // namespace TestSupport
