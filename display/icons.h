// The status icons as fixed lists of dot calls, in drawing order.
#pragma once

#include "display/dotcall.h"

namespace display {

// sick: bottom-right corner.
inline constexpr DotCall kSick[] = {
    {On, 9, 12},  {On, 9, 13},  {On, 10, 10}, {On, 10, 11}, {On, 10, 12}, {On, 10, 14},
    {On, 11, 9},  {On, 11, 10}, {On, 11, 12}, {On, 11, 13}, {On, 11, 14}, {On, 12, 10},
    {On, 12, 11}, {On, 12, 12}, {On, 12, 14}, {On, 13, 10}, {On, 13, 11}, {On, 13, 12},
    {On, 13, 13}, {On, 13, 14}, {On, 14, 12}, {On, 14, 13},
};

// poop: a heap in the bottom-right corner with two wavy lines.
inline constexpr DotCall kPoop[] = {
    {On, 10, 7},  {On, 10, 8},  {On, 10, 14}, {On, 11, 6},  {On, 11, 9},  {On, 11, 10},
    {On, 11, 13}, {On, 11, 14}, {On, 12, 12}, {On, 12, 13}, {On, 12, 14}, {On, 13, 6},
    {On, 13, 8},  {On, 13, 9},  {On, 13, 12}, {On, 13, 13}, {On, 13, 14}, {On, 14, 5},
    {On, 14, 7},  {On, 14, 10}, {On, 14, 11}, {On, 14, 12}, {On, 14, 13}, {On, 14, 14},
};

// hungryon: a small H in the top-right corner.
inline constexpr DotCall kHungryOn[] = {
    {On, 14, 0}, {On, 14, 1}, {On, 14, 2}, {On, 13, 1}, {On, 12, 0}, {On, 12, 1}, {On, 12, 2},
};

// hungryoff: the same dots switched off, same order.
inline constexpr DotCall kHungryOff[] = {
    {Off, 14, 0}, {Off, 14, 1}, {Off, 14, 2}, {Off, 13, 1},
    {Off, 12, 0}, {Off, 12, 1}, {Off, 12, 2},
};

// exclaimon: an exclamation mark two dots wide.
inline constexpr DotCall kExclaimOn[] = {
    {On, 12, 0}, {On, 12, 1}, {On, 12, 2}, {On, 12, 4},
    {On, 13, 0}, {On, 13, 1}, {On, 13, 2}, {On, 13, 4},
};

// exclaimoff: the same dots switched off, same order.
inline constexpr DotCall kExclaimOff[] = {
    {Off, 12, 0}, {Off, 12, 1}, {Off, 12, 2}, {Off, 12, 4},
    {Off, 13, 0}, {Off, 13, 1}, {Off, 13, 2}, {Off, 13, 4},
};

// addcross: upright in column 12, crossbar in row 1.
inline constexpr DotCall kCross[] = {
    {On, 12, 0}, {On, 12, 1}, {On, 13, 1}, {On, 11, 1}, {On, 12, 2}, {On, 12, 3},
};

}  // namespace display
