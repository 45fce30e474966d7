// The 96-dpi layout at another DPI, in whole pixels. Plain arithmetic, so that it can be
// checked without Windows.
#pragma once

#include "presentation/layout.h"

namespace win32 {

inline constexpr unsigned kBaseDpi = 96;

// Edges of a rectangle in pixels: right and bottom one past the last column and row.
struct Edges {
    int left;
    int top;
    int right;
    int bottom;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool operator==(const Edges&) const = default;
};

// A length or position of the layout at this DPI, rounded to the nearest pixel, halves away
// from zero (as MulDiv rounds).
constexpr int scaled(int length, unsigned dpi) {
    const long long n = static_cast<long long>(length) * dpi;
    const long long half = kBaseDpi / 2;
    return static_cast<int>(n >= 0 ? (n + half) / kBaseDpi : -((-n + half) / kBaseDpi));
}

// A rectangle of the layout: its edges are scaled, so that neighbours stay neighbours.
constexpr Edges scalededges(const presentation::Rect& r, unsigned dpi) {
    return {scaled(r.left, dpi), scaled(r.top, dpi), scaled(r.right(), dpi),
            scaled(r.bottom(), dpi)};
}

}  // namespace win32
