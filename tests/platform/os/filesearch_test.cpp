// The file search finds only plain files: not folders, not hidden files, not missing paths,
// and it reads "\" as a separator, as the paths it gets come from the Windows registry.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "filesearch.h"
#include "tempfolder.h"

#ifndef _WIN32

TEST(PosixFileSearch, FindsOnlyPlainFiles) {
    const TempFolder folder;
    std::filesystem::create_directories(folder.path() / "sub folder");
    std::ofstream(folder.path() / "MSINFO32.EXE") << "x";
    std::ofstream(folder.path() / ".hidden") << "x";
    std::ofstream(folder.path() / "sub folder" / "tool.exe") << "x";

    const struct {
        std::string relative;
        bool found;
    } cases[] = {
        {"/MSINFO32.EXE", true},
        {"\\MSINFO32.EXE", true},
        {"\\sub folder\\tool.exe", true},
        {"/sub folder", false},
        {"", false},
        {"/.hidden", false},
        {"/missing.exe", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemFileSearch().PlainFileExists(folder.path().string() + c.relative), c.found)
            << c.relative;
    }
}

#endif
