#include "windows/look.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

#include "presentation/layout.h"

namespace windows {

namespace {

QString family() {
    return QString::fromUtf8(presentation::kFontFamily.data(),
                             static_cast<qsizetype>(presentation::kFontFamily.size()));
}

}  // namespace

QColor orange() {
    return QColor(presentation::kOrange.red, presentation::kOrange.green,
                  presentation::kOrange.blue);
}

QFont defaultfont(double points, bool bold) {
    // Where the family is missing, prefer faces of about its width, so that the texts fit the
    // labels laid out for it; Qt takes the first one installed.
    static const bool substituted = [] {
        QStringList fallbacks;
        for (std::string_view family : presentation::kFontFallbacks)
            fallbacks << QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
        QFont::insertSubstitutions(family(), fallbacks);
        return true;
    }();
    (void)substituted;
    QFont f(family());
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
