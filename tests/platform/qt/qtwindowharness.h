#pragma once
// What a test of the windows over Qt stands on: the real Qt services, with the application's
// folders in a temporary folder of the test's own and every window and timer they make kept
// for the test to reach, and the runtime over them. The test drives the timers: Elapse() runs
// a tick as the real timeout would, without waiting for it.

#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qtservices.h"
#include "qtwindow.h"
#include "runtime.h"
#include "tempfolder.h"

class QtTestServices;

class QtTestTimer final : public TimerDevice {
public:
    QtTestTimer(QtTestServices& services, std::unique_ptr<TimerDevice> real, int intervalMs,
                std::function<void()> onTimer);
    ~QtTestTimer() override;
    void SetRunning(bool on) override { real_->SetRunning(on); }
    bool IsRunning() const override { return real_->IsRunning(); }
    // The interval the window asked for, whatever the real timer was given.
    int Interval() const { return intervalMs_; }
    // One interval passes: the timer fires if it runs.
    void Elapse() const {
        if (IsRunning()) onTimer_();
    }

private:
    QtTestServices& services_;
    std::unique_ptr<TimerDevice> real_;
    int intervalMs_;
    std::function<void()> onTimer_;
};

class QtTestServices final : public WindowServices {
public:
    QtTestServices();
    ~QtTestServices() override;
    QtTestServices(const QtTestServices&) = delete;
    QtTestServices& operator=(const QtTestServices&) = delete;

    std::unique_ptr<Window> CreateWindow(const WindowDesign& design, WindowEvents& events,
                                         Window* owner) override;
    std::unique_ptr<TimerDevice> CreateTimer(int intervalMs,
                                             std::function<void()> onTimer) override;
    MessageBoxResult ShowMessageBox(Window* owner, const MessageBoxRequest& request) override {
        return qt_.ShowMessageBox(owner, request);
    }
    std::optional<std::string> ShowInputBox(Window* owner,
                                            const InputBoxRequest& request) override {
        return qt_.ShowInputBox(owner, request);
    }
    void PumpEvents() override { qt_.PumpEvents(); }
    void Quit() override { qt_.Quit(); }
    bool IsEnding() const override { return qt_.IsEnding(); }

    // The program's folder: a fresh temporary one, empty at first.
    std::filesystem::path ProgramFolder() const { return folder_.path() / "program"; }
    // The top-level widget of the window made last from the description of that name, or
    // null once that window is gone.
    FormWidget* Form(std::string_view windowName) const;
    // The living timer made last with that interval; the test fails without one.
    QtTestTimer& Timer(int intervalMs) const;

    // How often the real timers run. The test drives them, so by default they wait an hour and
    // none fires by itself, however slow the machine; 0 lets a test see a real timeout arrive
    // without waiting the window's time, and nothing gives them the interval asked for.
    std::optional<int> realIntervalMs = 60 * 60 * 1000;

private:
    friend class QtTestTimer;
    QtServices qt_;
    TempFolder folder_;
    std::vector<std::pair<std::string, QPointer<FormWidget>>> windows_;
    std::vector<QtTestTimer*> timers_;
};

struct QtWindowHarness {
    QtTestServices services;
    Runtime runtime{services};
};

// A window of no content, to own the windows under test as the main window owns them.
class OwnerWindow {
public:
    explicit OwnerWindow(WindowServices& services);
    Window& Get() { return *window_; }
    FormWidget* Widget() const { return static_cast<QtWindow&>(*window_).Widget(); }

private:
    WindowEvents events_;
    std::unique_ptr<Window> window_;
};
