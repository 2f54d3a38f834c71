#include "testservices.h"

#include <algorithm>
#include <stdexcept>

#include "formwindow.h"

TestTimer::TestTimer(TestServices& services, std::unique_ptr<TimerDevice> real, int intervalMs,
                     std::function<void()> onTimer)
    : services_(services),
      real_(std::move(real)),
      intervalMs_(intervalMs),
      onTimer_(std::move(onTimer)) {
    services_.timers_.push_back(this);
}

TestTimer::~TestTimer() { std::erase(services_.timers_, this); }

TestServices::~TestServices() = default;

std::unique_ptr<TimerDevice> TestServices::CreateTimer(int intervalMs,
                                                       std::function<void()> onTimer) {
    auto real = real_.CreateTimer(realIntervalMs.value_or(intervalMs), [this, onTimer] {
        ++delivered;
        onTimer();
    });
    return std::make_unique<TestTimer>(*this, std::move(real), intervalMs, std::move(onTimer));
}

TestTimer& TestServices::Timer(int intervalMs) const {
    const auto found = std::find_if(timers_.rbegin(), timers_.rend(), [&](const TestTimer* t) {
        return t->Interval() == intervalMs;
    });
    if (found == timers_.rend()) {
        throw std::out_of_range("no timer of " + std::to_string(intervalMs) + " ms");
    }
    return **found;
}

FormWindow* TestServices::Made(std::string_view windowName) const {
    const std::vector<FormWindow*>& windows = real_.Windows();
    const auto found = std::find_if(windows.rbegin(), windows.rend(), [&](const FormWindow* w) {
        return w->Model().Design().name == windowName;
    });
    return found == windows.rend() ? nullptr : *found;
}
