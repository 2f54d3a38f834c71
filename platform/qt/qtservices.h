#pragma once
// The window services over Qt Widgets: each window's Qt side, precise timers, the message box
// and the input box, and the event loop.

#include "formservices.h"

class QtServices final : public FormServices {
public:
    std::unique_ptr<FormBackend> MakeBackend(FormWindow& window, FormWindow* owner) override;
    std::unique_ptr<TimerDevice> CreateTimer(int intervalMs,
                                             std::function<void()> onTimer) override;
    void PumpEvents() override;

protected:
    MessageBoxResult RunMessageBox(FormWindow* owner, const MessageBoxRequest& request) override;
    std::optional<std::string> RunInputBox(FormWindow* owner,
                                           const InputBoxRequest& request) override;
    void LeaveLoops() override;
};
