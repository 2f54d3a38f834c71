#pragma once
// A fake of the window services for the windows' tests, with no toolkit: each window keeps
// its controls' state as its description set it, records what the code changes, and lets a
// test act as the user would (clicks on shown, enabled controls only; menus only when shown),
// answer message boxes and the input box from a script, and fire timers on request.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formgeometry.h"
#include "formmodel.h"
#include "windowservices.h"

class FakeServices;

// The fake's controls are the form model's own state.
using FakeControl = ControlState;

class FakeWindow final : public Window {
public:
    FakeWindow(FakeServices& services, const WindowDesign& design, WindowEvents& events,
               Window* owner);
    ~FakeWindow() override;

    void Show() override;
    void ShowModal() override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    void SetTitle(std::string_view title) override { model_.SetTitle(title); }
    std::string Title() const override { return model_.Title(); }
    void SetCaption(ControlRef control, std::string_view caption) override;
    std::string Caption(ControlRef control) const override;
    void SetBackColour(ControlRef control, const Colour& colour) override;
    void SetEnabled(ControlRef control, bool on) override;
    bool IsEnabled(ControlRef control) const override;
    void SetVisible(ControlRef control, bool on) override;
    bool IsVisible(ControlRef control) const override;
    void SetValue(ControlRef control, int value) override;
    int Value(ControlRef control) const override;
    void SetListItems(ControlRef control, ListItems items) override;
    void SetAccessibleDescription(ControlRef control, std::string_view text) override;
    void SetMenuVisible(std::string_view menu, bool on) override;
    bool IsMenuVisible(std::string_view menu) const override;

    // The user's side. Each returns false, and does nothing, when the user could not do it:
    // the window is closed, the control hidden or disabled, the menu hidden.
    bool UserClick(std::string_view name, int index = -1);
    bool UserCheck(std::string_view name, bool on);  // a check box clicked to that value
    bool UserType(std::string_view name, std::string_view text);
    bool UserMenu(std::string_view menu);
    // The menu item's command as its menu delivers it to the window, which no box in front
    // holds back: false, and nothing done, when the window is closed or the item hidden.
    bool MenuCommand(std::string_view menu);
    // A key typed into the window: the key preview's KeyPress first, then a character goes
    // into the focused text box, and Enter (13) and Escape (27) press their buttons, as the
    // form model chooses them.
    bool UserKey(int key);
    // The focus put on a control, as a click or Tab would; false when it takes no focus.
    bool UserFocus(std::string_view name, int index = -1);
    // The control with the focus, or an empty name.
    ControlRef Focused() const;
    void UserClose();  // the close button: Unload, then closed
    // Open, and no modal window above it nor a box or prompt in front of every window: the
    // user's input reaches it.
    bool Reachable() const;

    const FakeControl& Control(std::string_view name, int index = -1) const;
    // Where the control stands, in pixels of 15 twips, as a fixed-pitch font of 7 by 13
    // pixels measures a fitted label's text.
    Box PlaceOf(ControlRef control) const;
    const WindowDesign& Design() const { return model_.Design(); }
    Window* Owner() const { return owner_; }
    int Loads() const { return loads_; }
    int BroughtToFront() const { return fronts_; }
    bool WasShownModal() const { return modal_; }

private:
    bool Usable(std::size_t control) const { return Reachable() && model_.Usable(control); }
    void Press(std::optional<std::size_t> button);
    void LoadOnce();

    FakeServices& services_;
    FormModel model_;
    WindowEvents& events_;
    Window* owner_;
    std::optional<std::size_t> focus_;
    bool open_ = false;
    bool modal_ = false;
    int loads_ = 0;
    int fronts_ = 0;
};

class FakeTimer final : public TimerDevice {
public:
    FakeTimer(FakeServices& services, int intervalMs, std::function<void()> onTimer);
    ~FakeTimer() override;
    void SetRunning(bool on) override { running_ = on; }
    bool IsRunning() const override { return running_; }
    int Interval() const { return intervalMs_; }
    // One interval passes: the timer fires if it runs.
    void Elapse() {
        if (running_) onTimer_();
    }

private:
    FakeServices& services_;
    int intervalMs_;
    std::function<void()> onTimer_;
    bool running_ = false;
};

class FakeServices final : public WindowServices {
public:
    struct ShownMessage {
        Window* owner;
        MessageBoxRequest request;
    };
    struct ShownInput {
        Window* owner;
        InputBoxRequest request;
    };

    std::unique_ptr<Window> CreateWindow(const WindowDesign& design, WindowEvents& events,
                                         Window* owner) override;
    std::unique_ptr<TimerDevice> CreateTimer(int intervalMs,
                                             std::function<void()> onTimer) override;
    MessageBoxResult ShowMessageBox(Window* owner, const MessageBoxRequest& request) override;
    std::optional<std::string> ShowInputBox(Window* owner, const InputBoxRequest& request) override;
    void PumpEvents() override;
    void Quit() override;
    bool IsEnding() const override { return quit; }

    // The open window made last from the description of that name, or null.
    FakeWindow* Find(std::string_view windowName) const;
    FakeWindow& Get(std::string_view windowName) const;
    // Every timer made, in order, while it lives.
    const std::vector<FakeTimer*>& Timers() const { return timers_; }

    // Answers for the boxes, in order; a box with no answer left fails the test and gets the
    // box's default.
    std::deque<MessageBoxResult> answers;
    std::deque<std::optional<std::string>> inputs;
    // Runs while a box is open, before it is answered, as events the user causes meanwhile.
    std::function<void(const ShownMessage&)> whileMessageOpen;
    // Runs while the prompt is open, before it is answered.
    std::function<void(const ShownInput&)> whileInputOpen;
    // Runs while a modal window is open; ShowModal returns when it returns.
    std::function<void(FakeWindow&)> whileModal;
    // Runs at each pump of events.
    std::function<void()> onPump;

    std::vector<ShownMessage> messages;
    std::vector<ShownInput> prompts;
    int pumps = 0;
    bool quit = false;

private:
    friend class FakeWindow;
    friend class FakeTimer;
    std::vector<FakeWindow*> windows_;
    std::vector<FakeTimer*> timers_;
    std::vector<const FakeWindow*> modal_;  // the windows shown modally, the last on top
    int dialogsOpen_ = 0;
};
