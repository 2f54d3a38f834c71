#pragma once
// What the tests of the Win32 window services share: small window descriptions, a recorder
// of the events a window raises, waits that pump messages until something happens (bounded,
// never a fixed sleep), a hand that acts on a dialog once it opens, and readers of the real
// controls.

#include <gtest/gtest.h>
#include "win32api.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "utf16.h"
#include "win32services.h"
#include "win32window.h"

namespace win32test {

inline ControlDesign Control(std::string name, ControlKind kind, int left, int top, int width,
                             int height, std::string caption = {}, int index = -1) {
    ControlDesign control =
        Placed(std::move(name), kind, left, top, width, height, std::move(caption));
    control.index = index;
    return control;
}

inline WindowDesign Form(std::string name, int clientWidth, int clientHeight) {
    WindowDesign window;
    window.name = std::move(name);
    window.caption = "Prueba";
    window.clientWidth = clientWidth;
    window.clientHeight = clientHeight;
    window.placement = WindowPlacement::centreScreen;
    return window;
}

// Every event, as a line: "Load", "Unload", "Click Label1 3", "Menu mnuSalir", "Key 65".
class RecordedEvents : public WindowEvents {
public:
    std::vector<std::string> log;
    std::function<void()> onLoad;
    std::function<void()> onUnload;
    std::function<void(std::string_view, int)> onClick;
    std::function<void(std::string_view)> onMenu;
    std::function<void(int)> onKey;

    void Load() override {
        log.push_back("Load");
        if (onLoad) onLoad();
    }
    void Unload() override {
        log.push_back("Unload");
        if (onUnload) onUnload();
    }
    void Click(std::string_view control, int index) override {
        log.push_back("Click " + std::string(control) + " " + std::to_string(index));
        if (onClick) onClick(control, index);
    }
    void MenuClick(std::string_view menu) override {
        log.push_back("Menu " + std::string(menu));
        if (onMenu) onMenu(menu);
    }
    void KeyPress(int key) override {
        log.push_back("Key " + std::to_string(key));
        if (onKey) onKey(key);
    }
};

// Pumps the services' messages until done() holds or the limit passes; whether it held.
inline bool PumpUntil(Win32Services& services, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        services.PumpEvents();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// Lets the messages that are waiting run, a few rounds, so that painting and posted
// notifications are done.
inline void Settle(Win32Services& services) {
    for (int round = 0; round < 3; ++round) services.PumpEvents();
}

inline std::string Text(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Utf8(text);
}

inline std::string ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return Utf8(name);
}

// A list box's entries, in order.
inline std::vector<std::string> ListEntries(HWND list) {
    std::vector<std::string> entries;
    const auto count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
        std::wstring entry(static_cast<std::size_t>(::SendMessageW(list, LB_GETTEXTLEN, i, 0)),
                           L'\0');
        ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(entry.data()));
        entries.push_back(Utf8(entry));
    }
    return entries;
}

// A control's place in its parent's client area, in pixels.
inline RECT PlaceInParent(HWND control) {
    RECT place;
    ::GetWindowRect(control, &place);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// The colour of a pixel of a window's client area as it is on the screen.
inline COLORREF ScreenPixel(HWND window, int x, int y) {
    POINT point{x, y};
    ::ClientToScreen(window, &point);
    const HDC screen = ::GetDC(nullptr);
    const COLORREF colour = ::GetPixel(screen, point.x, point.y);
    ::ReleaseDC(nullptr, screen);
    return colour;
}

// Whether a pixel shows the colour once the drawing has reached the screen, which happens a
// little after the painting.
inline testing::AssertionResult Shows(Win32Services& services, HWND window, int x, int y,
                                      COLORREF colour) {
    if (PumpUntil(
            services, [&] { return ScreenPixel(window, x, y) == colour; },
            std::chrono::seconds(5))) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                       << ScreenPixel(window, x, y) << ", not " << colour;
}

// A real click of the left button at a point of a window's client area, through the
// system's input queue, so that it goes wherever the system sends a click there.
inline void ClickAt(HWND window, int x, int y) {
    POINT point{x, y};
    ::ClientToScreen(window, &point);
    ::SetCursorPos(point.x, point.y);
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}

// A bare function key pressed and released through the system's input queue, so that it goes
// to the window in front.
inline void PressFunctionKey(int number) {
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = static_cast<WORD>(VK_F1 + number - 1);
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}

// The first shown dialog (message box or prompt) of this thread, or null.
inline HWND OpenDialog() {
    HWND found = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            if (ClassOf(window) != "#32770" || !::IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Acts on the next dialog of this thread once it is shown, from a timer that the dialog's
// own message loop runs. The act must close the dialog. A dialog that never opens leaves the
// act undone, which the test sees.
class WhenDialogOpens {
public:
    explicit WhenDialogOpens(std::function<void(HWND)> act) {
        Current() = this;
        act_ = std::move(act);
        timer_ = ::SetTimer(nullptr, 0, 20, Look);
    }
    ~WhenDialogOpens() {
        ::KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    WhenDialogOpens(const WhenDialogOpens&) = delete;
    WhenDialogOpens& operator=(const WhenDialogOpens&) = delete;

    bool Acted() const { return acted_; }

private:
    static WhenDialogOpens*& Current() {
        static WhenDialogOpens* current = nullptr;
        return current;
    }
    static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD) {
        WhenDialogOpens* self = Current();
        if (!self || self->acted_) return;
        const HWND dialog = OpenDialog();
        if (!dialog) return;
        self->acted_ = true;
        ::KillTimer(nullptr, self->timer_);
        self->act_(dialog);
    }

    std::function<void(HWND)> act_;
    UINT_PTR timer_ = 0;
    bool acted_ = false;
};

inline Win32Window& Real(std::unique_ptr<::Window>& window) { return Win32Window::Of(*window); }

}  // namespace win32test
