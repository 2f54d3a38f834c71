// The splash as the startup routine shows it: modal, its version set at Load, and when its
// timer fires, a key is typed or it is closed, it closes and only then shows the main window,
// once, and never after the program's end; clicks on it change nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "designlookup.h"
#include "fakeservices.h"
#include "frmsplash.h"
#include "module1.h"
#include "runtime.h"
#include "version.h"

namespace {

const ControlDesign& Control(const WindowDesign& design, const std::string& name) {
    return DesignedControl(design, name);
}

class SplashTest : public testing::Test {
protected:
    // Runs the startup routine; whileOpen is what the clock and the user do while the splash
    // is up.
    void Start(const std::function<void(FakeWindow&)>& whileOpen) {
        services.whileModal = [&](FakeWindow& splash) {
            EXPECT_EQ(splash.Design().name, "frmSplash");
            EXPECT_TRUE(splash.WasShownModal());
            whileOpen(splash);
        };
        RunStartup(runtime, [this] {
            ++mainWindowShown;
            splashOpenAtHandOver = services.Find("frmSplash") != nullptr;
        });
    }

    FakeTimer& Timer1() { return *services.Timers().at(0); }

    FakeServices services;
    Runtime runtime{services};
    int mainWindowShown = 0;
    bool splashOpenAtHandOver = true;
};

TEST(SplashTable, AWindowWithoutTitleOrTaskBarCentredAndSeeingEveryKey) {
    const WindowDesign design = frmSplashDesign();
    EXPECT_EQ(design.caption, "");
    EXPECT_EQ(design.frame, WindowFrame::noTitle);
    EXPECT_FALSE(design.minButton || design.maxButton);
    EXPECT_FALSE(design.taskBar);
    EXPECT_EQ(design.placement, WindowPlacement::centreScreen);
    EXPECT_EQ(design.clientWidth, 7380);
    EXPECT_EQ(design.clientHeight, 4245);
    EXPECT_TRUE(design.keyPreview);
    // Readers need a name where the title bar has none.
    EXPECT_EQ(design.accessibleName, "Ondamar");

    const ControlDesign& frame = Control(design, "Frame1");
    EXPECT_EQ(frame.kind, ControlKind::frame);
    EXPECT_EQ(frame.caption, "");
    EXPECT_EQ(frame.accessibleName, "Presentación de Ondamar");
    const ControlDesign& logo = Control(design, "imgLogo");
    EXPECT_EQ(logo.container, "Frame1");
    EXPECT_TRUE(logo.stretch);
    EXPECT_FALSE(logo.picture.empty());
}

struct LabelRow {
    const char* name;
    const char* caption;
    int left;
    int top;
    double points;
    bool bold;
    TextAlignment alignment;
};

void PrintTo(const LabelRow& row, std::ostream* out) { *out << row.name; }

class SplashLabels : public testing::TestWithParam<LabelRow> {};

TEST_P(SplashLabels, StandInTheFrameInArialAndGrowToTheirText) {
    const LabelRow& row = GetParam();
    const WindowDesign design = frmSplashDesign();
    const ControlDesign& label = Control(design, row.name);
    EXPECT_EQ(label.kind, ControlKind::label);
    EXPECT_EQ(label.container, "Frame1");
    EXPECT_EQ(label.caption, row.caption);
    EXPECT_EQ(label.left, row.left);
    EXPECT_EQ(label.top, row.top);
    EXPECT_EQ(label.font.face, "Arial");
    EXPECT_DOUBLE_EQ(label.font.points, row.points);
    EXPECT_EQ(label.font.bold, row.bold);
    EXPECT_EQ(label.alignment, row.alignment);
    EXPECT_TRUE(label.fitText);
}

INSTANTIATE_TEST_SUITE_P(
    KeyRows, SplashLabels,
    testing::Values(
        LabelRow{"lblCompanyProduct", "Kelvarn™", 2355, 705, 18, true, TextAlignment::left},
        LabelRow{"lblProductName", "Ondamar", 2400, 1140, 27.75, true, TextAlignment::left},
        LabelRow{"lblPlatform", "Para Windows 95/98/NT/2000/XP", 3165, 2340, 12, true,
                 TextAlignment::right},
        LabelRow{"lblVersion", "Version ", 5910, 2700, 12, true, TextAlignment::right},
        LabelRow{"lblWarning", "", 150, 3660, 8.25, false, TextAlignment::left}),
    [](const testing::TestParamInfo<LabelRow>& info) { return std::string(info.param.name); });

TEST(SplashTable, TheLicenceAndCopyrightLinesAreFilledIn) {
    const WindowDesign design = frmSplashDesign();
    EXPECT_NE(Control(design, "lblLicenseTo").caption, "");
    EXPECT_EQ(Control(design, "lblLicenseTo").alignment, TextAlignment::right);
    EXPECT_NE(Control(design, "lblCopyright").caption, "");
}

TEST_F(SplashTest, LoadSetsTheVersionAndStartsTheTimer) {
    {
        const frmSplash notShown(runtime, [] {});
        ASSERT_EQ(services.Timers().size(), 1u);
        EXPECT_FALSE(Timer1().IsRunning());
    }
    Start([&](FakeWindow& splash) {
        EXPECT_EQ(splash.Loads(), 1);
        // The splash's own wording: no accent, and the revision too.
        EXPECT_EQ(splash.Caption({"lblVersion"}), "Version " + std::to_string(kVersionMajor) + "." +
                                                      std::to_string(kVersionMinor) + "." +
                                                      std::to_string(kVersionRevision));
        EXPECT_TRUE(Timer1().IsRunning());
        EXPECT_EQ(Timer1().Interval(), 1500);
        Timer1().Elapse();
    });
}

TEST_F(SplashTest, TheTimerClosesTheSplashThenShowsTheMainWindowOnce) {
    Start([&](FakeWindow& splash) {
        EXPECT_EQ(mainWindowShown, 0);
        Timer1().Elapse();
        EXPECT_EQ(mainWindowShown, 1);
        EXPECT_FALSE(splash.IsOpen());
        EXPECT_FALSE(Timer1().IsRunning());
        Timer1().Elapse();
    });
    EXPECT_EQ(mainWindowShown, 1);
    EXPECT_FALSE(splashOpenAtHandOver);
}

struct LeaveRow {
    const char* name;
    int key;  // 0: closed by the window system instead
};

void PrintTo(const LeaveRow& row, std::ostream* out) { *out << row.name; }

class SplashLeftEarly : public SplashTest, public testing::WithParamInterface<LeaveRow> {};

TEST_P(SplashLeftEarly, LeadsOnToTheMainWindowLikeTheTimer) {
    Start([&](FakeWindow& splash) {
        if (GetParam().key != 0) {
            EXPECT_TRUE(splash.UserKey(GetParam().key));
        } else {
            splash.UserClose();
        }
        EXPECT_FALSE(splash.IsOpen());
        EXPECT_FALSE(Timer1().IsRunning());
        EXPECT_FALSE(splash.UserKey('x'));
        Timer1().Elapse();
    });
    EXPECT_EQ(mainWindowShown, 1);
    EXPECT_FALSE(splashOpenAtHandOver);
}

INSTANTIATE_TEST_SUITE_P(KeysAndClose, SplashLeftEarly,
                         testing::Values(LeaveRow{"letter", 'a'}, LeaveRow{"Escape", 27},
                                         LeaveRow{"Enter", 13}, LeaveRow{"space", ' '},
                                         LeaveRow{"closed", 0}),
                         [](const testing::TestParamInfo<LeaveRow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SplashTest, ClicksChangeNothing) {
    Start([&](FakeWindow& splash) {
        for (const char* name : {"Frame1", "imgLogo", "lblProductName", "lblVersion"}) {
            EXPECT_TRUE(splash.UserClick(name)) << name;
        }
        EXPECT_EQ(mainWindowShown, 0);
        EXPECT_TRUE(splash.IsOpen());
        EXPECT_TRUE(Timer1().IsRunning());
        Timer1().Elapse();
    });
    EXPECT_EQ(mainWindowShown, 1);
}

TEST_F(SplashTest, AnEndWhileTheSplashIsUpShowsNoMainWindow) {
    Start([&](FakeWindow& splash) {
        runtime.EndProgram();
        EXPECT_FALSE(splash.IsOpen());
        Timer1().Elapse();
        splash.UserKey('a');
    });
    EXPECT_EQ(mainWindowShown, 0);
}

TEST_F(SplashTest, AKeyOnASplashShownAfterTheEndShowsNoMainWindow) {
    runtime.EndProgram();
    Start([&](FakeWindow& splash) {
        EXPECT_FALSE(Timer1().IsRunning());
        EXPECT_TRUE(splash.UserKey('a'));
        EXPECT_FALSE(splash.IsOpen());
    });
    EXPECT_EQ(mainWindowShown, 0);
}

}  // namespace
