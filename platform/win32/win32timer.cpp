/*
 * Starts and stops a system timer under the id the services gave it, and passes its messages on to
 * the handler.
 */
#include "win32timer.h"

#include "win32services.h"

Win32Timer::Win32Timer(Win32Services& services, int intervalMs, std::function<void()> onTimer)
    : services_(services),
      id_(services.Add(this)),
      intervalMs_(static_cast<UINT>(intervalMs > 0 ? intervalMs : USER_TIMER_MINIMUM)),
      onTimer_(std::move(onTimer)) {}

Win32Timer::~Win32Timer() {
    SetRunning(false);
    services_.Remove(this);
}

void Win32Timer::SetRunning(bool on) {
    if (on == running_) return;
    // Only starting is refused: Quit stops the timers after the ending flag is set.
    if (on && services_.IsEnding()) return;
    running_ = on;
    if (on) {
        ::SetTimer(services_.TimerWindow(), id_, intervalMs_, nullptr);
    } else {
        ::KillTimer(services_.TimerWindow(), id_);
    }
}

void Win32Timer::Fire() {
    // A WM_TIMER already taken from the queue may still arrive after the timer stopped.
    if (!running_ || services_.IsEnding() || !onTimer_) return;
    // Must stay last, as no member may be used once the handler has destroyed the timer.
    onTimer_();
}
