// Pins where fame.txt is kept, as the player meets it: for each state of the program's folder,
// of the file in it and of the player's data folder, which records the hall-of-fame window lists
// and where the next win goes, or why it is refused.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "famefile.h"
#include "famelocation.h"
#include "permissionbitsobeyed.h"

namespace fs = std::filesystem;

static void PrintTo(const FameRecord& record, std::ostream* out) {
    *out << "{\"" << record.name << "\", \"" << record.countText << "\"}";
}

namespace {

// The program's folder, and what stands in it under the name fame.txt.
enum class Program { writable, readOnly, underARegularFile, unknown };
enum class File {
    missing,
    records,
    readOnlyRecords,
    folder,
    pipe,
    device,
    linkToOwnRecords,
    linkToAnotherUsersRecords,
    linkToNothing
};
enum class User { missing, records, underARegularFile, emptyPath };
enum class Place { program, user };

// Records as the program writes them, so a rewrite of any byte shows.
const std::string kProgramRecords = "\"Marinero\",\" 23\"\r\n\"\",\" 7\"\r\n";
const std::vector<FameRecord> kProgramListed = {{"Marinero", " 23"}, {"", " 7"}};
const std::string kUserRecords = "\"Bea\",\" 40\"\r\n";
const std::vector<FameRecord> kUserListed = {{"Bea", " 40"}};
const std::string kWinLine = "\"Ana\",\" 12\"\r\n";

struct LocationCase {
    std::string label;
    Program program;
    File file;
    User user;
    Place resolved;
    std::vector<FameRecord> listed;  // what the window lists
    std::string refused;             // the reason a win is not kept; empty when it is
};

void PrintTo(const LocationCase& c, std::ostream* out) { *out << c.label; }

std::string FileBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

bool CanOpen(const fs::path& file, int flags) {
    const int fd = open(file.c_str(), flags, 0644);
    if (fd >= 0) close(fd);
    return fd >= 0;
}

// What stands at a path, to show that a place the program did not choose was left alone.
std::string Snapshot(const fs::path& path) {
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(path, ignored);
    if (fs::is_symlink(status)) {
        const fs::path target = fs::read_symlink(path, ignored);
        return "link:" + Snapshot(target.is_absolute() ? target : path.parent_path() / target);
    }
    if (fs::is_character_file(status)) return "device";
    if (fs::is_directory(status)) return "folder";
    if (fs::is_fifo(status)) return "pipe";
    if (fs::is_regular_file(status)) return "file:" + FileBytes(path);
    return fs::exists(status) ? "other" : "missing";
}

class FameLocation : public ::testing::TestWithParam<LocationCase> {
protected:
    void SetUp() override {
        std::random_device seed;
        std::mt19937_64 draw(seed());
        do {
            root_ = fs::temp_directory_path() / ("ondamar-location-" + std::to_string(draw()));
        } while (!fs::create_directory(root_));
        startFolder_ = fs::current_path();
    }

    void TearDown() override {
        if (pipeReader_ >= 0) close(pipeReader_);
        std::error_code ignored;
        fs::current_path(startFolder_, ignored);
        fs::permissions(root_ / "bin", fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::permissions(root_ / "bin" / "fame.txt", fs::perms::owner_write, fs::perm_options::add,
                        ignored);
        fs::remove_all(root_, ignored);
    }

    fs::path MakeProgramFolder(Program program) {
        switch (program) {
            case Program::writable:
            case Program::readOnly:
                fs::create_directory(root_ / "bin");
                return root_ / "bin";
            case Program::underARegularFile:
                WriteFileBytes(root_ / "not-a-folder", "x");
                return root_ / "not-a-folder" / "bin";
            case Program::unknown:
                // The current folder plays no part, even when it holds a hall of fame.
                fs::create_directory(root_ / "current");
                fs::current_path(root_ / "current");
                WriteFileBytes("fame.txt", kProgramRecords);
                return {};
        }
        return {};
    }

    void MakeFile(const fs::path& file, File state) {
        switch (state) {
            case File::missing:
                break;
            case File::records:
                WriteFileBytes(file, kProgramRecords);
                break;
            case File::readOnlyRecords:
                WriteFileBytes(file, kProgramRecords);
                fs::permissions(
                    file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                break;
            case File::folder:
                fs::create_directory(file);
                break;
            case File::pipe:
                ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
                // A reader holds the pipe open, so a wrongful open for appending succeeds and
                // shows as a wrong answer instead of hanging the test.
                pipeReader_ = open(file.c_str(), O_RDONLY | O_NONBLOCK);
                ASSERT_GE(pipeReader_, 0);
                break;
            case File::device:
                fs::create_symlink("/dev/null", file);
                break;
            case File::linkToOwnRecords:
            case File::linkToAnotherUsersRecords:
                fs::create_directory(root_ / "elsewhere");
                WriteFileBytes(root_ / "elsewhere" / "records.txt", kProgramRecords);
                if (state == File::linkToAnotherUsersRecords) {
                    // Another user's, and writable by all: only the rule on links refuses it.
                    const fs::path target = root_ / "elsewhere" / "records.txt";
                    ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
                    ASSERT_EQ(chmod(target.c_str(), 0666), 0);
                }
                fs::create_symlink(root_ / "elsewhere" / "records.txt", file);
                break;
            case File::linkToNothing:
                fs::create_symlink(root_ / "nowhere.txt", file);
                break;
        }
    }

    fs::path MakeUserFolder(User user) {
        const fs::path folder = root_ / "home" / ".local" / "share" / "Ondamar";
        switch (user) {
            case User::missing:
                break;
            case User::records:
                fs::create_directories(folder);
                WriteFileBytes(folder / "fame.txt", kUserRecords);
                break;
            case User::underARegularFile:
                WriteFileBytes(root_ / "home", "x");
                break;
            case User::emptyPath:
                return {};
        }
        return folder;
    }

    fs::path root_;
    fs::path startFolder_;
    int pipeReader_ = -1;
};

TEST_P(FameLocation, WindowListsAndWinGoesWhereThePlayerExpects) {
    const LocationCase& c = GetParam();
    const fs::path programFolder = MakeProgramFolder(c.program);
    if (!programFolder.empty()) MakeFile(programFolder / "fame.txt", c.file);
    if (c.program == Program::readOnly) {
        fs::permissions(programFolder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const fs::path userFolder = MakeUserFolder(c.user);
    const fs::path expected = c.resolved == Place::program ? programFolder : userFolder;

    PermissionBitsObeyed obeyed;
    // The trick holds: this process can neither write a read-only file nor create one in a
    // read-only folder, whatever the code under test does.
    if (c.file == File::readOnlyRecords) {
        EXPECT_FALSE(CanOpen(programFolder / "fame.txt", O_WRONLY | O_APPEND));
    }
    if (c.program == Program::readOnly) {
        EXPECT_FALSE(CanOpen(programFolder / "probe", O_WRONLY | O_CREAT));
    }
    const fs::path other = c.resolved == Place::program ? userFolder : programFolder;
    const std::string otherBefore = Snapshot(other / "fame.txt");

    const fs::path resolved = ResolveFameFolder(programFolder, userFolder);
    ASSERT_EQ(resolved, expected);
    if (c.program == Program::writable && c.file == File::missing) {
        EXPECT_EQ(Snapshot(resolved / "fame.txt"), "file:") << "made empty where it is kept";
    }

    EXPECT_EQ(ReadFameRecords(resolved), c.listed);

    const fs::path file = resolved / "fame.txt";
    const std::string before = Snapshot(file);
    const FameSaveResult win = AppendFameRecord(resolved, "Ana", 12);
    EXPECT_EQ(win.saved, c.refused.empty()) << win.reason;
    EXPECT_EQ(win.reason, c.refused);
    if (c.refused.empty()) {
        EXPECT_EQ(Snapshot(file), (before == "missing" ? "file:" : before) + kWinLine);
    } else {
        EXPECT_EQ(Snapshot(file), before);
    }

    // The place not chosen keeps what it held (with no program folder known, that is the
    // current folder's file), and a user folder that was not needed is not made.
    if (!other.empty() || c.program == Program::unknown) {
        EXPECT_EQ(Snapshot(other / "fame.txt"), otherBefore);
    }
    if (c.resolved == Place::program && c.user == User::missing) {
        EXPECT_FALSE(fs::exists(userFolder));
    }
}

const std::vector<FameRecord> kNone = {};

INSTANTIATE_TEST_SUITE_P(
    States, FameLocation,
    ::testing::Values(
        LocationCase{"WritableFolderGetsTheFile", Program::writable, File::missing, User::missing,
                     Place::program, kNone, ""},
        LocationCase{"ExistingRecordsStayWhereTheyAre", Program::writable, File::records,
                     User::missing, Place::program, kProgramListed, ""},
        LocationCase{"ExistingRecordsWinOverAUserFolder", Program::writable, File::records,
                     User::records, Place::program, kProgramListed, ""},
        // A file that cannot be appended to stays the hall of fame: the window lists it and a
        // win says why it was not kept, rather than starting a second, empty one elsewhere.
        LocationCase{"ReadOnlyFileKeptAndWinRefused", Program::writable, File::readOnlyRecords,
                     User::missing, Place::program, kProgramListed, "permiso denegado"},
        LocationCase{"ReadOnlyFileKeptOverAUserFolder", Program::writable, File::readOnlyRecords,
                     User::records, Place::program, kProgramListed, "permiso denegado"},
        LocationCase{"ReadOnlyFolderAndFileKept", Program::readOnly, File::readOnlyRecords,
                     User::missing, Place::program, kProgramListed, "permiso denegado"},
        LocationCase{"ReadOnlyFolderWritableFileKept", Program::readOnly, File::records,
                     User::missing, Place::program, kProgramListed, ""},
        // An installed program: its folder cannot hold the file at all.
        LocationCase{"ReadOnlyFolderWithoutFileUserFolderMade", Program::readOnly, File::missing,
                     User::missing, Place::user, kNone, ""},
        LocationCase{"ReadOnlyFolderWithoutFileUserRecords", Program::readOnly, File::missing,
                     User::records, Place::user, kUserListed, ""},
        LocationCase{"FolderInTheFilesPlaceUserFolderMade", Program::writable, File::folder,
                     User::missing, Place::user, kNone, ""},
        LocationCase{"FolderInTheFilesPlaceUserFolderThere", Program::writable, File::folder,
                     User::records, Place::user, kUserListed, ""},
        LocationCase{"PipeInTheFilesPlace", Program::writable, File::pipe, User::missing,
                     Place::user, kNone, ""},
        LocationCase{"DeviceInTheFilesPlace", Program::writable, File::device, User::missing,
                     Place::user, kNone, ""},
        LocationCase{"LinkToNothingMakesNoFileWhereItPoints", Program::writable,
                     File::linkToNothing, User::missing, Place::user, kNone, ""},
        // A link stays the hall of fame as a file does; a win goes through it only into a file
        // of the player's own.
        LocationCase{"LinkToOwnRecordsTakesTheWin", Program::writable, File::linkToOwnRecords,
                     User::missing, Place::program, kProgramListed, ""},
        LocationCase{"LinkToAnotherUsersRecordsListedAndWinRefused", Program::writable,
                     File::linkToAnotherUsersRecords, User::missing, Place::program, kProgramListed,
                     "fame.txt es un enlace a un archivo de otro usuario"},
        LocationCase{"NeitherUsablePipeSaysSo", Program::writable, File::pipe,
                     User::underARegularFile, Place::program, kNone,
                     "fame.txt es una tubería con nombre, no un archivo"},
        LocationCase{"ProgramFolderUnderARegularFile", Program::underARegularFile, File::missing,
                     User::missing, Place::user, kNone, ""},
        LocationCase{"ProgramFolderUnknown", Program::unknown, File::missing, User::missing,
                     Place::user, kNone, ""},
        LocationCase{"NeitherUsableUserFolderUnderAFile", Program::writable, File::folder,
                     User::underARegularFile, Place::program, kNone,
                     "hay una carpeta con el nombre del archivo"},
        LocationCase{"NeitherUsableNoUserFolderKnown", Program::underARegularFile, File::missing,
                     User::emptyPath, Place::program, kNone, "la carpeta no existe"}),
    [](const auto& info) { return info.param.label; });

}  // namespace
