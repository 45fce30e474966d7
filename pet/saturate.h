// Field arithmetic that never leaves the field's width: sums saturate at the limits, and a real
// number stored into a field is rounded to the nearest integer (halves to even) and clamped.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace pet {

template <class Field>
constexpr Field clamptofield(std::int64_t v) {
    static_assert(std::is_integral_v<Field> && sizeof(Field) <= 4);
    constexpr auto lo = static_cast<std::int64_t>(std::numeric_limits<Field>::min());
    constexpr auto hi = static_cast<std::int64_t>(std::numeric_limits<Field>::max());
    return static_cast<Field>(v < lo ? lo : (v > hi ? hi : v));
}

// field + n, saturating.
template <class Field>
constexpr void add(Field& field, std::int64_t n) {
    field = clamptofield<Field>(static_cast<std::int64_t>(field) + n);
}

// Nearest integer of the field's width, halves to the even neighbour (the default rounding
// mode), saturating at the limits. NaN gives 0.
template <class Field>
Field nearest(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::nearbyint(v);
    constexpr auto lo = static_cast<double>(std::numeric_limits<Field>::min());
    constexpr auto hi = static_cast<double>(std::numeric_limits<Field>::max());
    if (r <= lo) return std::numeric_limits<Field>::min();
    if (r >= hi) return std::numeric_limits<Field>::max();
    return static_cast<Field>(r);
}

}  // namespace pet
