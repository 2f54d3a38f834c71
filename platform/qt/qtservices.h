#pragma once
// The window services over Qt Widgets: windows from their descriptions, precise timers, the
// message box and the input box, and the event loop.

#include "windowservices.h"

class QtServices final : public WindowServices {
public:
    std::unique_ptr<Window> CreateWindow(const WindowDesign& design, WindowEvents& events,
                                         Window* owner) override;
    std::unique_ptr<TimerDevice> CreateTimer(int intervalMs,
                                             std::function<void()> onTimer) override;
    MessageBoxResult ShowMessageBox(Window* owner, const MessageBoxRequest& request) override;
    std::optional<std::string> ShowInputBox(Window* owner, const InputBoxRequest& request) override;
    void PumpEvents() override;
    void Quit() override;

    bool IsEnding() const override { return quitting_; }

private:
    bool quitting_ = false;
};
