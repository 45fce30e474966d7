#include "facebutton.h"

#include <string>

#include "dpi.h"
#include "owners.h"
#include "screen.h"

namespace win32 {

namespace {

constexpr int kBevel = 1;
constexpr int kMargin = 2;  // between the bevel and the caption
constexpr int kPictureGap = 1;

COLORREF lighter(const presentation::Colour& c) {
    auto up = [](int v) { return static_cast<BYTE>(v + (255 - v) * 2 / 5); };
    return RGB(up(c.red), up(c.green), up(c.blue));
}

COLORREF darker(const presentation::Colour& c) {
    auto down = [](int v) { return static_cast<BYTE>(v * 2 / 5); };
    return RGB(down(c.red), down(c.green), down(c.blue));
}

void fill(HDC dc, const RECT& r, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void bevel(HDC dc, const RECT& r, int width, COLORREF topleft, COLORREF bottomright) {
    fill(dc, {r.left, r.top, r.right, r.top + width}, topleft);
    fill(dc, {r.left, r.top, r.left + width, r.bottom}, topleft);
    fill(dc, {r.left, r.bottom - width, r.right, r.bottom}, bottomright);
    fill(dc, {r.right - width, r.top, r.right, r.bottom}, bottomright);
}

std::wstring windowtext(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

void drawfacebutton(const DRAWITEMSTRUCT& item, const FaceLook& look) {
    HDC dc = item.hDC;
    const RECT whole = item.rcItem;
    const bool down = (item.itemState & ODS_SELECTED) != 0;
    const int edge = scaled(kBevel, look.dpi);
    const int nudge = down ? scaled(1, look.dpi) : 0;

    fill(dc, whole, RGB(look.face.red, look.face.green, look.face.blue));
    if (down) {
        bevel(dc, whole, edge, darker(look.face), lighter(look.face));
    } else {
        bevel(dc, whole, edge, lighter(look.face), darker(look.face));
    }

    RECT inside{whole.left + edge + nudge, whole.top + edge + nudge, whole.right - edge + nudge,
                whole.bottom - edge + nudge};
    SavedDc saved(dc);
    IntersectClipRect(dc, whole.left + edge, whole.top + edge, whole.right - edge,
                      whole.bottom - edge);

    const std::wstring caption = windowtext(item.hwndItem);
    Selection font(dc, look.font ? look.font : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));

    // The caption's size, wrapped to the width inside the margins.
    const int margin = scaled(kMargin, look.dpi);
    RECT text{inside.left + margin, inside.top, inside.right - margin, inside.bottom};
    if (text.right <= text.left) text = inside;
    RECT measured = text;
    const UINT format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    if (!caption.empty()) DrawTextW(dc, caption.c_str(), -1, &measured, format | DT_CALCRECT);
    const int textwidth = caption.empty() ? 0 : measured.right - measured.left;
    const int textheight = caption.empty() ? 0 : measured.bottom - measured.top;

    const SIZE picture = imagesize(look.picture, look.dpi);
    const int width = inside.right - inside.left;
    const int height = inside.bottom - inside.top;
    const int gap = (picture.cx && textwidth) ? scaled(kPictureGap, look.dpi) : 0;
    const bool sidebyside = picture.cx + gap + textwidth <= width;
    int left = inside.left + (width - (sidebyside ? picture.cx + gap + textwidth : picture.cx)) / 2;
    if (look.picture)
        drawimage(dc, look.picture, left, inside.top + (height - picture.cy) / 2, picture.cx,
                  picture.cy);
    if (!caption.empty()) {
        RECT place = text;
        if (look.picture && sidebyside) {
            place.left = left + picture.cx + gap;
            place.right = place.left + textwidth;
        } else if (look.picture) {
            place = inside;  // written over the picture
        }
        place.top = inside.top + (height - textheight) / 2;
        place.bottom = place.top + textheight;
        DrawTextW(dc, caption.c_str(), -1, &place, format | DT_NOCLIP);
    }
    font.restore();
    saved.restore();

    if (look.focusframe && (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        const int inset = scaled(3, look.dpi);
        RECT frame{whole.left + inset, whole.top + inset, whole.right - inset,
                   whole.bottom - inset};
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(look.face.red, look.face.green, look.face.blue));
        DrawFocusRect(dc, &frame);
    }
}

}  // namespace win32
