#pragma once
// What screen readers get of one window beyond what the system knows: an object of the
// program's own for each control whose design names or describes it, gives its caption as
// its value or lets readers press it; a name for the client area and the menu bar; news of
// each caption and look that changes; the status lines as live regions. The objects are made
// when a reader first asks and are let go with their controls.

#include "win32api.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "windowdesign.h"

struct IAccPropServices;
class ControlReader;
class NamedReader;

class WindowAccessibility {
public:
    explicit WindowAccessibility(const WindowDesign& design);
    ~WindowAccessibility();
    WindowAccessibility(const WindowAccessibility&) = delete;
    WindowAccessibility& operator=(const WindowAccessibility&) = delete;

    void WindowMade(HWND window);
    // press raises the control's Click; it runs after the reader's call has returned, only
    // while the control can be used.
    void ControlMade(const ControlDesign& design, HWND control, std::function<void()> press);

    void CaptionChanged(HWND control);
    // The control's description as the form model now holds it.
    void DescriptionChanged(HWND control, std::string_view description);

    // Whether readers get an object of the program's own for such a control.
    static bool Described(const ControlDesign& design);

private:
    static LRESULT CALLBACK WindowSubclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    static LRESULT CALLBACK ControlSubclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    LRESULT OnWindowObject(HWND window, WPARAM wParam, LPARAM lParam);
    void ControlGone(HWND control);
    void WindowGone();
    void MarkLiveRegions();

    const WindowDesign& design_;
    HWND window_ = nullptr;
    std::unique_ptr<NamedReader> client_;
    std::unique_ptr<NamedReader> menuBar_;
    std::unique_ptr<NamedReader> frame_;
    std::map<HWND, std::unique_ptr<ControlReader>> controls_;
    IAccPropServices* properties_ = nullptr;
    bool propertiesTried_ = false;
};
