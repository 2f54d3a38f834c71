#pragma once
// What the windows need of a windowing toolkit: windows built from a description, their
// controls by name and index, their events, timers, the message box, the input box, pending
// events and the end of the program. Qt and Win32 each implement it; tests use a fake. The
// shared rules over it (no nesting ticks, ending) are in runtime.h.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "listitems.h"
#include "windowdesign.h"

struct ControlRef {
    std::string_view name;
    int index = -1;
};

// A window's events, which its code handles; every one has a default that does nothing.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void Load() {}
    // The user closed the window (close button, system menu, Alt+F4); it closes.
    virtual void Unload() {}
    // A label or button was clicked (Enter and Escape press the default and cancel buttons),
    // or an option button turned on, by the user or by the program.
    virtual void Click(std::string_view /*control*/, int /*index*/) {}
    virtual void MenuClick(std::string_view /*menu*/) {}
    // With keyPreview: a typed key, before any control sees it.
    virtual void KeyPress(int /*key*/) {}
};

// One opening of a window: made hidden from its description, loaded when first shown, gone
// once closed (a window opened anew is made anew).
class Window {
public:
    virtual ~Window() = default;

    // Raises Load before the first display; an open window only comes to the front.
    virtual void Show() = 0;
    // Raises Load, shows the window modally and returns once it is closed.
    virtual void ShowModal() = 0;
    // Closes it without raising Unload.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    virtual void SetTitle(std::string_view title) = 0;
    virtual std::string Title() const = 0;

    // A text box's caption is its text.
    virtual void SetCaption(ControlRef control, std::string_view caption) = 0;
    virtual std::string Caption(ControlRef control) const = 0;
    virtual void SetBackColour(ControlRef control, const Colour& colour) = 0;
    virtual void SetEnabled(ControlRef control, bool on) = 0;
    virtual bool IsEnabled(ControlRef control) const = 0;
    virtual void SetVisible(ControlRef control, bool on) = 0;
    virtual bool IsVisible(ControlRef control) const = 0;
    // Check boxes and option buttons. Turning an option on turns the others of the window off
    // and raises its Click when it was off.
    virtual void SetValue(ControlRef control, int value) = 0;
    virtual int Value(ControlRef control) const = 0;
    // The whole list in one step, in order; the list reads its entries from items as it shows
    // them, and keeps them until it is given others or its window closes.
    virtual void SetListItems(ControlRef control, ListItems items) = 0;
    // What readers say of a control besides its name; an empty text gives back its own.
    virtual void SetAccessibleDescription(ControlRef control, std::string_view text) = 0;

    virtual void SetMenuVisible(std::string_view menu, bool on) = 0;
    virtual bool IsMenuVisible(std::string_view menu) const = 0;
};

// A toolkit timer: while running, onTimer once per interval on the window thread.
class TimerDevice {
public:
    virtual ~TimerDevice() = default;
    virtual void SetRunning(bool on) = 0;
    virtual bool IsRunning() const = 0;
};

enum class MessageBoxKind { ok, okCritical, okExclamation, okInformation, yesNoDefaultNo };
enum class MessageBoxResult { ok, yes, no };

struct MessageBoxRequest {
    std::string text;
    std::string title;
    MessageBoxKind kind = MessageBoxKind::ok;
    std::string okText;
    std::string yesText;
    std::string noText;
};

struct InputBoxRequest {
    std::string prompt;
    std::string title;
    std::string okText;
    std::string cancelText;
};

class WindowServices {
public:
    virtual ~WindowServices() = default;

    // owner: the window it belongs to (it has then no task-bar button of its own), or null.
    virtual std::unique_ptr<Window> CreateWindow(const WindowDesign& design, WindowEvents& events,
                                                 Window* owner) = 0;
    virtual std::unique_ptr<TimerDevice> CreateTimer(int intervalMs,
                                                     std::function<void()> onTimer) = 0;

    // Modal over owner (or over the application); Esc and the close button answer an OK box
    // with OK and a yes/no box with No.
    virtual MessageBoxResult ShowMessageBox(Window* owner, const MessageBoxRequest& request) = 0;
    // The typed text, or nothing when cancelled.
    virtual std::optional<std::string> ShowInputBox(Window* owner,
                                                    const InputBoxRequest& request) = 0;

    // Whether a message box or the input box is open now.
    virtual bool IsDialogOpen() const = 0;

    // Runs every waiting event, user input included, then returns.
    virtual void PumpEvents() = 0;
    // Closes every window at once and leaves every event loop; no event is raised after it.
    virtual void Quit() = 0;
    // From the first Quit on: the program's one mark of its end, which every window and timer
    // of it obeys.
    virtual bool IsEnding() const = 0;
};
