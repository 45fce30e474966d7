/*
 * Greedily fills each line with words while it fits the width, and starts a new line at the first
 * word that does not fit.
 */
#include "windows/captionwrap.h"

#include <QFontMetrics>
#include <QStringList>

namespace windows {

QString wrapcaption(const QString& caption, const QFontMetrics& metrics, int width) {
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The first word of a line is always taken, however wide.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace windows
