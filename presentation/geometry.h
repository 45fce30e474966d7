// Plain rectangles and colours, in the pixels of a client area at 96 dpi.
#pragma once

#include <cstdint>

namespace presentation {

struct Rect {
    int left;
    int top;
    int width;
    int height;

    constexpr int right() const { return left + width; }   // one past the last column
    constexpr int bottom() const { return top + height; }  // one past the last row
    constexpr bool operator==(const Rect&) const = default;
};

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    constexpr bool operator==(const Colour&) const = default;
};

}  // namespace presentation
