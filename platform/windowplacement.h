#pragma once
// Where a window opens on the screen, by its design: centred on the work area, its client
// area's corner at a fixed point, or where the system puts a new window. Each toolkit reads the
// screen and its window's frame and moves the window; the rule of where is this one.

#include <optional>

#include "formgeometry.h"
#include "windowdesign.h"

// A window's outer size and where its client area starts inside that, in pixels.
struct FrameMetrics {
    int width = 0;
    int height = 0;
    int clientLeft = 0;
    int clientTop = 0;
};

// The frame's place on the screen, in pixels; none where the system chooses. The work area is
// the screen less its task bars; fixedLeft and fixedTop put the client area's corner that far
// from the screen's corner. A centred window larger than the work area keeps its title bar and
// its left edge on it.
std::optional<Box> FrameOnScreen(WindowPlacement placement, const Box& workArea, const Box& screen,
                                 const FrameMetrics& frame, int fixedLeft, int fixedTop);
