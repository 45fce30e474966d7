#include "windows/look.h"

#include <QPalette>
#include <QWidget>

namespace windows {

QColor orange() {
    return QColor(255, 128, 0);
}

QFont defaultfont(double points, bool bold) {
    // Where the family is missing, prefer faces of about its width, so that the texts fit the
    // labels laid out for it; Qt takes the first one installed.
    static const bool substituted = [] {
        QFont::insertSubstitutions(
            QStringLiteral("MS Sans Serif"),
            {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
             QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")});
        return true;
    }();
    (void)substituted;
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void setbackground(QWidget& window, const QColor& colour) {
    QPalette p = window.palette();
    p.setColor(QPalette::Window, colour);
    window.setPalette(p);
    window.setAutoFillBackground(true);
}

}  // namespace windows
