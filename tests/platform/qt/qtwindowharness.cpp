/*
 * Wraps the real Qt services so that a test can reach what they make. Windows and timers are
 * created by the real services and noted in lists on the way out, and Form and Timer search those
 * lists. A timer enters its list when built and leaves it when destroyed, so the services must
 * outlive their timers.
 */
#include "qtwindowharness.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

QtTestTimer::QtTestTimer(QtTestServices& services, std::unique_ptr<TimerDevice> real,
                         int intervalMs, std::function<void()> onTimer)
    : services_(services),
      real_(std::move(real)),
      intervalMs_(intervalMs),
      onTimer_(std::move(onTimer)) {
    services_.timers_.push_back(this);
}

QtTestTimer::~QtTestTimer() { std::erase(services_.timers_, this); }

QtTestServices::QtTestServices() { std::filesystem::create_directory(ProgramFolder()); }

QtTestServices::~QtTestServices() {
    // After the end of the program Qt leaves every event loop at once, new ones included,
    // until the application's own loop runs again: run it for a moment, so the next test's
    // modal windows and message boxes stay open.
    if (qt_.IsEnding()) {
        // Queued before exec(), so the loop ends on its first turn instead of running on.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

std::unique_ptr<Window> QtTestServices::CreateWindow(const WindowDesign& design,
                                                     WindowEvents& events, Window* owner) {
    std::unique_ptr<Window> window = qt_.CreateWindow(design, events, owner);
    windows_.emplace_back(design.name, static_cast<QtWindow&>(*window).Widget());
    return window;
}

std::unique_ptr<TimerDevice> QtTestServices::CreateTimer(int intervalMs,
                                                         std::function<void()> onTimer) {
    // The callback is copied here and moved only below, so a real timeout and Elapse() run the
    // same function.
    std::unique_ptr<TimerDevice> real =
        qt_.CreateTimer(realIntervalMs.value_or(intervalMs), onTimer);
    return std::make_unique<QtTestTimer>(*this, std::move(real), intervalMs, std::move(onTimer));
}

FormWidget* QtTestServices::Form(std::string_view windowName) const {
    // Searches from the back, so the newest window of a name wins, even when it is gone and an
    // older one lives.
    const auto found = std::find_if(windows_.rbegin(), windows_.rend(),
                                    [&](const auto& made) { return made.first == windowName; });
    return found == windows_.rend() ? nullptr : found->second.data();
}

QtTestTimer& QtTestServices::Timer(int intervalMs) const {
    const auto found = std::find_if(timers_.rbegin(), timers_.rend(), [&](const QtTestTimer* t) {
        return t->Interval() == intervalMs;
    });
    if (found == timers_.rend()) {
        throw std::out_of_range("no timer of " + std::to_string(intervalMs) + " ms");
    }
    return **found;
}

namespace {

WindowDesign OwnerDesign() {
    WindowDesign design;
    design.name = "owner";
    design.caption = "owner";
    design.clientWidth = 3000;
    design.clientHeight = 2000;
    return design;
}

}  // namespace

// The window gets events_ by reference; declared before window_, it is built first and destroyed
// last.
OwnerWindow::OwnerWindow(WindowServices& services)
    : window_(services.CreateWindow(OwnerDesign(), events_, nullptr)) {}
