// The system's answers on POSIX: the running program's folder as the system names it, the
// user's data folder by the XDG rule (a relative XDG_DATA_HOME is invalid and ignored), and the
// local clock.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "hostsystem.h"

namespace fs = std::filesystem;

namespace {

TEST(HostSystem, TheApplicationFolderHoldsTheRunningProgram) {
    const fs::path folder = HostSystem("Ondamar").ApplicationFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_TRUE(fs::is_regular_file(folder / "platform_os_test")) << folder;
}

// Deeper than the system's path limit, the system cannot name the program's file; the name
// it was started by still finds its folder.
TEST(HostSystem, TheProgramFolderComesFromTheLinkElseFromTheStartingName) {
    const struct {
        const char* label;
        fs::path link, started, current, expected;
    } cases[] = {
        {"the link", "/opt/juegos/ondamar", "./ondamar", "/home/ana", "/opt/juegos"},
        {"a long path: started here", "", "./ondamar", "/muy/hondo", "/muy/hondo"},
        {"started from a folder below", "", "bin/../juegos/ondamar", "/muy/hondo",
         "/muy/hondo/juegos"},
        {"started by its full name", "", "/muy/hondo/ondamar", "", "/muy/hondo"},
        {"nothing known", "", "", "/home/ana", ""},
        {"no current folder", "", "./ondamar", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgramFolderOf(c.link, c.started, c.current), c.expected) << c.label;
    }
}

struct DataHomeCase {
    const char* label;
    const char* xdgDataHome;  // null: unset
    const char* home;
    fs::path expected;
};

TEST(HostSystem, TheDataHomeFollowsTheXdgRule) {
    const std::vector<DataHomeCase> cases = {
        {"absolute", "/data/home", "/home/ana", "/data/home"},
        {"unset", nullptr, "/home/ana", "/home/ana/.local/share"},
        {"empty", "", "/home/ana", "/home/ana/.local/share"},
        {"relative", "datos", "/home/ana", "/home/ana/.local/share"},
        {"relative with a dot", "./datos", "/home/ana", "/home/ana/.local/share"},
        {"relative, no home", "datos", nullptr, ""},
        {"a relative home", nullptr, "ana", ""},
    };
    for (const DataHomeCase& c : cases) {
        EXPECT_EQ(XdgDataHome(c.xdgDataHome, c.home), c.expected) << c.label;
    }
}

TEST(HostSystem, TheUserDataFolderIsTheProgramsUnderTheDataHome) {
    const fs::path folder = HostSystem("Ondamar").UserDataFolder();
    EXPECT_EQ(folder, XdgDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")) / "Ondamar");
}

TEST(HostSystem, TheTimeOfDayKeepsItsFraction) {
    const auto local = [] {
        const auto now = std::chrono::system_clock::now();
        const std::time_t whole = std::chrono::system_clock::to_time_t(now);
        std::tm t{};
        localtime_r(&whole, &t);
        const double fraction =
            std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(whole))
                .count();
        return t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec + fraction;
    };
    const double before = local();
    const float seconds = HostSystem("Ondamar").SecondsSinceMidnight();
    const double after = local();
    if (after < before) GTEST_SKIP() << "midnight passed during the test";
    // Single precision keeps about a hundredth of a second late in the day.
    EXPECT_GE(seconds, before - 0.01);
    EXPECT_LE(seconds, after + 0.01);
}

}  // namespace
