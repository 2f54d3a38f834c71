#pragma once
// The window services over Win32 alone: windows from their descriptions, SetTimer timers,
// the system message box, a prompt built in memory, a PeekMessage pump and an end that
// destroys every window at once. One object per program, on the window thread.

#include "win32api.h"

#include <map>
#include <memory>
#include <vector>

#include "colours.h"
#include "fonts.h"
#include "windowservices.h"

class Win32Timer;
class Win32Window;

class Win32Services final : public WindowServices {
public:
    Win32Services();
    // At a DPI of its own rather than the screen's, as a screen of that DPI would show.
    explicit Win32Services(int dpi);
    ~Win32Services() override;
    Win32Services(const Win32Services&) = delete;
    Win32Services& operator=(const Win32Services&) = delete;

    std::unique_ptr<Window> CreateWindow(const WindowDesign& design, WindowEvents& events,
                                         Window* owner) override;
    std::unique_ptr<TimerDevice> CreateTimer(int intervalMs,
                                             std::function<void()> onTimer) override;
    MessageBoxResult ShowMessageBox(Window* owner, const MessageBoxRequest& request) override;
    std::optional<std::string> ShowInputBox(Window* owner, const InputBoxRequest& request) override;
    void PumpEvents() override;
    void Quit() override;

    // The program's own loop, once its first windows are shown: until Quit, or until no
    // window is open any more. The exit code.
    int Run();

    // What the windows and timers share.
    bool IsEnding() const override { return quitting_; }
    int PixelsX(int twips) const;
    int PixelsY(int twips) const;
    int Dpi() const { return dpiY_; }
    // A place in twips as pixels, each edge rounded on its own.
    RECT Place(int left, int top, int width, int height) const;
    FontCache& Fonts() { return fonts_; }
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

    // Disables every open window of the program but one, for a modal window or box; the
    // windows to enable again after it.
    std::vector<HWND> DisableWindowsExcept(const Win32Window* except);

    UINT_PTR Add(Win32Timer* timer);
    void Remove(Win32Timer* timer);
    void Add(Win32Window* window);
    void Remove(Win32Window* window);

private:
    Win32Services(int dpiX, int dpiY);
    static LRESULT CALLBACK TimerProcedure(HWND, UINT, WPARAM, LPARAM);
    void Dispatch(MSG& message);
    bool AnyWindowOpen() const;

    int dpiX_ = 96;
    int dpiY_ = 96;
    FontCache fonts_;
    BrushCache brushes_;
    HWND hiddenOwner_ = nullptr;
    HWND timerWindow_ = nullptr;
    std::vector<Win32Window*> windows_;
    std::map<UINT_PTR, Win32Timer*> timers_;
    UINT_PTR nextTimerId_ = 1;
    bool quitting_ = false;
    bool comStarted_ = false;
};
