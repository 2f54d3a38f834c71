// The shared append on POSIX, beside another copy of the program that holds the file's lock:
// a reader is never held up, a save waits for the lock and then goes in whole at the end, and
// a file that lacks its last line end gets one before the new bytes.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "fileaccess.h"
#include "sharedappend.h"
#include "tempfolder.h"

namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(SharedAppend, WaitsForTheLockOfAnotherCopyWhileReadersGoOn) {
    const TempFolder folder;
    const auto file = folder.path() / "fame.txt";
    std::ofstream(file, std::ios::binary) << "\"Bea\",\" 40\"\r\n";
    // Another copy in the middle of its save: its own open file, locked as every copy locks.
    const int other = ::open(file.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    EXPECT_EQ(ReadWholeFile(file), "\"Bea\",\" 40\"\r\n") << "a reader takes no lock";
    auto save = std::async(std::launch::async,
                           [&] { return AppendShared(file, "\"Ana\",\" 12\"\r\n", "\r\n"); });
    EXPECT_EQ(save.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "the save went in while another copy held the lock";
    ASSERT_EQ(::write(other, "\"Luis\",\" 3\"\r\n", 13), 13);
    ::close(other);  // lets the lock go
    EXPECT_FALSE(save.get());
    EXPECT_EQ(Bytes(file), "\"Bea\",\" 40\"\r\n\"Luis\",\" 3\"\r\n\"Ana\",\" 12\"\r\n");
}

TEST(SharedAppend, ALastLineWithoutItsEndGetsOneFirst) {
    const TempFolder folder;
    const auto file = folder.path() / "fame.txt";
    std::ofstream(file, std::ios::binary) << "\"Bea\",\" 4";
    EXPECT_FALSE(AppendShared(file, "\"Ana\",\" 12\"\r\n", "\r\n"));
    EXPECT_EQ(Bytes(file), "\"Bea\",\" 4\r\n\"Ana\",\" 12\"\r\n");
}

}  // namespace
