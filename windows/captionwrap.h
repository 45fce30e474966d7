// Button captions that do not fit on one line.
#pragma once

#include <QString>

class QFontMetrics;

namespace windows {

// Breaks the caption at spaces into lines no wider than width pixels where it can (a single
// word wider than that keeps its own line), joined by '\n'. Push buttons centre each line.
QString wrapcaption(const QString& caption, const QFontMetrics& metrics, int width);

}  // namespace windows
