// StartSysInfo starts the system-information tool named by the first registry value, or
// found in the folder the second one names, and otherwise shows its one notice; it never
// leaves a key open.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fakeregistry.h"
#include "sysinfo.h"
#include "tempfolder.h"

namespace {

namespace fs = std::filesystem;

// Runs StartSysInfo against a scripted registry, a file search that asks the disk and logs each
// path, and a program start that logs commands and gives a scripted answer. A test fills the
// registry, calls Run, then compares the keys tried, paths searched, commands started and notices
// shown. Because the search is real, the second folder has to be a real temporary one.
const std::string kMsinfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocation = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kUnavailable = "System Information Is Unavailable At This Time";

// The system's file search, counted.
class CountingFileSearch final : public FileSearch {
public:
    bool PlainFileExists(const std::string& path) override {
        // Logged before the disk is asked, so a search that finds nothing is counted too.
        searched.push_back(path);
        return SystemFileSearch().PlainFileExists(path);
    }
    std::vector<std::string> searched;
};

class RecordingStart final : public ProgramStart {
public:
    bool Start(const std::string& command) override {
        // Logged before the answer is worked out, so a failed start still appears in the list.
        started.push_back(command);
        return answer(command);
    }
    std::function<bool(const std::string&)> answer = [](const std::string&) { return true; };
    std::vector<std::string> started;
};

class StartSysInfoTest : public ::testing::Test {
protected:
    // Covers only the fixture's registry; a test that builds its own has to check it itself.
    void TearDown() override { EXPECT_TRUE(registry.AllClosed()); }

    // A folder as the second value names it, with the tool in it or not.
    std::string ToolFolder(bool withTool) const {
        // The temporary stream is destroyed at the end of the statement, so the file is closed
        // before anything searches for it.
        if (withTool) std::ofstream(folder_ / "MSINFO32.EXE") << "MZ";
        return folder_.string();
    }

    void Run() {
        StartSysInfo(registry, files, programs,
                     [this](const std::string& text) { notices.push_back(text); });
    }

    FakeRegistry registry;
    CountingFileSearch files;
    RecordingStart programs;
    std::vector<std::string> notices;
    const TempFolder temp_;
    // Bound from temp_, so it has to stay declared after it: members are initialised in
    // declaration order.
    const fs::path& folder_ = temp_.path();
};

}  // namespace

TEST_F(StartSysInfoTest, FirstValueIsStartedAsReadWithoutSearchOrSecondLookup) {
    registry.Set(kMsinfo, "PATH", Text("C:\\Program Files\\Common Files\\msinfo32.exe"));
    // A usable second location lies ready, so a needless fallback would show up in the keys tried
    // and the paths searched.
    registry.Set(kLocation, "MSINFO", Text(ToolFolder(true)));
    Run();
    EXPECT_EQ(programs.started,
              std::vector<std::string>{"C:\\Program Files\\Common Files\\msinfo32.exe"});
    EXPECT_TRUE(files.searched.empty());
    EXPECT_EQ(registry.tried, std::vector<std::string>{kMsinfo});
    EXPECT_TRUE(notices.empty());
}

TEST_F(StartSysInfoTest, FailedFirstLookupFallsBackToTheToolInTheSecondFolder) {
    const struct {
        const char* what;
        std::function<void(FakeRegistry&)> firstLookup;
    } cases[] = {
        {"no key", [](FakeRegistry&) {}},
        {"no value", [](FakeRegistry& r) { r.AddKey(kMsinfo); }},
        {"value longer than the buffer",
         [](FakeRegistry& r) { r.Set(kMsinfo, "PATH", Text(std::string(1024, 'x'))); }},
    };
    const std::string folder = ToolFolder(true);
    for (const auto& c : cases) {
        // This registry and the programs below hide the fixture's, so each case starts with empty
        // logs. The file search is still shared and piles up paths over the cases, so it is not
        // compared here.
        FakeRegistry registry;
        c.firstLookup(registry);
        registry.Set(kLocation, "MSINFO", Text(folder));
        RecordingStart programs;
        std::vector<std::string> shown;
        StartSysInfo(registry, files, programs,
                     [&shown](const std::string& text) { shown.push_back(text); });
        EXPECT_EQ(programs.started, std::vector<std::string>{folder + "\\MSINFO32.EXE"}) << c.what;
        EXPECT_EQ(registry.tried, (std::vector<std::string>{kMsinfo, kLocation})) << c.what;
        EXPECT_TRUE(shown.empty()) << c.what;
        EXPECT_TRUE(registry.AllClosed()) << c.what;
    }
}

TEST_F(StartSysInfoTest, SecondFolderWithoutTheToolShowsTheNotice) {
    registry.Set(kLocation, "MSINFO", Text(ToolFolder(false)));
    Run();
    // Joined by hand with a backslash, since the path operator would use the platform's own
    // separator.
    EXPECT_EQ(files.searched, std::vector<std::string>{folder_.string() + "\\MSINFO32.EXE"});
    EXPECT_TRUE(programs.started.empty());
    EXPECT_EQ(notices, std::vector<std::string>{kUnavailable});
}

TEST_F(StartSysInfoTest, FolderNamedLikeTheToolIsNotTheTool) {
    // The name exists but is a directory, so a test for mere existence would wrongly start it.
    fs::create_directory(folder_ / "MSINFO32.EXE");
    registry.Set(kLocation, "MSINFO", Text(folder_.string()));
    Run();
    EXPECT_TRUE(programs.started.empty());
    EXPECT_EQ(notices, std::vector<std::string>{kUnavailable});
}

TEST_F(StartSysInfoTest, BothLookupsFailingShowTheNotice) {
    registry.AddKey(kLocation);  // the second key without its value
    Run();
    EXPECT_EQ(registry.tried, (std::vector<std::string>{kMsinfo, kLocation}));
    EXPECT_TRUE(files.searched.empty());
    EXPECT_TRUE(programs.started.empty());
    EXPECT_EQ(notices, std::vector<std::string>{kUnavailable});
}

TEST_F(StartSysInfoTest, ValueOfSizeZeroEndsAtTheNoticeWithoutAnotherLookup) {
    // Present but without bytes, this value counts as found: unlike a missing one, it does not
    // lead on to the second key, although that one is usable.
    registry.Set(kMsinfo, "PATH", FakeValue{kRegSz, ""});
    registry.Set(kLocation, "MSINFO", Text(ToolFolder(true)));
    Run();
    EXPECT_EQ(registry.tried, std::vector<std::string>{kMsinfo});
    EXPECT_TRUE(programs.started.empty());
    EXPECT_EQ(notices, std::vector<std::string>{kUnavailable});
}

TEST_F(StartSysInfoTest, SecondValueOfSizeZeroShowsTheNotice) {
    registry.Set(kLocation, "MSINFO", FakeValue{kRegSz, ""});
    Run();
    EXPECT_TRUE(files.searched.empty());
    EXPECT_TRUE(programs.started.empty());
    EXPECT_EQ(notices, std::vector<std::string>{kUnavailable});
}

TEST_F(StartSysInfoTest, FirstValueOfAnotherTypeLeavesAnEmptyCommandThatCannotStart) {
    // The bytes of a value that is not text never reach the command; the lookup still counts as
    // done, so an empty command is started and the second key is not tried.
    registry.Set(kMsinfo, "PATH", FakeValue{3, Bytes({0x43, 0x3A, 0x5C})});
    registry.Set(kLocation, "MSINFO", Text(ToolFolder(true)));
    // The real start is asked, so the refusal of an empty command is the system's and not a
    // scripted one.
    programs.answer = [](const std::string& command) {
        return SystemProgramStart().Start(command);
    };
    Run();
    EXPECT_EQ(programs.started, std::vector<std::string>{""});
    EXPECT_EQ(registry.tried, std::vector<std::string>{kMsinfo});
    EXPECT_EQ(notices, std::vector<std::string>{kUnavailable});
}

TEST_F(StartSysInfoTest, ToolThatCannotStartShowsTheNotice) {
    registry.Set(kLocation, "MSINFO", Text(ToolFolder(true)));
    programs.answer = [](const std::string&) { return false; };
    Run();
    EXPECT_EQ(programs.started, std::vector<std::string>{folder_.string() + "\\MSINFO32.EXE"});
    EXPECT_EQ(notices, std::vector<std::string>{kUnavailable});
}

#ifndef _WIN32
TEST_F(StartSysInfoTest, OnASystemWithoutARegistryShowsTheNotice) {
    // The real classes are passed, so the fixture's fakes stay unused; on Windows this call could
    // reach a real registry and start a real program.
    StartSysInfo(SystemRegistry(), SystemFileSearch(), SystemProgramStart(),
                 [this](const std::string& text) { notices.push_back(text); });
    EXPECT_EQ(notices, std::vector<std::string>{kUnavailable});
}
#endif
