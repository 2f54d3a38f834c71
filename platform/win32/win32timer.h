#pragma once
// A timer of the window services over SetTimer: its WM_TIMER messages go to the services'
// message-only window, which hands each to the timer it belongs to.

#include "win32api.h"

#include <functional>

#include "windowservices.h"

class Win32Services;

class Win32Timer final : public TimerDevice {
public:
    Win32Timer(Win32Services& services, int intervalMs, std::function<void()> onTimer);
    ~Win32Timer() override;
    Win32Timer(const Win32Timer&) = delete;
    Win32Timer& operator=(const Win32Timer&) = delete;

    void SetRunning(bool on) override;
    bool IsRunning() const override { return running_; }

    UINT_PTR Id() const { return id_; }
    // A WM_TIMER of this timer arrived. The handler may destroy the timer.
    void Fire();

private:
    Win32Services& services_;
    UINT_PTR id_;
    UINT intervalMs_;
    std::function<void()> onTimer_;
    bool running_ = false;
};
