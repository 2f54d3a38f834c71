#pragma once
// The window services over Win32 alone: each window's Win32 side, SetTimer timers, the system
// message box, a prompt built in memory, a PeekMessage pump and the loops that the end leaves.
// One object per program, on the window thread.

#include "win32api.h"

#include <map>
#include <memory>
#include <vector>

#include "colours.h"
#include "fonts.h"
#include "formgeometry.h"
#include "formservices.h"

class Win32Timer;
class Win32Window;

class Win32Services final : public FormServices {
public:
    Win32Services();
    // Its windows made at a DPI of its own rather than their monitors', as a screen of that
    // DPI would show them; a window told of another DPI takes that one.
    explicit Win32Services(int dpi);
    ~Win32Services() override;
    Win32Services(const Win32Services&) = delete;
    Win32Services& operator=(const Win32Services&) = delete;

    std::unique_ptr<FormBackend> MakeBackend(FormWindow& window, FormWindow* owner) override;
    std::unique_ptr<TimerDevice> CreateTimer(int intervalMs,
                                             std::function<void()> onTimer) override;
    void PumpEvents() override;

    // The program's own loop, once its first windows are shown: until Quit, or until no
    // window is open any more. The exit code.
    int Run();

    // What the windows and timers share. The DPI that windows are made at where their
    // monitor's is not asked for: the system's, or the one these services were made with.
    Dpi ScreenDpi() const { return {dpi_, dpi_}; }
    // The DPI a window just made is laid out at.
    int DpiOf(HWND window) const;
    // The fonts at a DPI, each made once for every window at that DPI.
    FontCache& Fonts(int dpi) const;
    HBRUSH Brush(COLORREF colour) { return brushes_.Get(colour); }
    // The hidden owner of windows that have no owner and no task-bar button.
    HWND HiddenOwner() const { return hiddenOwner_; }
    HWND TimerWindow() const { return timerWindow_; }
    // The program's window that holds this handle, itself or as a control, or null.
    Win32Window* WindowOf(HWND handle) const;

    // Runs messages until done() holds, or leaves at a WM_QUIT, which it posts again for the
    // loops outside it.
    template <typename Done>
    void RunUntil(Done done) {
        MSG message;
        while (!done()) {
            const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
            if (got == 0) {
                ::PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            if (got < 0) return;
            Dispatch(message);
        }
    }

    UINT_PTR Add(Win32Timer* timer);
    void Remove(Win32Timer* timer);

protected:
    MessageBoxResult RunMessageBox(FormWindow* owner, const MessageBoxRequest& request) override;
    std::optional<std::string> RunInputBox(FormWindow* owner,
                                           const InputBoxRequest& request) override;
    // The system's box and prompt disable their owner themselves.
    bool BoxHoldsItsOwner() const override { return true; }
    void LeaveLoops() override;

private:
    Win32Services(int dpi, bool fixed);
    static LRESULT CALLBACK TimerProcedure(HWND, UINT, WPARAM, LPARAM);
    void Dispatch(MSG& message);
    bool AnyWindowOpen() const;

    int dpi_ = 96;
    bool fixedDpi_ = false;
    mutable std::map<int, FontCache> fonts_;
    BrushCache brushes_;
    HWND hiddenOwner_ = nullptr;
    HWND timerWindow_ = nullptr;
    std::map<UINT_PTR, Win32Timer*> timers_;
    UINT_PTR nextTimerId_ = 1;
    bool comStarted_ = false;
};
