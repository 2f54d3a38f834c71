#pragma once
// The windows are laid out in twips, as their designs were drawn (see formgeometry.h): the
// layout keeps its proportions at whatever DPI the system runs. Pictures keep their physical
// size the same way.

#include "formgeometry.h"

// A picture's size in pixels at that DPI, from its pixels at 96: its physical size kept.
constexpr int PicturePixels(int pixelsAt96, int dpi) {
    constexpr int kTwipsPerPixelAt96 = kTwipsPerInch / 96;
    return TwipsEdge(pixelsAt96 * kTwipsPerPixelAt96, dpi);
}
