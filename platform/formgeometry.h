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
