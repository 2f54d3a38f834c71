// The program start runs the file that the whole command text names, with no shell between:
// blanks and shell characters are part of the path, and a path that names no program fails.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "programstart.h"
#include "tempfolder.h"

#ifndef _WIN32

namespace fs = std::filesystem;

namespace {

// A script that leaves a mark beside itself, so the test sees that this very file ran.
fs::path WriteMarkingProgram(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "#!/bin/sh\n: > \"$0.ran\"\n";
    fs::permissions(file, fs::perms::owner_all);
    return file;
}

bool AppearsWithin(const fs::path& file, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (fs::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return fs::exists(file);
}

}  // namespace

TEST(PosixProgramStart, StartsTheFileTheWholeTextNames) {
    const TempFolder folder;
    // A shell would split the first path at its blank and run this decoy instead.
    const fs::path decoy = WriteMarkingProgram(folder.path() / "a");
    for (const char* relative : {"a b/tool", "semi;colon & $(x) `y`/to ol|z"}) {
        const fs::path program = WriteMarkingProgram(folder.path() / relative);
        EXPECT_TRUE(SystemProgramStart().Start(program.string())) << relative;
        EXPECT_TRUE(AppearsWithin(fs::path(program.string() + ".ran"), std::chrono::seconds(10)))
            << relative;
    }
    EXPECT_FALSE(fs::exists(fs::path(decoy.string() + ".ran")));
}

TEST(PosixProgramStart, StartsACopiedSystemProgram) {
    const TempFolder folder;
    fs::create_directories(folder.path() / "a b");
    const fs::path program = folder.path() / "a b" / "true";
    fs::copy_file("/bin/true", program);
    EXPECT_TRUE(SystemProgramStart().Start(program.string()));
}

TEST(PosixProgramStart, FailsForATextThatNamesNoProgram) {
    const TempFolder folder;
    std::ofstream(folder.path() / "notes.txt") << "not a program";
    fs::create_directories(folder.path() / "folder");
    for (const std::string& command : {std::string(), (folder.path() / "missing").string(),
                                       (folder.path() / "notes.txt").string(),
                                       (folder.path() / "folder").string(), std::string("true")}) {
        EXPECT_FALSE(SystemProgramStart().Start(command)) << command;
    }
}

#endif
