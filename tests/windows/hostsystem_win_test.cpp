// The system's answers on Windows: the running program's folder, the user's data folder under
// %APPDATA% with the program's name, and the local clock to the millisecond.

#include <shlobj.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "hostsystem.h"

namespace {

TEST(HostSystem, TheApplicationFolderHoldsTheProgram) {
    const HostSystem system("Ondamar");
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    EXPECT_EQ(system.ApplicationFolder(), std::filesystem::path(self).parent_path());
    EXPECT_TRUE(std::filesystem::exists(system.ApplicationFolder() / "windows_test.exe"));
}

TEST(HostSystem, TheUserDataFolderIsTheProgramsUnderAppData) {
    const HostSystem system("Ondamar");
    PWSTR appData = nullptr;
    ASSERT_TRUE(SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &appData)));
    const std::filesystem::path expected = std::filesystem::path(appData) / L"Ondamar";
    ::CoTaskMemFree(appData);
    EXPECT_EQ(system.UserDataFolder(), expected);
}

TEST(HostSystem, TheTimeOfDayIsTheSecondsSinceMidnightOfTheLocalClock) {
    const HostSystem system("Ondamar");
    SYSTEMTIME before;
    ::GetLocalTime(&before);
    const float seconds = system.SecondsSinceMidnight();
    SYSTEMTIME after;
    ::GetLocalTime(&after);
    const auto at = [](const SYSTEMTIME& t) {
        return t.wHour * 3600.0 + t.wMinute * 60.0 + t.wSecond + t.wMilliseconds / 1000.0;
    };
    if (after.wHour < before.wHour) GTEST_SKIP() << "midnight passed during the test";
    // Single precision holds a time of day to a few milliseconds.
    EXPECT_GE(seconds, at(before) - 0.01);
    EXPECT_LE(seconds, at(after) + 0.01);
}

}  // namespace
