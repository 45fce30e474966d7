/*
 * Chooses the face for the companion windows at a DPI and builds fonts in it. companionface tries
 * the presentation family, then each fallback in table order, then the message font's face. It
 * tests each candidate with usable, which lists the installed faces of that family on the screen
 * DC. The result is cached for the most recent DPI only. companionfont turns points into a pixel
 * height and, for a fallback with a stretch, measures the normal-width font first to set a
 * condensed width.
 */
#include "fonts.h"

#include <cmath>
#include <cwchar>

#include "dpi.h"
#include "presentation/layout.h"
#include "text.h"

namespace win32 {

namespace {

struct Found {
    bool any = false;
    bool scalable = false;
};

// Any face marks the family present, and any non-raster face marks it scalable; returning 1 lets
// the enumeration see every face.
int CALLBACK onfamily(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM data) {
    auto* found = reinterpret_cast<Found*>(data);
    found->any = true;
    if (!(type & RASTER_FONTTYPE)) found->scalable = true;
    return 1;
}

// Whether the family is installed; a bitmap face counts only at 96 dpi, where it is sharp.
bool usable(const std::wstring& family, UINT dpi) {
    LOGFONTW want{};
    want.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(want.lfFaceName, family.c_str(), LF_FACESIZE - 1);
    Found found;
    const WindowDc screen = windowdc(nullptr);
    EnumFontFamiliesExW(screen.get(), &want, onfamily, reinterpret_cast<LPARAM>(&found), 0);
    // A raster-only family at 144 dpi gives false.
    return found.any && (found.scalable || dpi == kBaseDpi);
}

}  // namespace

CompanionFace companionface(UINT dpi) {
    // One DPI is remembered, so alternating between two DPIs searches again each time.
    static UINT cacheddpi = 0;
    static CompanionFace cached;
    if (cacheddpi == dpi) return cached;
    cacheddpi = dpi;
    cached = {widen(presentation::kFontFamily), 0};
    if (usable(cached.family, dpi)) return cached;
    for (const presentation::FontFallback& fallback : presentation::kFontFallbacks) {
        cached = {widen(fallback.family), fallback.stretch};
        if (usable(cached.family, dpi)) return cached;
    }
    cached = {messagefont(dpi).lfFaceName, 0};
    return cached;
}

Font companionfont(double points, bool bold, UINT dpi) {
    LOGFONTW f{};
    // A negative height asks for the character height; 9 points at 120 dpi gives 9 × 120 / 72 =
    // 15, so -15.
    f.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72.0));
    f.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    f.lfCharSet = DEFAULT_CHARSET;
    f.lfQuality = DEFAULT_QUALITY;
    const CompanionFace face = companionface(dpi);
    wcsncpy(f.lfFaceName, face.family.c_str(), LF_FACESIZE - 1);
    if (face.stretch) {
        // Condensed as the table says, in whole pixels of average character width.
        Font normal(CreateFontIndirectW(&f));
        TEXTMETRICW metrics{};
        const WindowDc screen = windowdc(nullptr);
        // Declared after normal and screen, so the font is selected out before the DC is released
        // and the font deleted.
        const Selection selected(screen.get(), normal.get());
        // If the metrics fail or the width is zero, lfWidth stays 0 and the font keeps its natural
        // width.
        if (GetTextMetricsW(screen.get(), &metrics) && metrics.tmAveCharWidth > 0)
            f.lfWidth = presentation::condensedwidth(metrics.tmAveCharWidth, face.stretch);
    }
    return Font(CreateFontIndirectW(&f));
}

Font keyfont(UINT dpi) {
    const LOGFONTW f = messagefont(dpi);
    return Font(CreateFontIndirectW(&f));
}

}  // namespace win32
