// Colours and fonts of the companion windows.
#pragma once

#include <QColor>
#include <QFont>

#include "presentation/layout.h"

class QWidget;

namespace windows {

// The face the windows' texts are drawn in: "MS Sans Serif" where it is installed, else the
// first installed fallback with its condensing; null when none is installed (Qt then picks).
const presentation::FontFallback* fontfallback();
// Draws the windows' texts with this fallback from now on (null: "MS Sans Serif" alone), for
// measuring each face. Windows made before keep their fonts.
void usefontfallback(const presentation::FontFallback* fallback);
// Whether a family is installed under that name (not merely substituted).
bool installed(std::string_view family);

// "MS Sans Serif" at the given size, or the fallback in its place.
QFont defaultfont(double points = presentation::kDefaultPoints, bool bold = false);

// Fills the window's background with the colour.
void setbackground(QWidget& window, const QColor& colour);

}  // namespace windows
