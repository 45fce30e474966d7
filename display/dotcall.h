// A picture is a fixed list of single-dot calls, applied in order.
#pragma once

#include <cstdint>
#include <span>

#include "display/dotgrid.h"

namespace display {

enum class Call : std::uint8_t {
    On,      // doton(a = column, b = row)
    Off,     // dotoff(a = column, b = row)
    OnSwap,  // dotonswap(a = row, b = column)
};

struct DotCall {
    Call call;
    std::uint8_t a;
    std::uint8_t b;
};

inline constexpr Call On = Call::On;
inline constexpr Call Off = Call::Off;
inline constexpr Call OnSwap = Call::OnSwap;

inline void draw(DotGrid& grid, std::span<const DotCall> picture) {
    for (const DotCall& c : picture) {
        switch (c.call) {
            case Call::On:
                grid.doton(c.a, c.b);
                break;
            case Call::Off:
                grid.dotoff(c.a, c.b);
                break;
            case Call::OnSwap:
                grid.dotonswap(c.a, c.b);
                break;
        }
    }
}

}  // namespace display
