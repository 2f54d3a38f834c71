// The shared append on Windows, beside another copy of the program that holds the file's lock:
// the lock lies on one byte far past any real end, so a reader is never held up by it; a save
// waits for it, then finds the end and writes there, whole.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "famefile.h"
#include "sharedappend.h"
#include "tempfolder.h"

namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The byte every copy locks; copies of different versions must agree on it.
OVERLAPPED LockedByte() {
    OVERLAPPED at{};
    at.Offset = 0xFFFFFFFE;
    at.OffsetHigh = 0x7FFFFFFF;
    return at;
}

TEST(SharedAppend, WaitsForTheLockOfAnotherCopyWhileReadersGoOn) {
    const TempFolder folder;
    const auto file = folder.path() / "fame.txt";
    std::ofstream(file, std::ios::binary) << "\"Bea\",\" 40\"\r\n";
    const HANDLE other = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    OVERLAPPED at = LockedByte();
    ASSERT_TRUE(::LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at));

    const std::vector<FameRecord> read = ReadFameRecords(folder.path());
    ASSERT_EQ(read.size(), 1u) << "a reader takes no lock";
    EXPECT_EQ(read[0].name, "Bea");
    auto save = std::async(std::launch::async,
                           [&] { return AppendShared(file, "\"Ana\",\" 12\"\r\n", "\r\n"); });
    EXPECT_EQ(save.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "the save went in while another copy held the lock";
    LARGE_INTEGER end{};
    ::SetFilePointerEx(other, end, nullptr, FILE_END);
    DWORD written = 0;
    ASSERT_TRUE(::WriteFile(other, "\"Luis\",\" 3\"\r\n", 13, &written, nullptr));
    at = LockedByte();
    ::UnlockFileEx(other, 0, 1, 0, &at);
    ::CloseHandle(other);
    EXPECT_FALSE(save.get());
    EXPECT_EQ(Bytes(file), "\"Bea\",\" 40\"\r\n\"Luis\",\" 3\"\r\n\"Ana\",\" 12\"\r\n");
}

}  // namespace
