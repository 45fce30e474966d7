// How the owner-drawn buttons and the windows' frames look, the same in every front end: the
// bevel and its colours, where the caption and the focus frame go, the text colour, and the
// kind of frame of each window. Sizes are at 96 dpi.
#pragma once

#include "presentation/geometry.h"

namespace presentation {

// Text of labels and button captions.
inline constexpr Colour kTextColour{0, 0, 0};

// A face button (the keys, the care buttons): its face colour, a bevel one pixel wide, light
// on the top and left edges and dark on the bottom and right (the other way round while held
// down, the caption then nudged one pixel right and down).
inline constexpr int kBevelWidth = 1;

// The bevel's colours: the face two fifths of the way to white, and to black.
constexpr Colour bevellight(Colour face) {
    auto up = [](int v) { return static_cast<std::uint8_t>(v + (255 - v) * 2 / 5); };
    return {up(face.red), up(face.green), up(face.blue)};
}
constexpr Colour beveldark(Colour face) {
    auto down = [](int v) { return static_cast<std::uint8_t>(v * 2 / 5); };
    return {down(face.red), down(face.green), down(face.blue)};
}

// The caption is centred in the face, kept this far inside the bevel (it is cut there, and it
// wraps at spaces onto centred lines to fit); a picture stands this far beside it.
inline constexpr int kCaptionMargin = 2;
inline constexpr int kPictureGap = 1;
// Where the caption may reach: this far from every edge of the button.
inline constexpr int kCaptionInset = kBevelWidth + kCaptionMargin;

// While a care button has the keyboard focus, a dotted frame this far inside its edges: every
// other pixel of the frame's ring, from its top-left corner, in the focus colour. It lies
// between the bevel and the caption, so that it never crosses a letter.
inline constexpr int kFocusInset = 2;
inline constexpr Colour kFocusColour{0, 0, 0};
static_assert(kFocusInset >= kBevelWidth && kFocusInset < kCaptionInset,
              "the focus frame lies inside the bevel and clear of the caption");

// Whether a pixel of the focus frame's ring, counted from its top-left corner, is drawn.
constexpr bool focusdot(int x, int y) {
    return (x + y) % 2 == 0;
}

// Calls dot(x, y) for every drawn pixel of a w × h focus frame's ring, counted from its top-left
// corner.
template <class Dot>
constexpr void focusframe(int w, int h, Dot&& dot) {
    auto at = [&](int x, int y) {
        if (focusdot(x, y)) dot(x, y);
    };
    for (int x = 0; x < w; ++x) {
        at(x, 0);
        at(x, h - 1);
    }
    for (int y = 1; y < h - 1; ++y) {
        at(0, y);
        at(w - 1, y);
    }
}

// The frames of the three windows.
enum class Frame {
    Tool,       // thin border, small title bar, no title-bar controls, not resizable
    Resizable,  // title bar, system menu, minimise, maximise and close boxes, resizable
    Fixed,      // single-line border, title bar, system menu and close box only
};
inline constexpr Frame kMainFrame = Frame::Tool;
inline constexpr Frame kStatisticsFrame = Frame::Resizable;
inline constexpr Frame kOptionsFrame = Frame::Fixed;

}  // namespace presentation
