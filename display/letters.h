// The greeting letters H and I, drawn row first through dotonswap.
#pragma once

#include "display/dotcall.h"

namespace display {

// makeH: the two legs row by row, then the crossbar column by column (row, column).
inline constexpr DotCall kLetterH[] = {
    {OnSwap, 0, 2},   {OnSwap, 0, 3},   {OnSwap, 0, 4},   {OnSwap, 0, 10},  {OnSwap, 0, 11},
    {OnSwap, 0, 12},  {OnSwap, 1, 2},   {OnSwap, 1, 3},   {OnSwap, 1, 4},   {OnSwap, 1, 10},
    {OnSwap, 1, 11},  {OnSwap, 1, 12},  {OnSwap, 2, 2},   {OnSwap, 2, 3},   {OnSwap, 2, 4},
    {OnSwap, 2, 10},  {OnSwap, 2, 11},  {OnSwap, 2, 12},  {OnSwap, 3, 2},   {OnSwap, 3, 3},
    {OnSwap, 3, 4},   {OnSwap, 3, 10},  {OnSwap, 3, 11},  {OnSwap, 3, 12},  {OnSwap, 4, 2},
    {OnSwap, 4, 3},   {OnSwap, 4, 4},   {OnSwap, 4, 10},  {OnSwap, 4, 11},  {OnSwap, 4, 12},
    {OnSwap, 5, 2},   {OnSwap, 5, 3},   {OnSwap, 5, 4},   {OnSwap, 5, 10},  {OnSwap, 5, 11},
    {OnSwap, 5, 12},  {OnSwap, 6, 2},   {OnSwap, 6, 3},   {OnSwap, 6, 4},   {OnSwap, 6, 10},
    {OnSwap, 6, 11},  {OnSwap, 6, 12},  {OnSwap, 7, 2},   {OnSwap, 7, 3},   {OnSwap, 7, 4},
    {OnSwap, 7, 10},  {OnSwap, 7, 11},  {OnSwap, 7, 12},  {OnSwap, 8, 2},   {OnSwap, 8, 3},
    {OnSwap, 8, 4},   {OnSwap, 8, 10},  {OnSwap, 8, 11},  {OnSwap, 8, 12},  {OnSwap, 9, 2},
    {OnSwap, 9, 3},   {OnSwap, 9, 4},   {OnSwap, 9, 10},  {OnSwap, 9, 11},  {OnSwap, 9, 12},
    {OnSwap, 10, 2},  {OnSwap, 10, 3},  {OnSwap, 10, 4},  {OnSwap, 10, 10}, {OnSwap, 10, 11},
    {OnSwap, 10, 12}, {OnSwap, 11, 2},  {OnSwap, 11, 3},  {OnSwap, 11, 4},  {OnSwap, 11, 10},
    {OnSwap, 11, 11}, {OnSwap, 11, 12}, {OnSwap, 12, 2},  {OnSwap, 12, 3},  {OnSwap, 12, 4},
    {OnSwap, 12, 10}, {OnSwap, 12, 11}, {OnSwap, 12, 12}, {OnSwap, 13, 2},  {OnSwap, 13, 3},
    {OnSwap, 13, 4},  {OnSwap, 13, 10}, {OnSwap, 13, 11}, {OnSwap, 13, 12}, {OnSwap, 14, 2},
    {OnSwap, 14, 3},  {OnSwap, 14, 4},  {OnSwap, 14, 10}, {OnSwap, 14, 11}, {OnSwap, 14, 12},
    {OnSwap, 7, 5},   {OnSwap, 8, 5},   {OnSwap, 7, 6},   {OnSwap, 8, 6},   {OnSwap, 7, 7},
    {OnSwap, 8, 7},   {OnSwap, 7, 8},   {OnSwap, 8, 8},   {OnSwap, 7, 9},   {OnSwap, 8, 9},
};

// makeI: the stem from the top down, then both bars column by column (row, column).
inline constexpr DotCall kLetterI[] = {
    {OnSwap, 2, 7},  {OnSwap, 2, 8},  {OnSwap, 3, 7},   {OnSwap, 3, 8},   {OnSwap, 4, 7},
    {OnSwap, 4, 8},  {OnSwap, 5, 7},  {OnSwap, 5, 8},   {OnSwap, 6, 7},   {OnSwap, 6, 8},
    {OnSwap, 7, 7},  {OnSwap, 7, 8},  {OnSwap, 8, 7},   {OnSwap, 8, 8},   {OnSwap, 9, 7},
    {OnSwap, 9, 8},  {OnSwap, 10, 7}, {OnSwap, 10, 8},  {OnSwap, 11, 7},  {OnSwap, 11, 8},
    {OnSwap, 0, 5},  {OnSwap, 1, 5},  {OnSwap, 12, 5},  {OnSwap, 13, 5},  {OnSwap, 0, 6},
    {OnSwap, 1, 6},  {OnSwap, 12, 6}, {OnSwap, 13, 6},  {OnSwap, 0, 7},   {OnSwap, 1, 7},
    {OnSwap, 12, 7}, {OnSwap, 13, 7}, {OnSwap, 0, 8},   {OnSwap, 1, 8},   {OnSwap, 12, 8},
    {OnSwap, 13, 8}, {OnSwap, 0, 9},  {OnSwap, 1, 9},   {OnSwap, 12, 9},  {OnSwap, 13, 9},
    {OnSwap, 0, 10}, {OnSwap, 1, 10}, {OnSwap, 12, 10}, {OnSwap, 13, 10},
};

}  // namespace display
