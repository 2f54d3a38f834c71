#pragma once
// A fake of the window services for the windows' tests, with no toolkit: each window is the
// program's one FormWindow over a fake screen, which keeps what the window told it to show and
// lets a test act as the user would on what it shows (clicks on shown, enabled controls of a
// window that nothing holds; menus only when shown), answer message boxes and the input box
// from a script, and fire timers on request.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formbackend.h"
#include "formgeometry.h"
#include "formmodel.h"
#include "formservices.h"
#include "formwindow.h"

class FakeServices;

// The fake's controls are the form model's own state.
using FakeControl = ControlState;

// The fake's system holds the stand-ins and "Arial", but none of the other faces the designs
// name.
bool FakeSystemHoldsFace(std::string_view face);

// What the fake screen shows of one window: what its FormWindow told it, no more. Its text is
// measured as a fixed-pitch font of 7 by 13 pixels draws it, narrower as it is condensed.
class FakeScreen final : public FormBackend {
public:
    struct Shown {
        std::string caption;
        bool shown = true;
        bool enabled = true;
        bool checked = false;
        ControlColours colours;
        FontDesign font;
        int stretch = 100;
        Box place;
        ListItems items;  // as the window gave them
        std::string description;
    };

    FakeScreen(FormWindow& window, FakeServices& services);

    void MakeControl(std::size_t control) override;
    void MakeMenus() override;
    Dpi ScreenDpi() const override { return {}; }
    SchemeColours Scheme() const override { return StandardScheme(); }
    bool FaceInstalled(std::string_view face) const override { return FakeSystemHoldsFace(face); }
    TextExtent MeasureText(const FontDesign& font, int stretch, std::string_view text,
                           int wrapWidth) const override;
    Box TextArea(std::size_t control, const Box& place) const override;
    std::optional<Box> PictureSize(std::size_t) const override { return std::nullopt; }
    void SetTitle(std::string_view title) override { this->title = title; }
    void SetClientSize(int width, int height) override { client = {0, 0, width, height}; }
    void SetPlace(std::size_t control, const Box& place) override;
    void SetFont(std::size_t control, const FontDesign& font, int stretch) override;
    void SetColours(std::size_t control, const ControlColours& colours) override;
    void SetCaption(std::size_t control, std::string_view caption) override;
    void SetShown(std::size_t control, bool on) override { controls[control].shown = on; }
    void SetEnabled(std::size_t control, bool on) override { controls[control].enabled = on; }
    void SetChecked(std::size_t control, bool on) override { controls[control].checked = on; }
    void SetListItems(std::size_t control, ListItems items) override;
    void SetDescription(std::size_t control, std::string_view text) override;
    void SetMenuShown(std::size_t menu, bool on) override { menus[menu] = on; }
    void Focus(std::optional<std::size_t> control) override { focus = control; }
    std::optional<std::size_t> Focused() const override { return focus; }
    void Show(bool modal) override;
    void BringToFront() override { ++fronts; }
    void Hold(bool on) override { held = on; }
    void RunModal() override;
    void Close() override { open = false; }

    // The control shown and enabled on screen in a shown window that nothing holds: the user
    // can reach it.
    bool Reaches(std::size_t control) const;
    // The menu shown on screen, with every menu above it.
    bool MenuShown(std::size_t menu) const;

    FormWindow& window;
    const FormModel& model;
    std::vector<Shown> controls;
    std::vector<bool> menus;
    std::string title;
    Box client;
    std::optional<std::size_t> focus;
    bool open = false;
    bool held = false;
    bool shownModal = false;
    int fronts = 0;

private:
    FakeServices& services_;
};

// Load counted as it is raised, before the window's code gets it.
class LoadCountingEvents final : public WindowEvents {
public:
    explicit LoadCountingEvents(WindowEvents& events) : events_(events) {}
    void Load() override {
        ++loads;
        events_.Load();
    }
    void Unload() override { events_.Unload(); }
    void Click(std::string_view control, int index) override { events_.Click(control, index); }
    void MenuClick(std::string_view menu) override { events_.MenuClick(menu); }
    void KeyPress(int key) override { events_.KeyPress(key); }
    int loads = 0;

private:
    WindowEvents& events_;
};

struct FakeWindowEvents {
    explicit FakeWindowEvents(WindowEvents& events) : counting(events) {}
    LoadCountingEvents counting;
};

// A window of the fake services: the program's FormWindow, with the user's hand and eye on its
// fake screen.
class FakeWindow final : private FakeWindowEvents, public FormWindow {
public:
    FakeWindow(FakeServices& services, const WindowDesign& design, WindowEvents& events,
               Window* owner);

    // The user's side. Each returns false, and does nothing, when the user could not do it:
    // the window is closed or held, the control hidden or disabled on screen, the menu hidden.
    bool UserClick(std::string_view name, int index = -1);
    bool UserCheck(std::string_view name, bool on);  // a check box clicked to that value
    bool UserType(std::string_view name, std::string_view text);
    bool UserMenu(std::string_view menu);
    // The menu item's command as its menu delivers it to the window, whatever holds the user's
    // hand meanwhile: false, and nothing done, when the window is closed or the item hidden.
    bool MenuCommand(std::string_view menu);
    // A key typed into the window: what the window hears first, then a character goes into
    // the focused text box, Tab moves the focus, and Enter (13) and Escape (27) press their
    // buttons.
    bool UserKey(int key);
    // The focus put on a control, as a click or Tab would; false when it takes no focus.
    bool UserFocus(std::string_view name, int index = -1);
    // The control with the focus, or an empty name.
    ControlRef Focused() const;
    void UserClose();  // the close button
    // A screen reader's press; false when the window refuses it.
    bool ReaderPress(std::string_view name, int index = -1);
    // Shown, and nothing holds the user's input back from it.
    bool Reachable() const { return screen_.open && !screen_.held; }

    const FakeControl& Control(std::string_view name, int index = -1) const;
    const FakeScreen::Shown& OnScreen(std::string_view name, int index = -1) const;
    // A list's rows as they show, and the entries it was given.
    std::vector<std::string> ListRows(std::string_view name) const;
    const ListItems& ListEntries(std::string_view name) const;
    const FakeScreen& Screen() const { return screen_; }
    const WindowDesign& Design() const { return Model().Design(); }
    int Loads() const { return counting.loads; }
    int BroughtToFront() const { return screen_.fronts; }
    bool WasShownModal() const { return screen_.shownModal; }

private:
    std::size_t IndexOf(std::string_view name, int index) const;

    FakeScreen& screen_;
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

class FakeServices final : public FormServices {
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
    std::unique_ptr<FormBackend> MakeBackend(FormWindow& window, FormWindow* owner) override;
    std::unique_ptr<TimerDevice> CreateTimer(int intervalMs,
                                             std::function<void()> onTimer) override;
    void PumpEvents() override;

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

protected:
    MessageBoxResult RunMessageBox(FormWindow* owner, const MessageBoxRequest& request) override;
    std::optional<std::string> RunInputBox(FormWindow* owner,
                                           const InputBoxRequest& request) override;
    void LeaveLoops() override {}

private:
    friend class FakeTimer;
    std::vector<FakeTimer*> timers_;
};
