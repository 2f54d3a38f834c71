// Every window's controls stack the same way in both builds: where two overlap, the later in
// the design lies above. The Qt build stacks them in the design's order alone; the Win32 build
// must keep the controls that take the focus above the rest, in their tab order, since its Tab
// walks the stacking. The two agree as long as no control that takes the focus overlaps another
// control on the same surface, which this pins for every window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formmodel.h"
#include "program.h"

namespace {

bool Overlap(const ControlDesign& a, const ControlDesign& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(Stacking, NoControlThatTakesTheFocusOverlapsAnotherOnItsSurface) {
    for (const WindowDesign& window : ProgramDesigns()) {
        const std::vector<ControlDesign>& controls = window.controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].tabIndex < 0) continue;
            for (std::size_t j = 0; j < controls.size(); ++j) {
                if (i == j || controls[j].container != controls[i].container) continue;
                EXPECT_FALSE(Overlap(controls[i], controls[j]))
                    << window.name << ": " << ControlName(controls[i].name, controls[i].index)
                    << " and " << ControlName(controls[j].name, controls[j].index);
            }
        }
    }
}

}  // namespace
