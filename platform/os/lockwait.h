#pragma once
// How long a save waits for a file that another program holds, and what the window does
// meanwhile: each try that finds the file in use is followed by the window's pending events and
// a short pause, so the window keeps painting and answering, and after the limit the save gives
// up rather than freeze the game for as long as the other program likes.

#include <chrono>
#include <functional>
#include <system_error>

struct LockWait {
    std::chrono::milliseconds limit{0};  // 0: one try
    std::function<void()> whileWaiting;  // may be empty
};

// One deadline for every step of one save that may find the file in use.
class InUseWait {
public:
    explicit InUseWait(const LockWait& wait);

    // Runs attempt until it gives anything but AppendRefusal::inUse, or the deadline passes;
    // gives its last answer.
    std::error_code Retry(const std::function<std::error_code()>& attempt) const;

private:
    const LockWait& wait_;
    std::chrono::steady_clock::time_point giveUp_;
};
