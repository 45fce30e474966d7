// The pet's pictures as fixed lists of dot calls, in drawing order.
#pragma once

#include "display/dotcall.h"

namespace display {

// tuvikleft: side view, head to the left; column by column, rows top down.
inline constexpr DotCall kTuvikLeft[] = {
    {On, 0, 4},   {On, 1, 2},   {On, 1, 3},   {On, 1, 4},   {On, 2, 4},   {On, 2, 6},   {On, 3, 2},
    {On, 3, 3},   {On, 3, 4},   {On, 3, 5},   {On, 3, 7},   {On, 3, 8},   {On, 4, 5},   {On, 4, 6},
    {On, 4, 7},   {On, 4, 8},   {On, 4, 9},   {On, 4, 13},  {On, 5, 4},   {On, 5, 5},   {On, 5, 7},
    {On, 5, 8},   {On, 5, 9},   {On, 5, 10},  {On, 5, 11},  {On, 5, 12},  {On, 6, 2},   {On, 6, 3},
    {On, 6, 4},   {On, 6, 6},   {On, 6, 7},   {On, 6, 8},   {On, 6, 9},   {On, 6, 13},  {On, 7, 3},
    {On, 7, 4},   {On, 7, 6},   {On, 7, 7},   {On, 7, 8},   {On, 7, 9},   {On, 7, 10},  {On, 7, 11},
    {On, 7, 12},  {On, 7, 13},  {On, 8, 3},   {On, 8, 4},   {On, 8, 6},   {On, 8, 7},   {On, 8, 8},
    {On, 8, 9},   {On, 9, 6},   {On, 9, 7},   {On, 9, 8},   {On, 9, 9},   {On, 10, 6},  {On, 10, 7},
    {On, 10, 8},  {On, 10, 9},  {On, 10, 10}, {On, 10, 11}, {On, 10, 12}, {On, 10, 13}, {On, 11, 6},
    {On, 11, 7},  {On, 11, 8},  {On, 11, 9},  {On, 12, 6},  {On, 12, 7},  {On, 12, 8},  {On, 12, 9},
    {On, 12, 10}, {On, 12, 11}, {On, 13, 11}, {On, 13, 12}, {On, 13, 13},
};

// movetuvikleft: turns the side view into the second leg pose.
inline constexpr DotCall kMoveTuvikLeft[] = {
    {On, 5, 13},   {Off, 6, 13}, {Off, 7, 13},  {On, 8, 12},   {On, 8, 13},
    {On, 9, 13},   {On, 9, 12},  {On, 9, 11},   {Off, 10, 11}, {Off, 10, 12},
    {Off, 10, 13}, {On, 12, 13}, {Off, 12, 11},
};

// tuvikfront: front view in columns 0..8, leaving room for an icon.
inline constexpr DotCall kTuvikFront[] = {
    {On, 0, 0},  {On, 0, 1},  {On, 1, 1},  {On, 1, 2},  {On, 1, 4},  {On, 2, 1},  {On, 2, 2},
    {On, 2, 3},  {On, 2, 5},  {On, 2, 8},  {On, 2, 9},  {On, 2, 10}, {On, 2, 11}, {On, 2, 12},
    {On, 2, 13}, {On, 2, 14}, {On, 3, 0},  {On, 3, 1},  {On, 3, 3},  {On, 3, 4},  {On, 3, 5},
    {On, 3, 6},  {On, 3, 7},  {On, 3, 8},  {On, 3, 9},  {On, 3, 10}, {On, 3, 11}, {On, 4, 3},
    {On, 4, 4},  {On, 4, 5},  {On, 4, 6},  {On, 4, 7},  {On, 4, 8},  {On, 4, 9},  {On, 4, 10},
    {On, 4, 11}, {On, 5, 0},  {On, 5, 1},  {On, 5, 2},  {On, 5, 3},  {On, 5, 5},  {On, 5, 8},
    {On, 5, 9},  {On, 5, 10}, {On, 5, 11}, {On, 5, 12}, {On, 5, 13}, {On, 5, 14}, {On, 6, 1},
    {On, 6, 2},  {On, 6, 4},  {On, 6, 8},  {On, 6, 9},  {On, 6, 10}, {On, 6, 11}, {On, 6, 13},
    {On, 6, 14}, {On, 7, 1},  {On, 7, 6},  {On, 7, 7},  {On, 7, 8},  {On, 7, 9},  {On, 7, 10},
    {On, 7, 11}, {On, 7, 12}, {On, 8, 0},  {On, 8, 1},  {On, 8, 8},  {On, 8, 9},  {On, 8, 10},
    {On, 8, 11}, {On, 8, 12}, {On, 8, 13}, {On, 8, 14},
};

// tuviksleep: asleep with two Z marks (drawn on a cleared grid).
inline constexpr DotCall kTuvikSleep[] = {
    {On, 0, 14}, {On, 1, 12}, {On, 1, 14}, {On, 2, 1},  {On, 2, 4},  {On, 2, 11}, {On, 2, 13},
    {On, 3, 1},  {On, 3, 3},  {On, 3, 4},  {On, 3, 9},  {On, 3, 10}, {On, 3, 11}, {On, 3, 12},
    {On, 3, 13}, {On, 4, 1},  {On, 4, 2},  {On, 4, 4},  {On, 4, 6},  {On, 4, 7},  {On, 4, 8},
    {On, 4, 9},  {On, 4, 10}, {On, 4, 11}, {On, 4, 13}, {On, 5, 9},  {On, 5, 10}, {On, 5, 11},
    {On, 5, 12}, {On, 5, 14}, {On, 6, 0},  {On, 6, 2},  {On, 6, 3},  {On, 6, 6},  {On, 6, 7},
    {On, 6, 8},  {On, 6, 9},  {On, 6, 10}, {On, 6, 11}, {On, 6, 14}, {On, 7, 0},  {On, 7, 1},
    {On, 7, 3},  {On, 7, 9},  {On, 7, 10}, {On, 7, 11}, {On, 8, 0},  {On, 8, 3},  {On, 8, 6},
    {On, 8, 7},  {On, 8, 8},  {On, 8, 9},  {On, 8, 10}, {On, 8, 11}, {On, 9, 8},  {On, 9, 9},
    {On, 9, 10}, {On, 9, 11}, {On, 10, 6}, {On, 10, 7},
};

// animatez: the two Z marks off, the right one first.
inline constexpr DotCall kAnimateZ[] = {
    {Off, 6, 0}, {Off, 7, 0}, {Off, 8, 0}, {Off, 7, 1}, {Off, 6, 2}, {Off, 6, 3},
    {Off, 7, 3}, {Off, 8, 3}, {Off, 2, 1}, {Off, 3, 1}, {Off, 4, 1}, {Off, 4, 2},
    {Off, 3, 3}, {Off, 2, 4}, {Off, 3, 4}, {Off, 4, 4},
};

}  // namespace display
