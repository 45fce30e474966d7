/*
 * Draws an owner-drawn button into the DC of its DRAWITEMSTRUCT: a flat face with a bevel, then a
 * picture and caption centred inside the bevel, then, when focused, a dotted focus frame. The clip
 * and font set for the contents are undone before the focus frame is drawn.
 */
#include "facebutton.h"

#include <string>

#include "dpi.h"
#include "owners.h"
#include "presentation/look.h"
#include "screen.h"
#include "text.h"

namespace win32 {

namespace {

COLORREF colourref(const presentation::Colour& c) {
    return RGB(c.red, c.green, c.blue);
}

COLORREF lighter(const presentation::Colour& c) {
    return colourref(presentation::bevellight(c));
}

COLORREF darker(const presentation::Colour& c) {
    return colourref(presentation::beveldark(c));
}

// The dotted focus frame: every other pixel of its ring, from its top-left corner.
void focusframe(HDC dc, const RECT& frame) {
    const COLORREF colour = colourref(presentation::kFocusColour);
    presentation::focusframe(frame.right - frame.left, frame.bottom - frame.top, [&](int x, int y) {
        SetPixelV(dc, frame.left + x, frame.top + y, colour);
    });
}

void fill(HDC dc, const RECT& r, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    // The stock DC brush takes the colour just set, so no brush is created per fill.
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void bevel(HDC dc, const RECT& r, int width, COLORREF topleft, COLORREF bottomright) {
    // Bottom and right strips are filled last, so the top-right and bottom-left corners take the
    // bottom-right colour.
    fill(dc, {r.left, r.top, r.right, r.top + width}, topleft);
    fill(dc, {r.left, r.top, r.left + width, r.bottom}, topleft);
    fill(dc, {r.left, r.bottom - width, r.right, r.bottom}, bottomright);
    fill(dc, {r.right - width, r.top, r.right, r.bottom}, bottomright);
}

}  // namespace

void drawfacebutton(const DRAWITEMSTRUCT& item, const FaceLook& look) {
    HDC dc = item.hDC;
    const RECT whole = item.rcItem;
    const bool down = (item.itemState & ODS_SELECTED) != 0;
    const int edge = scaled(presentation::kBevelWidth, look.dpi);
    // Pressed, the bevel's colours swap so it looks sunken, and the contents shift one scaled
    // pixel down and right.
    const int nudge = down ? scaled(1, look.dpi) : 0;

    fill(dc, whole, colourref(look.face));
    if (down) {
        bevel(dc, whole, edge, darker(look.face), lighter(look.face));
    } else {
        bevel(dc, whole, edge, lighter(look.face), darker(look.face));
    }

    RECT inside{whole.left + edge + nudge, whole.top + edge + nudge, whole.right - edge + nudge,
                whole.bottom - edge + nudge};
    SavedDc saved(dc);
    // Picture and caption are clipped to the area inside the bevel, so the nudge never draws over
    // it.
    IntersectClipRect(dc, whole.left + edge, whole.top + edge, whole.right - edge,
                      whole.bottom - edge);

    const std::wstring caption = windowtext(item.hwndItem);
    Selection font(dc, look.font ? look.font : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colourref(presentation::kTextColour));

    // The caption's size, wrapped to the width inside the margins.
    const int margin = scaled(presentation::kCaptionMargin, look.dpi);
    RECT text{inside.left + margin, inside.top, inside.right - margin, inside.bottom};
    // When the margins leave no width, the caption gets the whole inside.
    if (text.right <= text.left) text = inside;
    RECT measured = text;
    const UINT format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    if (!caption.empty()) DrawTextW(dc, caption.c_str(), -1, &measured, format | DT_CALCRECT);
    const int textwidth = caption.empty() ? 0 : measured.right - measured.left;
    const int textheight = caption.empty() ? 0 : measured.bottom - measured.top;

    const SIZE picture = imagesize(look.picture, look.dpi);
    const int width = inside.right - inside.left;
    const int height = inside.bottom - inside.top;
    const int gap = (picture.cx && textwidth) ? scaled(presentation::kPictureGap, look.dpi) : 0;
    // Inside 100 wide, picture 32, gap 4, caption 50: 86 fits, so both are centred as a row
    // starting 7 in; with a 70-wide caption 106 does not fit, the picture alone is centred at 34
    // and the caption spans the whole inside over it.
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
        // The caption is centred vertically at its measured wrapped height.
        place.top = inside.top + (height - textheight) / 2;
        place.bottom = place.top + textheight;
        DrawTextW(dc, caption.c_str(), -1, &place, format | DT_NOCLIP);
    }
    font.restore();
    // The clip is undone first, so the focus frame is drawn at its inset whatever the bevel clip
    // was.
    saved.restore();

    // ODS_NOFOCUSRECT is set while the system hides keyboard cues, and the frame then stays off.
    if (look.focusframe && (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        const int inset = scaled(presentation::kFocusInset, look.dpi);
        focusframe(
            dc, {whole.left + inset, whole.top + inset, whole.right - inset, whole.bottom - inset});
    }
}

}  // namespace win32
