/*
 * Works out a window's outer box in screen pixels from its placement rule and measured frame, or
 * gives nothing when the system chooses.
 */
#include "windowplacement.h"

#include <algorithm>

namespace {

// The start that centres a length on a span, never before the span's start.
int Centred(int start, int span, int length) { return start + std::max(0, (span - length) / 2); }

}  // namespace

std::optional<Box> FrameOnScreen(WindowPlacement placement, const Box& workArea, const Box& screen,
                                 const FrameMetrics& frame, int fixedLeft, int fixedTop) {
    switch (placement) {
        case WindowPlacement::centreScreen:
            return Box{Centred(workArea.left, workArea.width, frame.width),
                       Centred(workArea.top, workArea.height, frame.height), frame.width,
                       frame.height};
        case WindowPlacement::fixedOnScreen:
            // The fixed point is the client area's corner, so the frame's own offset comes off:
            // fixedLeft 156 with clientLeft 3 on a screen starting at 0 gives 153.
            return Box{screen.left + fixedLeft - frame.clientLeft,
                       screen.top + fixedTop - frame.clientTop, frame.width, frame.height};
        case WindowPlacement::systemDefault:
            break;
    }
    return std::nullopt;
}
