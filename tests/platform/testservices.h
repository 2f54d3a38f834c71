#pragma once
// The real services of a toolkit as the tests stand on them: every call handed on, with each
// timer kept so that a test can drive it (Elapse runs a tick as its timeout would, without
// waiting for it; the real one waits as long as the test says, an hour by default, so that none
// falls due by itself however slow the machine), each tick the toolkit delivers counted, and
// every notice asked for kept.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formservices.h"
#include "windowservices.h"

class TestServices;

class TestTimer final : public TimerDevice {
public:
    TestTimer(TestServices& services, std::unique_ptr<TimerDevice> real, int intervalMs,
              std::function<void()> onTimer);
    ~TestTimer() override;
    void SetRunning(bool on) override { real_->SetRunning(on); }
    bool IsRunning() const override { return real_->IsRunning(); }
    // The interval the window asked for, whatever the real timer was given.
    int Interval() const { return intervalMs_; }
    // One interval passes: the timer fires if it runs.
    void Elapse() const {
        if (IsRunning()) onTimer_();
    }
    TimerDevice& Real() const { return *real_; }

private:
    TestServices& services_;
    std::unique_ptr<TimerDevice> real_;
    int intervalMs_;
    std::function<void()> onTimer_;
};

class TestServices : public WindowServices {
public:
    explicit TestServices(FormServices& real) : real_(real) {}
    ~TestServices() override;
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    std::unique_ptr<Window> CreateWindow(const WindowDesign& design, WindowEvents& events,
                                         Window* owner) override {
        return real_.CreateWindow(design, events, owner);
    }
    std::unique_ptr<TimerDevice> CreateTimer(int intervalMs,
                                             std::function<void()> onTimer) override;
    MessageBoxResult ShowMessageBox(Window* owner, const MessageBoxRequest& request) override {
        requests.push_back(request);
        return real_.ShowMessageBox(owner, request);
    }
    std::optional<std::string> ShowInputBox(Window* owner,
                                            const InputBoxRequest& request) override {
        return real_.ShowInputBox(owner, request);
    }
    bool IsDialogOpen() const override { return real_.IsDialogOpen(); }
    void PumpEvents() override { real_.PumpEvents(); }
    void Quit() override { real_.Quit(); }
    bool IsEnding() const override { return real_.IsEnding(); }

    FormServices& Real() const { return real_; }
    // The living timers in the order they were made, and the one made last with an interval;
    // the test fails without one.
    const std::vector<TestTimer*>& Timers() const { return timers_; }
    TestTimer& Timer(int intervalMs) const;
    // The living window made last from the design of that name, open or not, or null.
    FormWindow* Made(std::string_view windowName) const;

    // How long the real timers wait; none gives them the interval asked for.
    std::optional<int> realIntervalMs = 60 * 60 * 1000;
    // Every notice asked for, in order, and every tick the toolkit delivered.
    std::vector<MessageBoxRequest> requests;
    int delivered = 0;

private:
    friend class TestTimer;
    FormServices& real_;
    std::vector<TestTimer*> timers_;
};
