/*
 * Creates the program's windows and timers and runs the message loops that serve them. Run and
 * PumpEvents take messages off the thread's queue and give them to Dispatch, which first offers
 * each to the program window it belongs to, if any. Timer messages come back through
 * TimerProcedure, which finds the timer by its id. Windows and timers enter themselves in the
 * lists kept here and leave them in their destructors; the lists hold plain pointers and own
 * nothing. Quit sets the ending flag first, then stops the timers and destroys the windows.
 */
#include "win32services.h"

#include <commctrl.h>

#include <algorithm>

#include "inputbox.h"
#include "messagebox.h"
#include "twips.h"
#include "win32timer.h"
#include "win32window.h"

namespace {

constexpr wchar_t kTimerClass[] = L"Ondamar.Timers";

int ScreenDpi(int axis) {
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, axis);
    ::ReleaseDC(nullptr, screen);
    // GetDeviceCaps gives 0 when it fails, which would shrink every place to nothing.
    return dpi > 0 ? dpi : 96;
}

Win32Window* AsWin32(Window* window) { return dynamic_cast<Win32Window*>(window); }

HWND HandleOf(Window* window) {
    const Win32Window* own = AsWin32(window);
    return own ? own->Handle() : nullptr;
}

// A modal box over no window still keeps the user out of every window of the program.
class DisabledForScope {
public:
    explicit DisabledForScope(std::vector<HWND> windows) : windows_(std::move(windows)) {}
    ~DisabledForScope() {
        for (const HWND window : windows_) {
            // A window may have been destroyed while the box was up, so each handle is checked
            // before it is enabled.
            if (::IsWindow(window)) ::EnableWindow(window, TRUE);
        }
    }
    DisabledForScope(const DisabledForScope&) = delete;
    DisabledForScope& operator=(const DisabledForScope&) = delete;

private:
    std::vector<HWND> windows_;
};

}  // namespace

Win32Services::Win32Services() : Win32Services(ScreenDpi(LOGPIXELSX), ScreenDpi(LOGPIXELSY)) {}

Win32Services::Win32Services(int dpi) : Win32Services(dpi, dpi) {}

// fonts_ reads dpiY_, which works because the header declares dpiY_ before it.
Win32Services::Win32Services(int dpiX, int dpiY) : dpiX_(dpiX), dpiY_(dpiY), fonts_(dpiY_) {
    // Readers' calls reach the windows' objects through the window thread's apartment.
    comStarted_ = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);

    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW timerClass{};
    timerClass.cbSize = sizeof(timerClass);
    // The class is registered once per process; a second services object finds it and reuses it.
    if (!::GetClassInfoExW(instance, kTimerClass, &timerClass)) {
        timerClass.lpfnWndProc = TimerProcedure;
        timerClass.hInstance = instance;
        timerClass.lpszClassName = kTimerClass;
        ::RegisterClassExW(&timerClass);
    }
    // The last argument reaches WM_NCCREATE, where TimerProcedure stores it as the window's user
    // data.
    timerWindow_ = ::CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     instance, this);
    // Shares the timer class but passes no object, so its user data stays null and TimerProcedure
    // ignores any WM_TIMER sent to it.
    hiddenOwner_ = ::CreateWindowExW(WS_EX_TOOLWINDOW, kTimerClass, L"", WS_POPUP, 0, 0, 0, 0,
                                     nullptr, nullptr, instance, nullptr);
}

Win32Services::~Win32Services() {
    for (auto& [id, timer] : timers_) ::KillTimer(timerWindow_, id);
    if (timerWindow_) ::DestroyWindow(timerWindow_);
    if (hiddenOwner_) ::DestroyWindow(hiddenOwner_);
    // Only a CoInitializeEx that succeeded may be balanced here.
    if (comStarted_) ::CoUninitialize();
}

LRESULT CALLBACK Win32Services::TimerProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    if (message == WM_TIMER) {
        auto* self = reinterpret_cast<Win32Services*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!self) return 0;
        // Looked up rather than assumed: a WM_TIMER already queued can arrive after its timer was
        // removed.
        const auto found = self->timers_.find(static_cast<UINT_PTR>(wParam));
        if (found != self->timers_.end()) found->second->Fire();  // may destroy the timer
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

std::unique_ptr<Window> Win32Services::CreateWindow(const WindowDesign& design,
                                                    WindowEvents& events, Window* owner) {
    return std::make_unique<Win32Window>(*this, design, events, AsWin32(owner));
}

std::unique_ptr<TimerDevice> Win32Services::CreateTimer(int intervalMs,
                                                        std::function<void()> onTimer) {
    return std::make_unique<Win32Timer>(*this, intervalMs, std::move(onTimer));
}

MessageBoxResult Win32Services::ShowMessageBox(Window* owner, const MessageBoxRequest& request) {
    return ShowSystemMessageBox(HandleOf(owner), request);
}

std::optional<std::string> Win32Services::ShowInputBox(Window* owner,
                                                       const InputBoxRequest& request) {
    const HWND ownerHandle = HandleOf(owner);
    // With an owner the list is empty and nothing is disabled here; without one, every open window
    // is, until the box returns.
    const DisabledForScope disabled(ownerHandle ? std::vector<HWND>()
                                                : DisableWindowsExcept(nullptr));
    return ShowSystemInputBox(ownerHandle, request);
}

void Win32Services::PumpEvents() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // For the loop outside, which is the one to leave.
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Dispatch(message);
    }
}

void Win32Services::Quit() {
    if (quitting_) return;
    // Set before anything is stopped or destroyed, so a timer that is asked to start during the
    // teardown stays stopped.
    quitting_ = true;
    for (auto& [id, timer] : timers_) timer->SetRunning(false);
    // Destroying a window destroys the windows it owns with it; none raises an event now.
    const std::vector<Win32Window*> windows = windows_;
    // Walks a copy, since a change to windows_ during Destroy would invalidate the loop's
    // iterators.
    for (Win32Window* window : windows) window->Destroy();
    ::PostQuitMessage(0);
}

int Win32Services::Run() {
    MSG message;
    // Tested before each wait, so the loop ends after the message that closed the last window
    // instead of blocking for another. With no window open at the start it returns 0 at once.
    while (AnyWindowOpen()) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        // GetMessageW returns -1 on an error, when message holds nothing to dispatch.
        if (got < 0) return 1;
        Dispatch(message);
    }
    return 0;
}

void Win32Services::Dispatch(MSG& message) {
    if (Win32Window* window = WindowOf(message.hwnd)) {
        // True means the window has dealt with the message, which must then not be dispatched
        // again.
        if (window->PreTranslate(message)) return;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

Win32Window* Win32Services::WindowOf(HWND handle) const {
    if (!handle) return nullptr;
    // GA_ROOT climbs parents but not owners, so a control leads to its top-level window and an
    // owned window to itself.
    const HWND root = ::GetAncestor(handle, GA_ROOT);
    const auto found = std::find_if(windows_.begin(), windows_.end(), [root](Win32Window* window) {
        return window->Handle() == root;
    });
    return found == windows_.end() ? nullptr : *found;
}

bool Win32Services::AnyWindowOpen() const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [](const Win32Window* window) { return window->IsOpen(); });
}

std::vector<HWND> Win32Services::DisableWindowsExcept(const Win32Window* except) {
    std::vector<HWND> disabled;
    for (Win32Window* window : windows_) {
        // Windows already disabled are left out of the result, so a nested modal box doesn't
        // enable what an outer one disabled.
        if (window == except || !window->IsOpen() || !::IsWindowEnabled(window->Handle())) continue;
        ::EnableWindow(window->Handle(), FALSE);
        disabled.push_back(window->Handle());
    }
    return disabled;
}

int Win32Services::PixelsX(int twips) const { return TwipsToPixels(twips, dpiX_); }

int Win32Services::PixelsY(int twips) const { return TwipsToPixels(twips, dpiY_); }

RECT Win32Services::Place(int left, int top, int width, int height) const {
    // Rounding edges rather than sizes keeps neighbours touching: at 120 DPI, places of 100 twips
    // at 0 and at 100 run from 0 to 8 and from 8 to 17 pixels, with no gap.
    return {TwipsEdge(left, dpiX_), TwipsEdge(top, dpiY_), TwipsEdge(left + width, dpiX_),
            TwipsEdge(top + height, dpiY_)};
}

UINT_PTR Win32Services::Add(Win32Timer* timer) {
    // Ids start at 1 and are not reused, so a late WM_TIMER can't fire a newer timer.
    const UINT_PTR id = nextTimerId_++;
    timers_[id] = timer;
    return id;
}

void Win32Services::Remove(Win32Timer* timer) { timers_.erase(timer->Id()); }

void Win32Services::Add(Win32Window* window) { windows_.push_back(window); }

void Win32Services::Remove(Win32Window* window) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}
