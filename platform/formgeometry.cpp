/*
 * Pure integer arithmetic on rectangles, with no state kept: one function grows a designed place
 * around the text measured for it, the other turns a line's two ends into a strip.
 */
#include "formgeometry.h"

#include <algorithm>
#include <cstdlib>

Box FitToText(const Box& designed, TextAlignment alignment, int neededWidth, int neededHeight) {
    Box place = designed;
    if (neededWidth > designed.width) {
        const int growth = neededWidth - designed.width;
        switch (alignment) {
            case TextAlignment::right:
                place.left -= growth;
                break;
            case TextAlignment::centre:
                // Halving drops the remainder: a growth of 31 moves the left edge 15 and the right
                // edge 16.
                place.left -= growth / 2;
                break;
            case TextAlignment::left:
                break;
        }
        place.width = neededWidth;
    }
    place.height = std::max(designed.height, neededHeight);
    return place;
}

Box LineStrip(int x1, int y1, int x2, int y2, int thickness) {
    // x from 10 to 14 covers 5 columns.
    Box strip{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
    const int wide = std::max(thickness, 1);
    if (strip.height == 1) {
        strip.height = wide;
    } else if (strip.width == 1) {
        strip.width = wide;
    }
    return strip;
}
