// The file search over the real file system finds plain files only: a folder, a hidden file
// and a system file are not found, nor is a missing path; only the file's own attributes
// count, and a path in UTF-8 with letters beyond ASCII is found like any other. A text that
// holds a NUL names no file, not the file named by its part before the NUL.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "filesearch.h"
#include "tempfolder.h"
#include "wintest.h"

namespace fs = std::filesystem;

namespace {

fs::path MakeFile(const fs::path& file, DWORD attributes = 0) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "MZ";
    if (attributes != 0) {
        EXPECT_TRUE(::SetFileAttributesW(file.c_str(), attributes)) << file;
    }
    return file;
}

}  // namespace

TEST(WindowsFileSearch, FindsOnlyPlainFiles) {
    const TempFolder temp;
    const fs::path& root = temp.path();
    const fs::path hiddenFolder = root / "hidden folder";

    MakeFile(root / "MSINFO32.EXE");
    MakeFile(root / "read only.exe", FILE_ATTRIBUTE_READONLY);
    MakeFile(root / "hidden.exe", FILE_ATTRIBUTE_HIDDEN);
    MakeFile(root / "system.exe", FILE_ATTRIBUTE_SYSTEM);
    MakeFile(hiddenFolder / "tool.exe");
    ASSERT_TRUE(::SetFileAttributesW(hiddenFolder.c_str(), FILE_ATTRIBUTE_HIDDEN));
    MakeFile(root / u8"Información" / u8"herramienta.exe");
    fs::create_directories(root / "folder.exe");

    const struct {
        fs::path path;
        bool found;
    } cases[] = {
        {root / "MSINFO32.EXE", true},
        {root / "msinfo32.exe", true},  // the file system ignores case
        {root / "read only.exe", true},
        {hiddenFolder / "tool.exe", true},
        {root / u8"Información" / u8"herramienta.exe", true},
        {root / "hidden.exe", false},
        {root / "system.exe", false},
        {root / "folder.exe", false},
        {hiddenFolder, false},
        {root / "missing.exe", false},
        {root / "missing" / "MSINFO32.EXE", false},
        {fs::path(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemFileSearch().PlainFileExists(wintest::Utf8(c.path)), c.found) << c.path;
    }
    // A read-only file would outlive the folder's removal.
    ::SetFileAttributesW((root / "read only.exe").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsFileSearch, FindsNothingForAPathWithANulInside) {
    const TempFolder temp;
    const std::string file = wintest::Utf8(MakeFile(temp.path() / "MSINFO32.EXE"));
    ASSERT_TRUE(SystemFileSearch().PlainFileExists(file));
    EXPECT_FALSE(SystemFileSearch().PlainFileExists(file + std::string(1, '\0') + "x"));
    EXPECT_FALSE(SystemFileSearch().PlainFileExists(file + std::string(1, '\0')));
}
