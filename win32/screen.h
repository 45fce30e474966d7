// The main window's picture at one DPI: the four skin panels over the dot screen, composed in
// a back buffer the size of the client area. The window's paint copies from it; a tick redraws
// only the dots that changed.
#pragma once

#include <windows.h>

#include <array>
#include <vector>

#include "display/dotgrid.h"
#include "presentation/layout.h"

namespace win32 {

// The images built into the program, loaded once.
class Images {
  public:
    Images();
    ~Images();
    Images(const Images&) = delete;
    Images& operator=(const Images&) = delete;

    HBITMAP get(presentation::Image image) const {
        return m_bitmaps[static_cast<std::size_t>(image)];
    }

  private:
    std::array<HBITMAP, 5> m_bitmaps{};
};

// Draws an image at (x, y) scaled to width x height, smoothly where it is scaled at all.
void drawimage(HDC dc, HBITMAP image, int x, int y, int width, int height);
// An image's size scaled from 96 dpi.
SIZE imagesize(HBITMAP image, UINT dpi);

class Screen {
  public:
    explicit Screen(const Images& images) : m_images(images) {}
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Lays out the skin at this DPI and composes every dot of the grid.
    void build(UINT dpi, const display::DotGrid& grid);
    // Recomposes the changed dots; gives their squares, for the window to repaint.
    std::vector<RECT> update(const display::DotGrid& grid, const display::DotGrid::ChangeSet& dots);
    // Copies the composed picture's area to the window.
    void paint(HDC dc, const RECT& area) const;

  private:
    void release();
    void drawdot(const display::DotGrid& grid, int index);

    const Images& m_images;
    UINT m_dpi = 0;
    SIZE m_size{};
    std::vector<RECT> m_panels;  // scaled, in painting order
    HDC m_skin = nullptr;        // button face and panels
    HBITMAP m_skinbitmap = nullptr;
    HGDIOBJ m_skinold = nullptr;
    HDC m_surface = nullptr;  // the skin with the dots beneath the panels
    HBITMAP m_surfacebitmap = nullptr;
    HGDIOBJ m_surfaceold = nullptr;
};

}  // namespace win32
