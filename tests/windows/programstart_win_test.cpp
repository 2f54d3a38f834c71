// The program start runs the very file that the whole command text names, with no parsing
// and no search: blanks, shell characters and letters beyond ASCII are part of the path; the
// program is asked for a normal window; a text that names no program fails, and so does one
// with a NUL inside, which would otherwise start the program named before the NUL.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "programstart.h"
#include "tempfolder.h"
#include "wintest.h"

namespace fs = std::filesystem;

TEST(WindowsProgramStart, StartsTheFileTheWholeTextNames) {
    const TempFolder temp;
    // Read as a command line, the first path would start this decoy instead.
    const fs::path decoy = wintest::PlaceMarker(temp.path() / "a.exe");
    const fs::path programs[] = {
        temp.path() / "a b" / "to ol.exe",
        temp.path() / "x & y ^ %PATH% (1) ;,=" / "marker.exe",
        temp.path() / u8"Información" / u8"herramienta.exe",
    };
    for (const fs::path& program : programs) {
        wintest::PlaceMarker(program);
        EXPECT_TRUE(SystemProgramStart().Start(wintest::Utf8(program))) << program;
    }
    for (const fs::path& program : programs) {
        EXPECT_EQ(wintest::WaitForMark(program), std::to_string(SW_SHOWNORMAL)) << program;
    }
    EXPECT_FALSE(fs::exists(wintest::MarkOf(decoy)));
}

TEST(WindowsProgramStart, FailsForATextThatNamesNoProgram) {
    const TempFolder temp;
    std::ofstream(temp.path() / "notes.txt") << "not a program";
    fs::create_directories(temp.path() / "folder.exe");
    const std::string program = wintest::Utf8(wintest::PlaceMarker(temp.path() / "tool.exe"));
    const std::string commands[] = {
        "",
        program + std::string(1, '\0') + " /x",
        wintest::Utf8(temp.path() / "missing.exe"),
        wintest::Utf8(temp.path() / "notes.txt"),
        wintest::Utf8(temp.path() / "folder.exe"),
        "reg.exe",  // in the system folder, but a path is never searched for
    };
    for (const std::string& command : commands) {
        EXPECT_FALSE(SystemProgramStart().Start(command)) << command;
    }
}
