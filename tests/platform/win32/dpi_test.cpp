// The main window on screens of 120 and 144 DPI: its pictures keep their size on the screen,
// drawn at their pixels at 96 DPI scaled to the DPI, so the title picture fills its box to the
// corners, the strip is as wide as its place and the about window's picture as large; the grids'
// cells stay one size and overlap their neighbours by one pixel, as at 96 DPI, so each keeps its
// light edges; the line along the left grid lies over its cells; the about window's rule keeps
// its two strokes touching.

#include <gtest/gtest.h>

#include "form1table.h"
#include "frmabout.h"
#include "twips.h"
#include "win32harness.h"

namespace {

using namespace win32test;

class DpiTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        window = services.CreateWindow(Form1Table(), events, nullptr);
        window->Show();
        Settle(services);
    }

    HWND Handle(std::string_view name, int index = -1) {
        return Real(window).ControlHandle({name, index});
    }

    // Whether a pixel shows anything but the colour, once the drawing has reached the screen.
    testing::AssertionResult ShowsOtherThan(HWND control, int x, int y, COLORREF colour) {
        PumpUntil(
            services, [&] { return ScreenPixel(control, x, y) != colour; },
            std::chrono::seconds(2));
        if (ScreenPixel(control, x, y) != colour) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "pixel " << x << "," << y << " is " << std::hex << colour;
    }

    Win32Services services{GetParam()};
    RecordedEvents events;
    std::unique_ptr<Window> window;
};

TEST_P(DpiTest, TheTitlePictureFillsItsBoxToTheCorners) {
    const HWND box = Handle("Picture1");
    RECT inside;
    ::GetClientRect(box, &inside);
    // Where the picture does not reach, the box shows its own grey.
    const COLORREF grey = ::GetSysColor(COLOR_BTNFACE);
    for (const POINT corner : {POINT{0, 0}, POINT{inside.right - 1, 0}, POINT{0, inside.bottom - 1},
                               POINT{inside.right - 1, inside.bottom - 1}}) {
        EXPECT_TRUE(ShowsOtherThan(box, corner.x, corner.y, grey))
            << "corner " << corner.x << "," << corner.y << " at " << GetParam() << " DPI";
    }
}

TEST_P(DpiTest, TheStripIsAsWideAndAsHighAsItsPlace) {
    const RECT strip = PlaceInParent(Handle("Image1"));
    const int dpi = GetParam();
    EXPECT_EQ(strip.left, 0);
    EXPECT_EQ(strip.right - strip.left, TwipsEdge(9555, dpi));
    EXPECT_EQ(strip.bottom - strip.top, TwipsEdge(7440 + 1545, dpi) - TwipsEdge(7440, dpi));
    // Its last column and row are the picture's, not the window's blue around it.
    EXPECT_TRUE(ShowsOtherThan(Handle("Image1"), strip.right - strip.left - 1,
                               strip.bottom - strip.top - 1, RGB(0, 0, 255)));
}

TEST_P(DpiTest, NeighbouringCellsAreOneSizeAndOverlapByOnePixel) {
    for (const char* grid : {"Label1", "Label2"}) {
        const RECT first = PlaceInParent(Handle(grid, 0));
        const LONG width = first.right - first.left;
        const LONG height = first.bottom - first.top;
        for (int i = 0; i < 100; ++i) {
            const RECT cell = PlaceInParent(Handle(grid, i));
            EXPECT_EQ(cell.right - cell.left, width) << grid << " " << i;
            EXPECT_EQ(cell.bottom - cell.top, height) << grid << " " << i;
            if (i % 10 < 9) {
                const RECT right = PlaceInParent(Handle(grid, i + 1));
                EXPECT_EQ(cell.right - right.left, 1) << grid << " " << i;
            }
            if (i < 90) {
                const RECT below = PlaceInParent(Handle(grid, i + 10));
                EXPECT_EQ(cell.bottom - below.top, 1) << grid << " " << i;
            }
        }
    }
}

// The about window's picture grows with the screen too: a point well inside it at 96 DPI lies
// as far in, in pixels of the DPI, and shows the picture there rather than the box's ground.
TEST_P(DpiTest, TheAboutPictureKeepsItsSize) {
    RecordedEvents aboutEvents;
    auto about = services.CreateWindow(frmAboutDesign(), aboutEvents, nullptr);
    about->Show();
    Settle(services);
    const HWND box = Real(about).ControlHandle({"picIcon", -1});
    const int inside = PicturePixels(30, GetParam());
    EXPECT_TRUE(ShowsOtherThan(box, inside, inside, ::GetSysColor(COLOR_BTNFACE)))
        << GetParam() << " DPI";
}

// The about window's etched rule at every DPI: the grey stroke's rows, then the white one's
// directly under them, as wide on the screen as their pixels at 96 DPI, with the window's ground
// above and below and no gap between.
TEST_P(DpiTest, TheAboutWindowsRuleIsTwoTouchingStrokes) {
    const int dpi = GetParam();
    const WindowDesign design = frmAboutDesign();
    RecordedEvents aboutEvents;
    auto about = services.CreateWindow(design, aboutEvents, nullptr);
    about->Show();
    Settle(services);
    const HWND client = Real(about).Handle();
    const ControlDesign* grey = nullptr;
    const ControlDesign* white = nullptr;
    for (const ControlDesign& control : design.controls) {
        if (control.name == "Line1") (control.index == 1 ? grey : white) = &control;
    }
    ASSERT_TRUE(grey && white);
    ASSERT_EQ(grey->top + 15 * grey->lineWidth, white->top) << "the strokes touch as designed";
    const int x = TwipsEdge(2000, dpi);
    const int greyTop = TwipsEdge(grey->top, dpi);
    const int whiteTop = TwipsEdge(white->top, dpi);
    const int whiteEnd = TwipsEdge(white->top + 15 * white->lineWidth, dpi);
    const COLORREF ground = ::GetSysColor(COLOR_BTNFACE);
    EXPECT_TRUE(Shows(services, client, x, greyTop - 1, ground)) << dpi << " DPI";
    for (int y = greyTop; y < whiteTop; ++y) {
        EXPECT_TRUE(Shows(services, client, x, y, RGB(128, 128, 128))) << y << " at " << dpi;
    }
    for (int y = whiteTop; y < whiteEnd; ++y) {
        EXPECT_TRUE(Shows(services, client, x, y, RGB(255, 255, 255))) << y << " at " << dpi;
    }
    EXPECT_TRUE(Shows(services, client, x, whiteEnd, ground)) << dpi << " DPI";
}

// The line along the left grid's edge comes after the cells in the design, and so lies over
// them, as in the Qt build.
TEST_P(DpiTest, TheLeftGridsEdgeLineLiesOverTheCells) {
    const HWND client = Real(window).Handle();
    const int dpi = GetParam();
    for (const int top : {3480 + 200, 5000, 7080 - 100}) {
        EXPECT_TRUE(Shows(services, client, TwipsEdge(360, dpi), TwipsEdge(top, dpi),
                          ::GetSysColor(COLOR_WINDOWTEXT)))
            << top << " at " << dpi << " DPI";
    }
}

INSTANTIATE_TEST_SUITE_P(AtHigherDpi, DpiTest, testing::Values(96, 120, 144));

}  // namespace
