#pragma once
// What screen readers get of one window beyond what the system knows: an object of the
// program's own for each control whose design names or describes it, gives its caption as
// its value or lets readers press it; a name for the client area and the menu bar; news of
// each caption and look that changes; the status lines as live regions. The objects are made
// when a reader first asks and are let go with their controls. What a control is described
// as, and whether a press is taken, is the form window's to say.

#include "win32api.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "windowdesign.h"

struct IAccPropServices;
class ControlReader;
class FormWindow;
class NamedReader;

class WindowAccessibility {
public:
    explicit WindowAccessibility(FormWindow& form);
    ~WindowAccessibility();
    WindowAccessibility(const WindowAccessibility&) = delete;
    WindowAccessibility& operator=(const WindowAccessibility&) = delete;

    void WindowMade(HWND window);
    // A reader's press goes to the form window after the reader's call has returned.
    void ControlMade(std::size_t index, HWND control);

    void CaptionChanged(HWND control);
    // The control's description has changed in the form model.
    void DescriptionChanged(HWND control);

    // Whether readers get an object of the program's own for such a control.
    static bool Described(const ControlDesign& design);

private:
    static LRESULT CALLBACK WindowSubclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    static LRESULT CALLBACK ControlSubclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    LRESULT OnWindowObject(HWND window, WPARAM wParam, LPARAM lParam);
    void ControlGone(HWND control);
    void WindowGone();
    void MarkLiveRegions();

    FormWindow& form_;
    const WindowDesign& design_;
    HWND window_ = nullptr;
    std::unique_ptr<NamedReader> client_;
    std::unique_ptr<NamedReader> menuBar_;
    std::unique_ptr<NamedReader> frame_;
    std::map<HWND, std::unique_ptr<ControlReader>> controls_;
    IAccPropServices* properties_ = nullptr;
    bool propertiesTried_ = false;
};
