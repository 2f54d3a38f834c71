#pragma once
// Where a control stands, in whatever unit the caller measures in (twips in the designs,
// pixels on screen): a label grown to fit its text, and the strip a line covers. The toolkit
// measures the text; the rule of where the label then stands is this one.

#include "windowdesign.h"

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
};

// The control's designed place, in twips inside its container.
inline Box DesignedBox(const ControlDesign& control) {
    return {control.left, control.top, control.width, control.height};
}

// The screen's dots per inch across and down: 96 where a toolkit lays out in logical pixels.
struct Dpi {
    int x = 96;
    int y = 96;
    bool operator==(const Dpi&) const = default;
};

// The designs are drawn in twips, 1440 to the inch: 15 to the pixel at 96 DPI.
inline constexpr int kTwipsPerInch = 1440;

// A size rounded to the nearest pixel, halves away from zero.
constexpr int TwipsToPixels(int twips, int dpi) {
    const long long scaled = static_cast<long long>(twips) * dpi;
    const long long half = kTwipsPerInch / 2;
    return static_cast<int>((scaled >= 0 ? scaled + half : scaled - half) / kTwipsPerInch);
}

// An edge of a place, from its twips: halves go to the top-left, so that places that overlap
// by 15 twips overlap by one pixel at 96, 120 and 144 DPI alike, and places of one size stay
// one size wherever they stand. A place runs from the edge of its left to that of its right.
constexpr int TwipsEdge(int twips, int dpi) {
    // The ceiling of (twips × dpi − 720) / 1440, in integers.
    const long long doubled = 2LL * twips * dpi - kTwipsPerInch;
    const long long step = 2LL * kTwipsPerInch;
    const long long shifted = doubled + step - 1;
    return static_cast<int>(shifted >= 0 ? shifted / step : -((-shifted + step - 1) / step));
}

// A place in twips as pixels at that DPI, each edge rounded on its own.
constexpr Box PixelBox(const Box& twips, Dpi dpi) {
    const int left = TwipsEdge(twips.left, dpi.x);
    const int top = TwipsEdge(twips.top, dpi.y);
    return {left, top, TwipsEdge(twips.left + twips.width, dpi.x) - left,
            TwipsEdge(twips.top + twips.height, dpi.y) - top};
}

// A label whose text needs more room than its designed place grows, always from the designed
// place, so that it shrinks back when its text does: a left-aligned one to the right, a
// right-aligned one to the left, a centred one both ways about its centre, and downwards when
// it needs more height. It never gets smaller than designed.
Box FitToText(const Box& designed, TextAlignment alignment, int neededWidth, int neededHeight);

// A line from (x1, y1) to (x2, y2) in pixels, both ends included, as a form's line draws it: so
// the main window's line from the top of its grid to the bottom row of the last cells runs the
// grid's whole height. A line thicker than a pixel grows down from one along the width and
// right from one along the height; one along neither axis covers its bounding box.
Box LineStrip(int x1, int y1, int x2, int y2, int thickness);
