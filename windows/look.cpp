/*
 * Picks the face that the companion windows draw their text in, and fills their backgrounds. The
 * choice is made lazily and once: chosen holds an empty optional until fontfallback first asks,
 * then holds what firstinstalled returns, which may be null. usefontfallback overwrites that
 * choice, and defaultfont reads it each time it builds a font.
 */
#include "windows/look.h"

#include <QFontDatabase>
#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "presentation/look.h"
#include "windows/controls.h"

namespace windows {

namespace {

const presentation::FontFallback* firstinstalled() {
    // Null here means the requested family itself is present, so no fallback is added.
    if (installed(presentation::kFontFamily)) return nullptr;
    for (const presentation::FontFallback& f : presentation::kFontFallbacks)
        if (installed(f.family)) return &f;
    return nullptr;
}

std::optional<const presentation::FontFallback*>& chosen() {
    static std::optional<const presentation::FontFallback*> fallback;
    return fallback;
}

}  // namespace

bool installed(std::string_view family) {
    return QFontDatabase::hasFamily(qtext(family));
}

const presentation::FontFallback* fontfallback() {
    // An empty optional, not a null pointer, marks "not yet chosen", so a null result is cached
    // too and the font database is not asked again.
    if (!chosen()) chosen() = firstinstalled();
    return *chosen();
}

void usefontfallback(const presentation::FontFallback* fallback) {
    chosen() = fallback;
}

QFont defaultfont(double points, bool bold) {
    // The family asked for stays "MS Sans Serif"; the fallback stands in where it is missing,
    // condensed so that the texts fit the controls laid out for the original.
    QFont f;
    QStringList families{qtext(presentation::kFontFamily)};
    if (const presentation::FontFallback* fallback = fontfallback()) {
        families << qtext(fallback->family);
        if (fallback->stretch) f.setStretch(fallback->stretch);
    }
    f.setFamilies(families);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void setbackground(QWidget& window, const QColor& colour) {
    QPalette p = window.palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::WindowText, qcolour(presentation::kTextColour));
    window.setPalette(p);
    window.setAutoFillBackground(true);
}

}  // namespace windows
