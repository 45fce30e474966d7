// The main window's picture at one DPI: the four skin panels over the dot screen, composed in
// a back buffer the size of the client area. The window's paint copies from it; a tick redraws
// only the dots that changed.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

#include "display/dotgrid.h"
#include "owners.h"
#include "presentation/dotgeometry.h"
#include "presentation/layout.h"

namespace win32 {

// The images built into the program, loaded once.
class Images {
  public:
    Images();

    HBITMAP get(presentation::Image image) const {
        return m_bitmaps[static_cast<std::size_t>(image)].get();
    }

  private:
    std::array<Bitmap, 5> m_bitmaps;
};

// Draws an image at (x, y) scaled to width x height, smoothly where it is scaled at all.
void drawimage(HDC dc, HBITMAP image, int x, int y, int width, int height);
// An image's size scaled from 96 dpi.
SIZE imagesize(HBITMAP image, UINT dpi);

class Screen {
  public:
    explicit Screen(const Images& images) : m_images(images) {}

    // Lays out the skin at this DPI and composes every dot of the grid.
    void build(UINT dpi, const display::DotGrid& grid);
    // Recomposes the changed dots; gives the one rectangle around those that show, for the
    // window to repaint (empty when none shows).
    RECT update(const display::DotGrid& grid, const display::DotGrid::ChangeSet& dots);
    // Copies the composed picture's area (client pixels) to a DC of the window, or of a child
    // window whose origin lies `shift` from the picture's.
    void paint(HDC dc, const RECT& area, POINT shift = {0, 0}) const;
    // The dot screen in pixels at the DPI of the last build.
    const presentation::DotGeometry& dots() const { return m_dots; }

  private:
    void drawdot(const display::DotGrid& grid, int index);

    const Images& m_images;
    UINT m_dpi = 0;
    SIZE m_size{};
    presentation::DotGeometry m_dots;
    std::vector<RECT> m_panels;       // scaled, in painting order
    std::optional<Canvas> m_skin;     // button face and panels
    std::optional<Canvas> m_surface;  // the skin with the dots beneath the panels
    std::optional<Canvas> m_looks;    // one finished dot of each look, by its value, in a row
};

}  // namespace win32
