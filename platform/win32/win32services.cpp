#include "win32services.h"

#include <commctrl.h>

#include <algorithm>

#include "dpi.h"
#include "formwindow.h"
#include "inputbox.h"
#include "messagebox.h"
#include "win32timer.h"
#include "win32window.h"

namespace {

constexpr wchar_t kTimerClass[] = L"Ondamar.Timers";

HWND HandleOf(FormWindow* window) { return window ? Win32Window::Of(*window).Handle() : nullptr; }

}  // namespace

Win32Services::Win32Services() : Win32Services(SystemDpi(), false) {}

Win32Services::Win32Services(int dpi) : Win32Services(dpi, true) {}

Win32Services::Win32Services(int dpi, bool fixed) : dpi_(dpi), fixedDpi_(fixed) {
    // Readers' calls reach the windows' objects through the window thread's apartment.
    comStarted_ = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);

    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW timerClass{};
    timerClass.cbSize = sizeof(timerClass);
    if (!::GetClassInfoExW(instance, kTimerClass, &timerClass)) {
        timerClass.lpfnWndProc = TimerProcedure;
        timerClass.hInstance = instance;
        timerClass.lpszClassName = kTimerClass;
        ::RegisterClassExW(&timerClass);
    }
    timerWindow_ = ::CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     instance, this);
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

int Win32Services::DpiOf(HWND window) const { return fixedDpi_ ? dpi_ : WindowDpi(window); }

FontCache& Win32Services::Fonts(int dpi) const {
    return fonts_.try_emplace(dpi, dpi).first->second;
}

std::unique_ptr<FormBackend> Win32Services::MakeBackend(FormWindow& window, FormWindow* owner) {
    return std::make_unique<Win32Window>(*this, window, owner ? &Win32Window::Of(*owner) : nullptr);
}

std::unique_ptr<TimerDevice> Win32Services::CreateTimer(int intervalMs,
                                                        std::function<void()> onTimer) {
    return std::make_unique<Win32Timer>(*this, intervalMs, std::move(onTimer));
}

MessageBoxResult Win32Services::RunMessageBox(FormWindow* owner, const MessageBoxRequest& request) {
    return ShowSystemMessageBox(HandleOf(owner), request);
}

std::optional<std::string> Win32Services::RunInputBox(FormWindow* owner,
                                                      const InputBoxRequest& request) {
    return ShowSystemInputBox(HandleOf(owner), request);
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

void Win32Services::LeaveLoops() {
    for (auto& [id, timer] : timers_) timer->SetRunning(false);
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
    const HWND root = ::GetAncestor(handle, GA_ROOT);
    for (FormWindow* window : Windows()) {
        Win32Window& own = static_cast<Win32Window&>(window->Backend());
        if (own.Handle() == root) return &own;
    }
    return nullptr;
}

bool Win32Services::AnyWindowOpen() const {
    return std::any_of(Windows().begin(), Windows().end(),
                       [](const FormWindow* window) { return window->IsOpen(); });
}

UINT_PTR Win32Services::Add(Win32Timer* timer) {
    // Ids start at 1 and are not reused, so a late WM_TIMER can't fire a newer timer.
    const UINT_PTR id = nextTimerId_++;
    timers_[id] = timer;
    return id;
}

void Win32Services::Remove(Win32Timer* timer) { timers_.erase(timer->Id()); }
