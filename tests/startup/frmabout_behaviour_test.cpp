// The about window: owned and off the task bar at its fixed place, its version set at Load,
// OK (also Enter and Escape) closing it, its system-information button starting the tool or
// showing the one notice while the window stays open, and one window at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "designlookup.h"
#include "fakeregistry.h"
#include "fakeservices.h"
#include "frmabout.h"
#include "modeless.h"
#include "programinfo.h"
#include "runtime.h"

namespace {

const ControlDesign& Control(const WindowDesign& design, const std::string& name, int index = -1) {
    return DesignedControl(design, name, index);
}

class NoFiles final : public FileSearch {
public:
    bool PlainFileExists(const std::string& path) override {
        searched.push_back(path);
        return false;
    }
    std::vector<std::string> searched;
};

class RecordingStart final : public ProgramStart {
public:
    bool Start(const std::string& command) override {
        started.push_back(command);
        return true;
    }
    std::vector<std::string> started;
};

class AboutTest : public testing::Test {
protected:
    FakeWindow& Open() {
        ShowModeless(about, [this] {
            return std::make_unique<frmAbout>(runtime, owner.get(),
                                              SysInfoSeams{registry, files, programs});
        });
        return services.Get("frmAbout");
    }

    FakeServices services;
    Runtime runtime{services};
    WindowEvents ownerEvents;
    std::unique_ptr<Window> owner = services.CreateWindow(WindowDesign{}, ownerEvents, nullptr);
    FakeRegistry registry;
    NoFiles files;
    RecordingStart programs;
    std::unique_ptr<frmAbout> about;
};

TEST(AboutTable, AnOwnedDialogAtItsFixedPlaceWithOkAsDefaultAndCancel) {
    const WindowDesign design = frmAboutDesign();
    EXPECT_EQ(design.caption, "Acerca del autor");
    EXPECT_EQ(design.frame, WindowFrame::fixedDialog);
    EXPECT_FALSE(design.minButton || design.maxButton);
    EXPECT_FALSE(design.taskBar);
    EXPECT_EQ(design.placement, WindowPlacement::fixedOnScreen);
    EXPECT_EQ(design.left, 2340);
    EXPECT_EQ(design.top, 1935);

    const ControlDesign& ok = Control(design, "cmdOK");
    const ControlDesign& sysInfo = Control(design, "cmdSysInfo");
    EXPECT_EQ(ok.caption, "OK");
    EXPECT_TRUE(ok.isDefault);
    EXPECT_TRUE(ok.isCancel);
    EXPECT_FALSE(sysInfo.isDefault || sysInfo.isCancel);
    EXPECT_EQ(sysInfo.caption, "&System Info...");
    // OK first in the tab order, so it has the focus when the window opens.
    for (const ControlDesign& control : design.controls) {
        if (&control != &ok && control.tabIndex >= 0) {
            EXPECT_LT(ok.tabIndex, control.tabIndex) << control.name;
        }
    }
    EXPECT_GE(ok.tabIndex, 0);
    EXPECT_EQ(ok.accessibleName, "Aceptar");
    EXPECT_EQ(sysInfo.accessibleName, "Información del sistema");
    EXPECT_EQ(Control(design, "lblDescription").caption,
              "Muchas gracias por usar este programa. Para más información, ayuda, trucos y "
              "más visite " +
                  MakerWebAddress() + ".");
}

TEST(AboutTable, TheEtchedRuleIsAGreyLineWithAWiderWhiteOneBelowAndRight) {
    const WindowDesign design = frmAboutDesign();
    const ControlDesign& grey = Control(design, "Line1", 1);
    const ControlDesign& white = Control(design, "Line1", 0);
    EXPECT_EQ(grey.kind, ControlKind::line);
    EXPECT_EQ(white.kind, ControlKind::line);
    EXPECT_EQ(grey.text, Colour::Of(128, 128, 128));
    EXPECT_EQ(white.text, Colour::Of(255, 255, 255));
    EXPECT_EQ(grey.lineWidth, 1);
    EXPECT_EQ(white.lineWidth, 2);
    EXPECT_EQ(grey.left + grey.width, 5654);
    EXPECT_EQ(white.left + white.width, 5654);
    EXPECT_EQ(white.left - grey.left, 15);
    EXPECT_EQ(white.top - grey.top, 15);
    EXPECT_EQ(grey.height, 0);
    EXPECT_EQ(white.height, 0);
}

TEST_F(AboutTest, LoadSetsTheVersionAndTheWindowBelongsToItsOwner) {
    EXPECT_EQ(Control(frmAboutDesign(), "lblVersion").caption, "");
    FakeWindow& window = Open();
    EXPECT_EQ(window.Loads(), 1);
    EXPECT_EQ(window.Caption({"lblVersion"}), "Versión 1.8");
    EXPECT_EQ(window.Owner(), owner.get());
}

TEST_F(AboutTest, OkClosesTheWindowWithoutANotice) {
    FakeWindow& window = Open();
    ASSERT_TRUE(window.UserClick("cmdOK"));
    EXPECT_FALSE(about->IsOpen());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(AboutTest, SystemInformationWithoutTheToolShowsTheOneNoticeEachTimeAndStaysOpen) {
    FakeWindow& window = Open();
    for (int use = 1; use <= 2; ++use) {
        ASSERT_TRUE(window.UserClick("cmdSysInfo"));
        ASSERT_EQ(services.messages.size(), static_cast<std::size_t>(use));
        const FakeServices::ShownMessage& notice = services.messages.back();
        EXPECT_EQ(notice.owner, &window);
        EXPECT_EQ(notice.request.text, "System Information Is Unavailable At This Time");
        EXPECT_EQ(notice.request.title, "Ondamar");
        EXPECT_EQ(notice.request.kind, MessageBoxKind::ok);
        EXPECT_TRUE(window.IsOpen());
    }
    EXPECT_TRUE(programs.started.empty());
    EXPECT_TRUE(registry.AllClosed());
}

TEST_F(AboutTest, SystemInformationStartsTheToolTheRegistryNames) {
    registry.Set("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                 Text("C:\\Archivos\\msinfo32.exe"));
    FakeWindow& window = Open();
    ASSERT_TRUE(window.UserClick("cmdSysInfo"));
    EXPECT_EQ(programs.started, std::vector<std::string>{"C:\\Archivos\\msinfo32.exe"});
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(window.IsOpen());
}

TEST_F(AboutTest, ShowingItWhileOpenOnlyBringsItForwardAndAfterACloseLoadsItAnew) {
    FakeWindow& first = Open();
    first.SetCaption({"lblVersion"}, "changed");
    FakeWindow& again = Open();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(first.Loads(), 1);
    EXPECT_EQ(first.BroughtToFront(), 1);
    EXPECT_EQ(first.Caption({"lblVersion"}), "changed");

    ASSERT_TRUE(first.UserClick("cmdOK"));
    FakeWindow& reopened = Open();
    EXPECT_EQ(reopened.Loads(), 1);
    EXPECT_EQ(reopened.Caption({"lblVersion"}), "Versión 1.8");
}

}  // namespace
