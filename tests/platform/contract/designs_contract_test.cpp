// Every window of the program stands on each toolkit as its design says: each control at its
// place, with its caption, shown or hidden and enabled or not, as designed. One loop over the
// designs, so no table of places is written out a second time.

#include <gtest/gtest.h>

#include "form1table.h"
#include "formmodel.h"
#include "frmabout.h"
#include "frmfame.h"
#include "frmsplash.h"
#include "toolkit.h"

namespace {

bool HasCaption(ControlKind kind) {
    switch (kind) {
        case ControlKind::label:
        case ControlKind::checkBox:
        case ControlKind::optionButton:
        case ControlKind::commandButton:
        case ControlKind::textBox:
        case ControlKind::frame:
            return true;
        default:
            return false;
    }
}

// Lines are drawn rather than placed; an image takes its picture's size; a fitted label may
// grow, which the contract's own test pins.
bool StandsAtItsDesignedPlace(const ControlDesign& control) {
    return control.kind != ControlKind::line && !control.fitText &&
           !(control.kind == ControlKind::image && !control.stretch);
}

class ProgramWindows : public testing::TestWithParam<WindowDesign (*)()> {};

TEST_P(ProgramWindows, StandAsDesigned) {
    const std::unique_ptr<Toolkit> toolkit = MakeToolkit();
    const WindowDesign design = GetParam()();
    WindowEvents events;
    const std::unique_ptr<Window> window =
        toolkit->Services().CreateWindow(design, events, nullptr);
    EXPECT_EQ(window->Title(), design.caption);
    for (const ControlDesign& control : design.controls) {
        if (control.kind == ControlKind::line) continue;
        SCOPED_TRACE(design.name + "." + ControlName(control.name, control.index));
        const ControlRef ref{control.name, control.index};
        if (StandsAtItsDesignedPlace(control)) {
            EXPECT_EQ(toolkit->Place(*window, ref), toolkit->Pixels(DesignedBox(control)));
        } else if (control.fitText) {
            const Box place = toolkit->Place(*window, ref);
            const Box designed = toolkit->Pixels(DesignedBox(control));
            EXPECT_EQ(place.top, designed.top);
            EXPECT_GE(place.width, designed.width);
        }
        if (HasCaption(control.kind)) {
            EXPECT_EQ(toolkit->CaptionShows(*window, ref), control.caption);
        }
        EXPECT_EQ(window->IsVisible(ref), control.visible);
        EXPECT_EQ(window->IsEnabled(ref), control.enabled);
        EXPECT_EQ(toolkit->EnabledOnScreen(*window, ref), control.enabled);
        if (control.kind == ControlKind::checkBox || control.kind == ControlKind::optionButton) {
            EXPECT_EQ(toolkit->ShowsChecked(*window, ref), control.value != 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramWindows,
                         testing::Values(&Form1Table, &frmSplashDesign, &frmAboutDesign,
                                         &frmFameDesign),
                         [](const testing::TestParamInfo<WindowDesign (*)()>& info) {
                             return info.param().name;
                         });

}  // namespace
