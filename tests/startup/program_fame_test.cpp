// Where the whole program keeps its hall of fame, as the player meets it: for each state of the
// program's folder, of the file beside it and of the player's data folder, what the hall-of-fame
// window lists and where the next win goes, or the notice that says it could not be kept. The
// program asks the system for its folders; here a fake system answers with the test's own.

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "hostsystem.h"
#include "permissionbitsobeyed.h"
#include "programinfo.h"
#include "programoverfakes.h"

namespace fs = std::filesystem;

namespace {

enum class Folder { writable, readOnly };
enum class File { missing, records, readOnlyRecords };
enum class User { missing, records };
enum class Place { program, user };

const std::string kProgramRecords = "\"Marinero\",\" 23\"\r\n\"\",\" 7\"\r\n";
const std::vector<std::string> kProgramNames = {"Marinero", ""};
const std::vector<std::string> kProgramCounts = {" 23", " 7"};
const std::string kUserRecords = "\"Bea\",\" 40\"\r\n";
const std::vector<std::string> kUserNames = {"Bea"};
const std::vector<std::string> kUserCounts = {" 40"};

struct ProgramFameCase {
    std::string label;
    Folder folder;
    File file;
    User user;
    Place resolved;
    std::string refused;  // why the win is not kept; empty when it is
    const char* xdgDataHome = nullptr;
    std::string programFolderName = "juegos";
    bool deeperThanThePathLimit = false;
};

void PrintTo(const ProgramFameCase& c, std::ostream* out) { *out << c.label; }

// Runs use with the current folder at folder, made when missing, one level at a time from the
// root: the system takes no path longer than its limit at once. False when it cannot get there.
template <typename Use>
bool InFolder(const fs::path& folder, Use use) {
    const fs::path back = fs::current_path();
    bool there = ::chdir("/") == 0;
    for (const fs::path& part : folder.relative_path()) {
        if (!there) break;
        ::mkdir(part.c_str(), 0755);
        there = ::chdir(part.c_str()) == 0;
    }
    if (there) use();
    fs::current_path(back);
    return there;
}

std::string Bytes(const fs::path& file) {
    std::string bytes = "missing";
    InFolder(file.parent_path(), [&] {
        std::ifstream stream(file.filename(), std::ios::binary);
        if (stream) bytes.assign(std::istreambuf_iterator<char>(stream), {});
    });
    return bytes;
}

void Write(const fs::path& file, const std::string& bytes) {
    InFolder(file.parent_path(),
             [&] { std::ofstream(file.filename(), std::ios::binary) << bytes; });
}

class ProgramFame : public testing::TestWithParam<ProgramFameCase> {
protected:
    void SetUp() override {
        std::random_device seed;
        std::mt19937_64 draw(seed());
        do {
            root_ = fs::temp_directory_path() / ("ondamar-program-" + std::to_string(draw()));
        } while (!fs::create_directory(root_));
        startFolder_ = fs::current_path();
        // The current folder plays no part: a relative data home must not land in it.
        fs::create_directory(root_ / "current");
        fs::current_path(root_ / "current");
    }

    void TearDown() override {
        std::error_code ignored;
        fs::current_path(startFolder_, ignored);
        fs::permissions(programFolder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        // remove_all takes no path longer than the system's limit; rm walks the folders.
        const std::string remove = "rm -rf '" + root_.string() + "'";
        EXPECT_EQ(std::system(remove.c_str()), 0);
    }

    fs::path root_;
    fs::path startFolder_;
    fs::path programFolder_;
    ProgramOverFakes program;
};

TEST_P(ProgramFame, TheWindowListsAndTheWinGoesWhereThePlayerExpects) {
    const ProgramFameCase& c = GetParam();
    programFolder_ = root_ / c.programFolderName;
    while (c.deeperThanThePathLimit && programFolder_.native().size() <= PATH_MAX) {
        programFolder_ /= std::string(200, 'd');
    }
    ASSERT_TRUE(InFolder(programFolder_, [] {}));
    if (c.file != File::missing) Write(programFolder_ / "fame.txt", kProgramRecords);
    if (c.file == File::readOnlyRecords) {
        fs::permissions(programFolder_ / "fame.txt", fs::perms::owner_read);
    }
    if (c.folder == Folder::readOnly) {
        fs::permissions(programFolder_, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const fs::path home = root_ / "home";
    const fs::path userFolder = home / ".local" / "share" / "Ondamar";
    if (c.user == User::records) {
        fs::create_directories(userFolder);
        Write(userFolder / "fame.txt", kUserRecords);
    }
    program.system.applicationFolder = programFolder_;
    program.system.userDataFolder = XdgDataHome(c.xdgDataHome, home.c_str()) / ApplicationTitle();

    const PermissionBitsObeyed obeyed;
    const fs::path kept = (c.resolved == Place::program ? programFolder_ : userFolder);
    const fs::path other = (c.resolved == Place::program ? userFolder : programFolder_);
    const std::string otherBefore = Bytes(other / "fame.txt");

    program.Start();
    const bool keptHadRecords =
        c.resolved == Place::program ? c.file != File::missing : c.user == User::records;
    const std::string keptBefore =
        keptHadRecords ? (c.resolved == Place::program ? kProgramRecords : kUserRecords) : "";
    EXPECT_EQ(Bytes(kept / "fame.txt"), keptBefore) << "made at load where it is kept";

    const auto [names, counts] = program.HallOfFame();
    if (!keptHadRecords) {
        EXPECT_TRUE(names.empty() && counts.empty());
    } else if (c.resolved == Place::program) {
        EXPECT_EQ(names, kProgramNames);
        EXPECT_EQ(counts, kProgramCounts);
    } else {
        EXPECT_EQ(names, kUserNames);
        EXPECT_EQ(counts, kUserCounts);
    }

    program.WinAsAna();
    const std::string after = Bytes(kept / "fame.txt");
    const std::vector<std::string> notices = program.Notices();
    const bool toldOfFailure = !notices.empty() && notices.back().starts_with(kFameRefusedPrefix);
    if (c.refused.empty()) {
        EXPECT_FALSE(toldOfFailure) << notices.back();
        ASSERT_EQ(after.substr(0, keptBefore.size()), keptBefore);
        EXPECT_TRUE(after.substr(keptBefore.size()).starts_with("\"Ana\",\" ")) << after;
    } else {
        EXPECT_EQ(after, keptBefore);
        ASSERT_TRUE(toldOfFailure);
        EXPECT_EQ(notices.back(), kFameRefusedPrefix + c.refused);
    }
    EXPECT_EQ(Bytes(other / "fame.txt"), otherBefore) << "the place not chosen is left alone";
    EXPECT_TRUE(fs::is_empty(root_ / "current")) << "nothing lands in the current folder";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ProgramFame,
    testing::Values(ProgramFameCase{"UnpackedAnywhere", Folder::writable, File::missing,
                                    User::missing, Place::program, ""},
                    ProgramFameCase{"ItsOwnRecordsBesideIt", Folder::writable, File::records,
                                    User::records, Place::program, ""},
                    ProgramFameCase{"InstalledWhereThePlayerCannotWrite", Folder::readOnly,
                                    File::missing, User::missing, Place::user, ""},
                    ProgramFameCase{"InstalledAndWonBefore", Folder::readOnly, File::missing,
                                    User::records, Place::user, ""},
                    ProgramFameCase{"AReadOnlyHallOfFameBesideIt", Folder::readOnly,
                                    File::readOnlyRecords, User::records, Place::program,
                                    "permiso denegado"},
                    ProgramFameCase{"ARelativeDataHomeIsIgnored", Folder::readOnly, File::missing,
                                    User::records, Place::user, "", "datos"},
                    ProgramFameCase{"AFolderNameThatIsNotUtf8", Folder::writable, File::records,
                                    User::records, Place::program, "", nullptr, "b\xE1rcos"},
                    ProgramFameCase{"AFolderDeeperThanThePathLimit", Folder::writable,
                                    File::records, User::records, Place::program, "", nullptr,
                                    "juegos", true}),
    [](const testing::TestParamInfo<ProgramFameCase>& info) { return info.param.label; });

}  // namespace
