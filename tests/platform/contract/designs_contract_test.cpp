// Every window of the program stands on each toolkit as its design says: each control at its
// place (a line from end to end), with its caption, colours and font, shown or hidden and
// enabled or not, as designed, and the window where its design opens it on the screen. One loop
// over the designs, so no table of places or looks is written out a second time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "fontstandins.h"
#include "formmodel.h"
#include "program.h"
#include "toolkit.h"

// Boxes print as a place, not as bytes.
void PrintTo(const Box& box, std::ostream* out) {
    *out << box.left << "," << box.top << " " << box.width << "x" << box.height;
}
// A window's design prints as its name.
void PrintTo(const WindowDesign& design, std::ostream* out) { *out << design.name; }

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

// A line covers its first and its last pixel, each where the toolkit puts that end's twips,
// and reaches its width across: the about window's rule meets the edge of its window, and the
// main window's line runs the whole height of the grid beside it.
void ExpectLineFromEndToEnd(Toolkit& toolkit, Window& window, const ControlDesign& line) {
    const Box from = toolkit.Pixels({line.left, line.top, 0, 0});
    const Box to = toolkit.Pixels({line.left + line.width, line.top + line.height, 0, 0});
    // Its width across, in pixels at 96 DPI, as wide on the screen as that many 15 twips.
    const int wide = std::max(line.lineWidth, 1) * 15;
    const Box across = toolkit.Pixels({line.left, line.top, wide, wide});
    const int firstX = std::min(from.left, to.left);
    const int firstY = std::min(from.top, to.top);
    const int lastX = std::max(from.left, to.left) + (line.width == 0 ? across.width - 1 : 0);
    const int lastY = std::max(from.top, to.top) + (line.height == 0 ? across.height - 1 : 0);
    EXPECT_EQ(toolkit.Place(window, {line.name, line.index}),
              (Box{firstX, firstY, lastX - firstX + 1, lastY - firstY + 1}));
}

bool HasText(ControlKind kind) {
    return kind != ControlKind::line && kind != ControlKind::image &&
           kind != ControlKind::pictureBox && kind != ControlKind::listBox;
}

// The colours a control is drawn in: its designed ones, a system colour in the user's scheme.
// A control that names none keeps its kind's own, which the toolkit's own tests pin.
void ExpectDesignedColours(Toolkit& toolkit, Window& window, const ControlDesign& control) {
    const ControlRef ref{control.name, control.index};
    const auto rgb = [&toolkit](const Colour& colour) {
        return colour.system ? toolkit.SystemColourShows(*colour.system) : colour.rgb;
    };
    const auto print = [](const Rgb& c) {
        return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
    };
    // A line is drawn in its text colour, and a picture box shows no text of its own.
    if (control.text && (HasText(control.kind) || control.kind == ControlKind::line)) {
        EXPECT_EQ(print(toolkit.ForeColourShows(window, ref)), print(rgb(*control.text)))
            << "text colour";
    }
    if (control.back && control.kind != ControlKind::line && control.kind != ControlKind::image) {
        EXPECT_EQ(print(toolkit.BackColourShows(window, ref)), print(rgb(*control.back)))
            << "back colour";
    }
}

// The font it is drawn in: its own where it names a face, else the window's where that names
// one, in the face itself where the system holds it, else in its stand-in.
void ExpectDesignedFont(Toolkit& toolkit, Window& window, const WindowDesign& design,
                        const ControlDesign& control) {
    const bool own = !control.font.face.empty();
    if (!own && (design.font.face.empty() || control.font.points > 0)) return;
    const FontDesign wanted = own ? control.font : design.font;
    const FontShown shown = toolkit.FontShows(window, {control.name, control.index});
    EXPECT_EQ(shown.face, ChooseFace(wanted.face, [&toolkit](std::string_view face) {
                  return toolkit.FaceInstalled(face);
              }));
    // As near as the pixels of a character's height come at the screen's DPI.
    EXPECT_NEAR(shown.points, wanted.points, 0.5);
    EXPECT_EQ(shown.bold, wanted.bold);
    EXPECT_EQ(shown.italic, wanted.italic);
}

// Each program window, made on this binary's toolkit.
class ProgramWindows : public testing::TestWithParam<WindowDesign> {
protected:
    const std::unique_ptr<Toolkit> toolkit = MakeToolkit();
    const WindowDesign design = GetParam();
    WindowEvents events;
    const std::unique_ptr<Window> window =
        toolkit->Services().CreateWindow(design, events, nullptr);
};

TEST_P(ProgramWindows, StandAsDesigned) {
    EXPECT_EQ(window->Title(), design.caption);
    for (const ControlDesign& control : design.controls) {
        SCOPED_TRACE(design.name + "." + ControlName(control.name, control.index));
        const ControlRef ref{control.name, control.index};
        ExpectDesignedColours(*toolkit, *window, control);
        if (control.kind == ControlKind::line) {
            ExpectLineFromEndToEnd(*toolkit, *window, control);
            continue;
        }
        if (HasText(control.kind)) ExpectDesignedFont(*toolkit, *window, design, control);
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

// Centred on the work area, or with the client area's corner at its designed point from the
// screen's corner; where the system places a window, on the screen at least.
TEST_P(ProgramWindows, OpenWhereTheirDesignPlacesThem) {
    toolkit->ShowActive(*window);
    const Box frame = toolkit->FrameShows(*window);
    const Box work = toolkit->WorkAreaShows();
    const Box screen = toolkit->ScreenShows();
    switch (design.placement) {
        case WindowPlacement::centreScreen: {
            const int leftGap = frame.left - work.left;
            const int rightGap = work.left + work.width - (frame.left + frame.width);
            const int topGap = frame.top - work.top;
            const int bottomGap = work.top + work.height - (frame.top + frame.height);
            EXPECT_LE(std::abs(leftGap - rightGap), 1) << leftGap << " and " << rightGap;
            EXPECT_LE(std::abs(topGap - bottomGap), 1) << topGap << " and " << bottomGap;
            break;
        }
        case WindowPlacement::fixedOnScreen: {
            const Box corner = toolkit->Pixels({design.left, design.top, 0, 0});
            const Box client = toolkit->ClientShows(*window);
            EXPECT_EQ(client.left, screen.left + corner.left);
            EXPECT_EQ(client.top, screen.top + corner.top);
            break;
        }
        case WindowPlacement::systemDefault:
            EXPECT_LT(frame.left, screen.left + screen.width);
            EXPECT_LT(frame.top, screen.top + screen.height);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramWindows, testing::ValuesIn(ProgramDesigns()),
                         [](const testing::TestParamInfo<WindowDesign>& info) {
                             return info.param.name;
                         });

}  // namespace
