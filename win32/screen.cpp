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
    m_dpi = dpi;
    m_size = {scaled(presentation::kMainClient.width, dpi),
              scaled(presentation::kMainClient.height, dpi)};
    const RECT client{0, 0, m_size.cx, m_size.cy};

    {
        const WindowDc screen = windowdc(nullptr);
        m_skin.emplace(screen.get(), m_size.cx, m_size.cy);
        m_surface.emplace(screen.get(), m_size.cx, m_size.cy);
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

    BitBlt(surface, 0, 0, m_size.cx, m_size.cy, skin, 0, 0, SRCCOPY);
    for (int k = 0; k < display::kDotCount; ++k) drawdot(grid, k);
}

void Screen::drawdot(const display::DotGrid& grid, int index) {
    RECT square = torect(dotsquare(index, m_dpi));
    HDC surface = m_surface->dc();
    fill(surface, square, colourref(presentation::bordercolour(grid.look(index))));
    const int ring = dotring(m_dpi);
    RECT inside{square.left + ring, square.top + ring, square.right - ring, square.bottom - ring};
    fill(surface, inside, colourref(presentation::kDotInterior));
    // The panels lie over the dots.
    for (const RECT& panel : m_panels) {
        RECT covered;
        if (IntersectRect(&covered, &square, &panel))
            BitBlt(surface, covered.left, covered.top, covered.right - covered.left,
                   covered.bottom - covered.top, m_skin->dc(), covered.left, covered.top, SRCCOPY);
    }
}

std::vector<RECT> Screen::update(const display::DotGrid& grid,
                                 const display::DotGrid::ChangeSet& dots) {
    std::vector<RECT> changed;
    if (!m_surface) return changed;
    for (int k = 0; k < display::kDotCount; ++k) {
        if (!dots.test(static_cast<std::size_t>(k))) continue;
        drawdot(grid, k);
        changed.push_back(torect(dotsquare(k, m_dpi)));
    }
    return changed;
}

void Screen::paint(HDC dc, const RECT& area) const {
    if (!m_surface) return;
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, m_surface->dc(),
           area.left, area.top, SRCCOPY);
}

}  // namespace win32
