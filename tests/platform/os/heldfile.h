#pragma once
// What a save must do beside another program that holds the hall of fame, on either system:
// the system's test makes the holder, these check the save. It waits, serving the window
// between its tries, and goes in after the holder's own bytes once the holder lets go; or it
// gives up once its wait is over, not before, and writes nothing.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <system_error>

#include "sharedappend.h"

namespace heldfile {

using namespace std::chrono_literals;

inline constexpr char kBefore[] = "\"Bea\",\" 40\"\r\n";
inline constexpr char kHolders[] = "\"Luis\",\" 3\"\r\n";
inline constexpr char kRecord[] = "\"Ana\",\" 12\"\r\n";

inline std::string Bytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// file holds kBefore and is held; appendAndLetGo appends kHolders as the holder and lets go.
inline void ExpectWaitsThenAppendsAfterTheHolder(const std::filesystem::path& file,
                                                 const std::function<void()>& appendAndLetGo) {
    std::atomic<int> served{0};
    const LockWait wait{10s, [&] { ++served; }};
    auto save =
        std::async(std::launch::async, [&] { return AppendShared(file, kRecord, "\r\n", wait); });
    EXPECT_EQ(save.wait_for(300ms), std::future_status::timeout)
        << "the save went in while another program held the file";
    EXPECT_GT(served.load(), 0) << "the window was not served while the save waited";
    appendAndLetGo();
    EXPECT_FALSE(save.get());
    EXPECT_EQ(Bytes(file), std::string(kBefore) + kHolders + kRecord);
}

// file holds kBefore and is held for longer than the save waits; letGo then lets it go, so
// that it can be read.
inline void ExpectGivesUpOnceTheWaitIsOver(const std::filesystem::path& file,
                                           const std::function<void()>& letGo) {
    int served = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::error_code error = AppendShared(file, kRecord, "\r\n", {300ms, [&] { ++served; }});
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(error, AppendRefusal::inUse) << error.message();
    EXPECT_GE(waited, 300ms) << "gave up before the wait was over";
    EXPECT_GE(served, 10) << "the window was served " << served << " times in 300 ms";
    letGo();
    EXPECT_EQ(Bytes(file), kBefore);
}

}  // namespace heldfile
