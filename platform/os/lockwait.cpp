#include "lockwait.h"

#include <thread>

#include "appendrefusal.h"

namespace {

// Short enough that the window answers at once, and that a copy waiting while another saves
// record after record finds the lock free between two of them (at 10 ms it could miss every
// gap until the other was done); long enough not to spin.
constexpr auto kPause = std::chrono::milliseconds(1);

}  // namespace

InUseWait::InUseWait(const LockWait& wait)
    : wait_(wait), giveUp_(std::chrono::steady_clock::now() + wait.limit) {}

std::error_code InUseWait::Retry(const std::function<std::error_code()>& attempt) const {
    for (;;) {
        const std::error_code answer = attempt();
        if (answer != AppendRefusal::inUse || std::chrono::steady_clock::now() >= giveUp_) {
            return answer;
        }
        if (wait_.whileWaiting) wait_.whileWaiting();
        std::this_thread::sleep_for(kPause);
    }
}
