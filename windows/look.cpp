#include "windows/look.h"

#include <QPalette>
#include <QWidget>

namespace windows {

QColor orange() {
    return QColor(255, 128, 0);
}

QFont defaultfont(double points, bool bold) {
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
