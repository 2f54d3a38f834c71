// StartSysInfo end to end over the real registry, file search and program start: the program
// that the first value names is started, else MSINFO32.EXE in the folder that the second one
// names; every other way ends at the one notice.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sysinfo.h"
#include "tempfolder.h"
#include "wintest.h"

namespace fs = std::filesystem;

namespace {

const std::wstring kMsinfo = L"HKLM\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::wstring kLocation = L"HKLM\\SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kUnavailable = "System Information Is Unavailable At This Time";

// The system's program start, with a record of what it was asked to start.
class RecordingStart final : public ProgramStart {
public:
    // Recorded before the attempt, so a start that fails is listed too, even one with an empty
    // command.
    bool Start(const std::string& command) override {
        started.push_back(command);
        return SystemProgramStart().Start(command);
    }
    std::vector<std::string> started;
};

class StartSysInfoWin : public ::testing::Test {
protected:
    // Also cleared beforehand, so that values already on the machine cannot decide a test.
    void SetUp() override { DeleteKeys(); }
    void TearDown() override { DeleteKeys(); }

    static void DeleteKeys() {
        // The exit code is ignored because reg.exe fails on a key that is not there, which is the
        // usual case before a test.
        for (const std::wstring& key : {kMsinfo, kLocation}) wintest::Reg({L"delete", key, L"/f"});
    }

    // reg.exe creates the key when it is missing, and /f overwrites a value without asking. A
    // failed assertion leaves only this helper, so the calling test goes on.
    static void SetValue(const std::wstring& key, const wchar_t* name, const wchar_t* type,
                         const fs::path& data) {
        ASSERT_EQ(
            wintest::Reg({L"add", key, L"/v", name, L"/t", type, L"/d", data.native(), L"/f"}), 0);
    }

    void Run() {
        StartSysInfo(SystemRegistry(), SystemFileSearch(), programs,
                     [this](const std::string& text) { notices.push_back(text); });
    }

    TempFolder temp;
    RecordingStart programs;
    std::vector<std::string> notices;
};

}  // namespace

TEST_F(StartSysInfoWin, FirstValueNamesTheProgramThatStarts) {
    const fs::path tool = wintest::PlaceMarker(temp.path() / "Common Files" / "msinfo32.exe");
    const fs::path folder = temp.path() / "tools";
    // A second usable tool, so the list of started programs shows that the first value wins while
    // both are present.
    wintest::PlaceMarker(folder / "MSINFO32.EXE");
    SetValue(kMsinfo, L"PATH", L"REG_SZ", tool);
    SetValue(kLocation, L"MSINFO", L"REG_SZ", folder);
    Run();
    EXPECT_EQ(programs.started, std::vector<std::string>{wintest::Utf8(tool)});
    // The list shows only what was asked for; the mark shows that this copy really ran, and in a
    // normal window.
    EXPECT_EQ(wintest::WaitForMark(tool), std::to_string(SW_SHOWNORMAL));
    EXPECT_TRUE(notices.empty());
}

TEST_F(StartSysInfoWin, WithoutTheFirstValueTheToolInTheSecondFolderStarts) {
    const fs::path folder = temp.path() / "Shared Tools";
    const fs::path tool = wintest::PlaceMarker(folder / "MSINFO32.EXE");
    SetValue(kLocation, L"MSINFO", L"REG_SZ", folder);
    Run();
    EXPECT_EQ(programs.started, std::vector<std::string>{wintest::Utf8(tool)});
    EXPECT_EQ(wintest::WaitForMark(tool), std::to_string(SW_SHOWNORMAL));
    EXPECT_TRUE(notices.empty());
}

TEST_F(StartSysInfoWin, EveryFailureEndsAtTheNotice) {
    const fs::path empty = temp.path() / "empty";
    fs::create_directories(empty);
    const fs::path nothing = temp.path() / "missing.exe";
    // The started column tells apart failures that look the same to the user: {} means no start
    // was tried, {""} that one was tried with an empty text. The REG_EXPAND_SZ row gives {""}
    // because reading such a value succeeds but leaves the text as it was, so the path stored in
    // it never reaches the start.
    const struct {
        const char* what;
        std::wstring key;
        const wchar_t* name;
        const wchar_t* type;
        fs::path data;
        std::vector<std::string> started;
    } cases[] = {
        {"no values at all", L"", nullptr, nullptr, {}, {}},
        {"a second folder without the tool", kLocation, L"MSINFO", L"REG_SZ", empty, {}},
        {"a first value of another type", kMsinfo, L"PATH", L"REG_EXPAND_SZ", nothing, {""}},
        {"a first value that names nothing",
         kMsinfo,
         L"PATH",
         L"REG_SZ",
         nothing,
         {wintest::Utf8(nothing)}},
    };
    for (const auto& c : cases) {
        // SetUp runs once for the whole test, so each row must remove the values of the row before
        // it.
        DeleteKeys();
        // A null name marks the row that writes no value.
        if (c.name != nullptr) SetValue(c.key, c.name, c.type, c.data);
        programs.started.clear();
        notices.clear();
        Run();
        EXPECT_EQ(programs.started, c.started) << c.what;
        // Comparing the whole list also catches a notice shown twice.
        EXPECT_EQ(notices, std::vector<std::string>{kUnavailable}) << c.what;
    }
}
