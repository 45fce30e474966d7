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
        m_bitmaps[i] =
            static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ids[i]),
                                            IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

Images::~Images() {
    for (HBITMAP b : m_bitmaps)
        if (b) DeleteObject(b);
}

SIZE imagesize(HBITMAP image, UINT dpi) {
    BITMAP info{};
    if (!image || !GetObjectW(image, sizeof info, &info)) return {0, 0};
    return {scaled(info.bmWidth, dpi), scaled(info.bmHeight, dpi)};
}

void drawimage(HDC dc, HBITMAP image, int x, int y, int width, int height) {
    BITMAP info{};
    if (!image || !GetObjectW(image, sizeof info, &info)) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, image);
    if (width == info.bmWidth && height == info.bmHeight) {
        BitBlt(dc, x, y, width, height, source, 0, 0, SRCCOPY);
    } else {
        const int mode = SetStretchBltMode(dc, HALFTONE);
        POINT origin;
        SetBrushOrgEx(dc, 0, 0, &origin);
        StretchBlt(dc, x, y, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
        SetStretchBltMode(dc, mode);
    }
    SelectObject(source, old);
    DeleteDC(source);
}

Screen::~Screen() {
    release();
}

void Screen::release() {
    if (m_skin) {
        SelectObject(m_skin, m_skinold);
        DeleteDC(m_skin);
        DeleteObject(m_skinbitmap);
        m_skin = nullptr;
    }
    if (m_surface) {
        SelectObject(m_surface, m_surfaceold);
        DeleteDC(m_surface);
        DeleteObject(m_surfacebitmap);
        m_surface = nullptr;
    }
}

void Screen::build(UINT dpi, const display::DotGrid& grid) {
    release();
    m_dpi = dpi;
    m_size = {scaled(presentation::kMainClient.width, dpi),
              scaled(presentation::kMainClient.height, dpi)};
    const RECT client{0, 0, m_size.cx, m_size.cy};

    HDC screen = GetDC(nullptr);
    m_skin = CreateCompatibleDC(screen);
    m_skinbitmap = CreateCompatibleBitmap(screen, m_size.cx, m_size.cy);
    m_skinold = SelectObject(m_skin, m_skinbitmap);
    m_surface = CreateCompatibleDC(screen);
    m_surfacebitmap = CreateCompatibleBitmap(screen, m_size.cx, m_size.cy);
    m_surfaceold = SelectObject(m_surface, m_surfacebitmap);
    ReleaseDC(nullptr, screen);

    // Each panel shows its image unscaled at 96 dpi from its top-left corner, clipped to the
    // panel; the button face shows where the image does not reach.
    fill(m_skin, client, GetSysColor(COLOR_BTNFACE));
    m_panels.clear();
    for (const presentation::Panel& p : presentation::kPanels) {
        const RECT place = scaledrect(p.place, dpi);
        m_panels.push_back(place);
        const int saved = SaveDC(m_skin);
        IntersectClipRect(m_skin, place.left, place.top, place.right, place.bottom);
        // The image's edges are scaled like the panel's, so that it meets the same pixels.
        HBITMAP image = m_images.get(p.image);
        const SIZE natural = imagesize(image, kBaseDpi);
        const RECT drawn = scaledrect({p.place.left, p.place.top, natural.cx, natural.cy}, dpi);
        drawimage(m_skin, image, drawn.left, drawn.top, drawn.right - drawn.left,
                  drawn.bottom - drawn.top);
        RestoreDC(m_skin, saved);
    }

    BitBlt(m_surface, 0, 0, m_size.cx, m_size.cy, m_skin, 0, 0, SRCCOPY);
    for (int k = 0; k < display::kDotCount; ++k) drawdot(grid, k);
}

void Screen::drawdot(const display::DotGrid& grid, int index) {
    RECT square = torect(dotsquare(index, m_dpi));
    fill(m_surface, square, colourref(presentation::bordercolour(grid.look(index))));
    const int ring = dotring(m_dpi);
    RECT inside{square.left + ring, square.top + ring, square.right - ring, square.bottom - ring};
    fill(m_surface, inside, colourref(presentation::kDotInterior));
    // The panels lie over the dots.
    for (const RECT& panel : m_panels) {
        RECT covered;
        if (IntersectRect(&covered, &square, &panel))
            BitBlt(m_surface, covered.left, covered.top, covered.right - covered.left,
                   covered.bottom - covered.top, m_skin, covered.left, covered.top, SRCCOPY);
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
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, m_surface,
           area.left, area.top, SRCCOPY);
}

}  // namespace win32
