// Colours and fonts of the companion windows.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace windows {

// The companion windows' background and the care buttons' face.
QColor orange();

// "MS Sans Serif" at the given size; Qt substitutes a similar family where it is missing.
QFont defaultfont(double points = 8.25, bool bold = false);

// Fills the window's background with the colour.
void setbackground(QWidget& window, const QColor& colour);

}  // namespace windows
