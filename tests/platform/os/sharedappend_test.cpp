// The shared append on POSIX, beside another program that holds the file's lock: a reader is
// never held up; a save waits for the lock, serving the window between tries, and then goes in
// whole at the end, or gives up once the wait is over and writes nothing; a file that lacks its
// last line end gets one before the new bytes. Only a file of this user is appended to: a pipe,
// a device, a link to another user's file or to nothing is refused and left as it was.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <system_error>

#include "fileaccess.h"
#include "heldfile.h"
#include "sharedappend.h"
#include "tempfolder.h"

namespace fs = std::filesystem;

namespace {

using heldfile::Bytes;
using heldfile::kRecord;

// Made when there is no one: the tests run as root, who can give files away.
constexpr uid_t kOtherUser = 65534;

// Another program's open file with the lock that every copy takes: opened for reading only,
// which is all that anyone who may read the file needs to hold it.
class OtherHolder {
public:
    explicit OtherHolder(const fs::path& file) : fd_(::open(file.c_str(), O_RDONLY)) {
        locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
    }
    ~OtherHolder() { LetGo(); }
    OtherHolder(const OtherHolder&) = delete;
    OtherHolder& operator=(const OtherHolder&) = delete;
    bool Locked() const { return locked_; }
    void LetGo() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
    bool locked_ = false;
};

TEST(SharedAppend, WaitsForTheLockOfAnotherCopyServingTheWindowWhileReadersGoOn) {
    const TempFolder folder;
    const auto file = folder.path() / "fame.txt";
    std::ofstream(file, std::ios::binary) << heldfile::kBefore;
    const int other = ::open(file.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    EXPECT_EQ(ReadWholeFile(file), heldfile::kBefore) << "a reader takes no lock";
    heldfile::ExpectWaitsThenAppendsAfterTheHolder(file, [&] {
        ASSERT_EQ(::write(other, heldfile::kHolders, 13), 13);
        ::close(other);  // lets the lock go
    });
}

TEST(SharedAppend, GivesUpOnALockHeldPastTheWaitAndWritesNothing) {
    const TempFolder folder;
    const auto file = folder.path() / "fame.txt";
    std::ofstream(file, std::ios::binary) << heldfile::kBefore;
    OtherHolder other(file);
    ASSERT_TRUE(other.Locked());
    heldfile::ExpectGivesUpOnceTheWaitIsOver(file, [&] { other.LetGo(); });
    EXPECT_FALSE(AppendShared(file, kRecord, "\r\n")) << "once the lock is free";
    EXPECT_EQ(Bytes(file), std::string(heldfile::kBefore) + kRecord);
}

TEST(SharedAppend, ALastLineWithoutItsEndGetsOneFirst) {
    const TempFolder folder;
    const auto file = folder.path() / "fame.txt";
    std::ofstream(file, std::ios::binary) << "\"Bea\",\" 4";
    EXPECT_FALSE(AppendShared(file, kRecord, "\r\n"));
    EXPECT_EQ(Bytes(file), std::string("\"Bea\",\" 4\r\n") + kRecord);
}

// ---- What stands in the file's place ----

// What the place holds, to show that a refused one was left alone.
std::string Snapshot(const fs::path& path) {
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(path, ignored);
    if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
    if (fs::is_fifo(status)) return "pipe";
    if (fs::is_character_file(status)) return "device";
    if (fs::is_regular_file(status)) return "file:" + Bytes(path);
    return fs::exists(status) ? "other" : "missing";
}

struct PlaceCase {
    std::string label;
    // Makes the place in folder; gives the file that a link in it leads to, if any.
    std::function<fs::path(const fs::path& folder)> make;
    std::error_code refused;  // none: the record goes in
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.label; }

fs::path OwnFile(const fs::path& folder) {
    std::ofstream(folder / "own.txt", std::ios::binary) << "\"Bea\",\" 40\"\r\n";
    return folder / "own.txt";
}

fs::path LinkTo(const fs::path& folder, const fs::path& target) {
    fs::create_symlink(target, folder / "fame.txt");
    return target;
}

class SharedAppendPlace : public ::testing::TestWithParam<PlaceCase> {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give a file to another user";
    }
    void TearDown() override {
        if (reader_ >= 0) ::close(reader_);
    }
    // A pipe that somebody reads, so a wrongful open for appending succeeds and shows as a
    // wrong answer instead of failing by chance.
    void ReadPipe(const fs::path& pipe) { reader_ = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK); }

    int reader_ = -1;
};

TEST_P(SharedAppendPlace, AppendsOnlyToAFileOfThisUser) {
    const PlaceCase& c = GetParam();
    const TempFolder folder;
    const fs::path target = c.make(folder.path());
    if (fs::is_fifo(folder.path() / "fame.txt")) ReadPipe(folder.path() / "fame.txt");
    const std::string placeBefore = Snapshot(folder.path() / "fame.txt");
    const std::string targetBefore = target.empty() ? "" : Snapshot(target);

    // Making sure the file exists is refused just the same, and writes nothing either.
    EXPECT_EQ(AppendShared(folder.path() / "fame.txt", {}, "\r\n"), c.refused);
    const std::error_code error = AppendShared(folder.path() / "fame.txt", kRecord, "\r\n");
    EXPECT_EQ(error, c.refused) << error.message();
    EXPECT_EQ(Snapshot(folder.path() / "fame.txt"), placeBefore);
    if (target.empty()) return;
    if (c.refused) {
        EXPECT_EQ(Snapshot(target), targetBefore) << "the link's target was touched";
    } else {
        EXPECT_EQ(Snapshot(target), targetBefore + kRecord) << "the record missed the target";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, SharedAppendPlace,
    ::testing::Values(
        PlaceCase{"LinkToOwnFile",
                  [](const fs::path& folder) { return LinkTo(folder, OwnFile(folder)); },
                  {}},
        PlaceCase{"RelativeLinkToOwnFile",
                  [](const fs::path& folder) {
                      OwnFile(folder);
                      fs::create_symlink("own.txt", folder / "fame.txt");
                      return folder / "own.txt";
                  },
                  {}},
        PlaceCase{"LinkToAnotherUsersFile",
                  [](const fs::path& folder) {
                      const fs::path target = OwnFile(folder);
                      EXPECT_EQ(::chown(target.c_str(), kOtherUser, kOtherUser), 0);
                      EXPECT_EQ(::chmod(target.c_str(), 0600), 0);
                      return LinkTo(folder, target);
                  },
                  AppendRefusal::foreignLink},
        PlaceCase{"LinkToNothing",
                  [](const fs::path& folder) { return LinkTo(folder, folder / "nowhere.txt"); },
                  AppendRefusal::danglingLink},
        PlaceCase{"LinkToADevice",
                  [](const fs::path& folder) {
                      LinkTo(folder, "/dev/null");
                      return fs::path();
                  },
                  AppendRefusal::device},
        PlaceCase{"Pipe",
                  [](const fs::path& folder) {
                      EXPECT_EQ(::mkfifo((folder / "fame.txt").c_str(), 0600), 0);
                      return fs::path();
                  },
                  AppendRefusal::pipe}),
    [](const auto& info) { return info.param.label; });

TEST(SharedAppend, APipeThatNobodyReadsIsRefusedAsAPipe) {
    const TempFolder folder;
    const auto file = folder.path() / "fame.txt";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(AppendShared(file, kRecord, "\r\n"), AppendRefusal::pipe);
}

}  // namespace
