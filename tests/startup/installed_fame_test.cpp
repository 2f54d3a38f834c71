// An installed program in a folder that the player cannot write, as the Windows build meets it
// under Wine: the hall-of-fame window lists the records of the player's own data folder and the
// win goes there, and nothing is written beside the program. The wrapper script makes ROOT/
// program read-only and runs this without the rights that would let root write it anyway.
//   installed_fame_test ROOT

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "programoverfakes.h"

namespace fs = std::filesystem;

namespace {

fs::path root;

std::string Bytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return "missing";
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The player's data folder: missing before the first win, or holding an earlier one.
class InstalledWhereThePlayerCannotWrite : public testing::TestWithParam<bool> {};

TEST_P(InstalledWhereThePlayerCannotWrite, TheHallOfFameIsThePlayersOwn) {
    const bool wonBefore = GetParam();
    const fs::path program = root / "program";
    const fs::path user = root / (wonBefore ? "appdata-won" : "appdata-new") / "Ondamar";
    // The folder really cannot be written, or the test would prove nothing.
    std::ofstream(program / "probe.txt") << "x";
    std::error_code error;
    ASSERT_FALSE(fs::exists(program / "probe.txt", error)) << "the program folder is writable";
    const std::string before = wonBefore ? "\"Bea\",\" 40\"\r\n" : "";
    if (wonBefore) {
        fs::create_directories(user);
        std::ofstream(user / "fame.txt", std::ios::binary) << before;
    }

    ProgramOverFakes over;
    over.system.applicationFolder = program;
    over.system.userDataFolder = user;
    over.Start();
    EXPECT_EQ(Bytes(user / "fame.txt"), before) << "made at load where it is kept";
    const auto [names, counts] = over.HallOfFame();
    EXPECT_EQ(names, wonBefore ? std::vector<std::string>{"Bea"} : std::vector<std::string>{});
    EXPECT_EQ(counts, wonBefore ? std::vector<std::string>{" 40"} : std::vector<std::string>{});

    over.WinAsAna();
    const std::string after = Bytes(user / "fame.txt");
    EXPECT_TRUE(after.starts_with(before + "\"Ana\",\" ")) << after;
    for (const std::string& notice : over.Notices()) {
        EXPECT_FALSE(notice.starts_with(kFameRefusedPrefix)) << notice;
    }
    EXPECT_FALSE(fs::exists(program / "fame.txt", error));
}

INSTANTIATE_TEST_SUITE_P(UserFolder, InstalledWhereThePlayerCannotWrite, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WonBefore" : "FirstWin";
                         });

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: installed_fame_test ROOT\n");
        return 2;
    }
    root = argv[1];
    return RUN_ALL_TESTS();
}
