// The shared append on Windows, beside another program that holds the file: the lock lies on
// one byte far past any real end, so a reader is never held up by it; a save waits for it, or
// for a program that opened the file without sharing it, serving the window between tries,
// then finds the end and writes there, whole; or gives up once the wait is over and writes
// nothing.

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "famefile.h"
#include "heldfile.h"
#include "sharedappend.h"
#include "tempfolder.h"

namespace {

// The byte every copy locks; copies of different versions must agree on it.
OVERLAPPED LockedByte() {
    OVERLAPPED at{};
    at.Offset = 0xFFFFFFFE;
    at.OffsetHigh = 0x7FFFFFFF;
    return at;
}

// Another program with the file open: sharing it and holding every copy's lock, or keeping it
// to itself.
class OtherHolder {
public:
    enum class Way { lock, noSharing };

    OtherHolder(const std::filesystem::path& file, Way way)
        : handle_(::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                way == Way::lock ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
        OVERLAPPED at = LockedByte();
        held_ = handle_ != INVALID_HANDLE_VALUE &&
                (way == Way::noSharing ||
                 ::LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at) != FALSE);
    }
    ~OtherHolder() { LetGo(); }
    OtherHolder(const OtherHolder&) = delete;
    OtherHolder& operator=(const OtherHolder&) = delete;

    bool Held() const { return held_; }
    void Append(const std::string& bytes) {
        LARGE_INTEGER end{};
        ::SetFilePointerEx(handle_, end, nullptr, FILE_END);
        DWORD written = 0;
        ::WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }
    void LetGo() {
        if (handle_ == INVALID_HANDLE_VALUE) return;
        ::CloseHandle(handle_);  // drops the lock with it
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
    bool held_ = false;
};

class SharedAppendHeld : public ::testing::TestWithParam<OtherHolder::Way> {
protected:
    void SetUp() override { std::ofstream(file, std::ios::binary) << heldfile::kBefore; }

    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "fame.txt";
};

TEST_P(SharedAppendHeld, WaitsServingTheWindowAndThenAppendsAfterTheOther) {
    OtherHolder other(file, GetParam());
    ASSERT_TRUE(other.Held());
    if (GetParam() == OtherHolder::Way::lock) {
        const std::vector<FameRecord> read = ReadFameRecords(folder.path());
        ASSERT_EQ(read.size(), 1u) << "a reader takes no lock";
        EXPECT_EQ(read[0].name, "Bea");
    }
    heldfile::ExpectWaitsThenAppendsAfterTheHolder(file, [&] {
        other.Append(heldfile::kHolders);
        other.LetGo();
    });
}

TEST_P(SharedAppendHeld, GivesUpOnceTheWaitIsOverAndWritesNothing) {
    OtherHolder other(file, GetParam());
    ASSERT_TRUE(other.Held());
    heldfile::ExpectGivesUpOnceTheWaitIsOver(file, [&] { other.LetGo(); });
}

INSTANTIATE_TEST_SUITE_P(Ways, SharedAppendHeld,
                         ::testing::Values(OtherHolder::Way::lock, OtherHolder::Way::noSharing),
                         [](const auto& info) {
                             return info.param == OtherHolder::Way::lock ? "Lock" : "NoSharing";
                         });

TEST(SharedAppend, TheHallOfFameSaysTheFileIsInUse) {
    const TempFolder folder;
    std::ofstream(folder.path() / "fame.txt", std::ios::binary) << heldfile::kBefore;
    OtherHolder other(folder.path() / "fame.txt", OtherHolder::Way::lock);
    ASSERT_TRUE(other.Held());
    const FameSaveResult result = AppendFameRecord(folder.path(), "Ana", 12);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.reason, "el archivo está en uso por otro programa");
}

}  // namespace
