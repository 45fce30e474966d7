#include "screen.h"

#include "dpi.h"
#include "resource.h"

namespace win32 {

namespace {

COLORREF colourref(const presentation::Colour& c) {
    return RGB(c.red, c.green, c.blue);
}

void fill(HDC dc, const RECT& r, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Every look a dot can have, each at the place of its value among the prepared dots.
constexpr std::array kLooks = {display::DotLook::AsDefined, display::DotLook::Lit,
                               display::DotLook::Unlit, display::DotLook::SwitchedOff};
constexpr bool lookssorted() {
    for (std::size_t i = 0; i < kLooks.size(); ++i)
        if (static_cast<std::size_t>(kLooks[i]) != i) return false;
    return true;
}
static_assert(lookssorted());

}  // namespace

Images::Images() {
    constexpr std::array<int, 5> ids = {IDB_PICTURE1, IDB_PICTURE2, IDB_PICTURE3, IDB_PICTURE4,
                                        IDB_IKEY};
    for (std::size_t i = 0; i < ids.size(); ++i)
        m_bitmaps[i].reset(
            static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ids[i]),
                                            IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

SIZE imagesize(HBITMAP image, UINT dpi) {
    BITMAP info{};
    if (!image || !GetObjectW(image, sizeof info, &info)) return {0, 0};
    return {scaled(info.bmWidth, dpi), scaled(info.bmHeight, dpi)};
}

void drawimage(HDC dc, HBITMAP image, int x, int y, int width, int height) {
    BITMAP info{};
    if (!image || !GetObjectW(image, sizeof info, &info)) return;
    const MemoryDc source(CreateCompatibleDC(dc));
    const Selection selected(source.get(), image);
    if (width == info.bmWidth && height == info.bmHeight) {
        BitBlt(dc, x, y, width, height, source.get(), 0, 0, SRCCOPY);
    } else {
        const int mode = SetStretchBltMode(dc, HALFTONE);
        POINT origin;
        SetBrushOrgEx(dc, 0, 0, &origin);
        StretchBlt(dc, x, y, width, height, source.get(), 0, 0, info.bmWidth, info.bmHeight,
                   SRCCOPY);
        SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
        SetStretchBltMode(dc, mode);
    }
}

void Screen::build(UINT dpi, const display::DotGrid& grid) {
    m_skin.reset();
    m_surface.reset();
    m_looks.reset();
    m_dpi = dpi;
    m_dots = presentation::dotgeometry(static_cast<double>(dpi) / kBaseDpi);
    m_size = {scaled(presentation::kMainClient.width, dpi),
              scaled(presentation::kMainClient.height, dpi)};
    const RECT client{0, 0, m_size.cx, m_size.cy};

    {
        const WindowDc screen = windowdc(nullptr);
        m_skin.emplace(screen.get(), m_size.cx, m_size.cy);
        m_surface.emplace(screen.get(), m_size.cx, m_size.cy);
        m_looks.emplace(screen.get(), m_dots.size * static_cast<int>(kLooks.size()), m_dots.size);
    }
    HDC skin = m_skin->dc();
    HDC surface = m_surface->dc();

    // Each panel shows its image unscaled at 96 dpi from its top-left corner, clipped to the
    // panel; the button face shows where the image does not reach.
    fill(skin, client, GetSysColor(COLOR_BTNFACE));
    m_panels.clear();
    for (const presentation::Panel& p : presentation::kPanels) {
        const RECT place = scaledrect(p.place, dpi);
        m_panels.push_back(place);
        const SavedDc saved(skin);
        IntersectClipRect(skin, place.left, place.top, place.right, place.bottom);
        // The image's edges are scaled like the panel's, so that it meets the same pixels.
        HBITMAP image = m_images.get(p.image);
        const SIZE natural = imagesize(image, kBaseDpi);
        const RECT drawn = scaledrect({p.place.left, p.place.top, natural.cx, natural.cy}, dpi);
        drawimage(skin, image, drawn.left, drawn.top, drawn.right - drawn.left,
                  drawn.bottom - drawn.top);
    }

    // One finished dot of each look side by side, for a dot to be copied whole.
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        const int left = m_dots.size * static_cast<int>(i);
        const int ring = m_dots.ring();
        fill(m_looks->dc(), {left, 0, left + m_dots.size, m_dots.size},
             colourref(presentation::bordercolour(kLooks[i])));
        fill(m_looks->dc(), {left + ring, ring, left + ring + m_dots.centre, ring + m_dots.centre},
             colourref(presentation::kDotInterior));
    }

    BitBlt(surface, 0, 0, m_size.cx, m_size.cy, skin, 0, 0, SRCCOPY);
    for (int k = 0; k < display::kDotCount; ++k) drawdot(grid, k);
}

void Screen::drawdot(const display::DotGrid& grid, int index) {
    // Only the part of the dot inside the part of the opening where dots show is drawn.
    // Outside it the skin lies over the dots (the panels, or the button face where the opening
    // is larger than the 96-dpi screen scaled), and the surface keeps the skin there from the
    // build. Most dots lie wholly inside.
    const presentation::Rect square = m_dots.dot(index);
    const presentation::Rect part = presentation::intersection(square, m_dots.shown);
    if (part.width == 0 || part.height == 0) return;
    const int look = static_cast<int>(grid.look(index));
    BitBlt(m_surface->dc(), part.left, part.top, part.width, part.height, m_looks->dc(),
           m_dots.size * look + part.left - square.left, part.top - square.top, SRCCOPY);
}

RECT Screen::update(const display::DotGrid& grid, const display::DotGrid::ChangeSet& dots) {
    if (!m_surface) return {};
    for (int k = 0; k < display::kDotCount; ++k)
        if (dots.test(static_cast<std::size_t>(k))) drawdot(grid, k);
    return torect(m_dots.around(dots));
}

void Screen::paint(HDC dc, const RECT& area, POINT shift) const {
    if (!m_surface) return;
    BitBlt(dc, area.left + shift.x, area.top + shift.y, area.right - area.left,
           area.bottom - area.top, m_surface->dc(), area.left, area.top, SRCCOPY);
}

}  // namespace win32
