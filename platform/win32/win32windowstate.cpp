// What the window's code reads and sets: the properties of the real controls, by name.

#include "win32window.h"

#include <algorithm>

#include "colours.h"
#include "controlkinds.h"
#include "menubar.h"
#include "utf16.h"
#include "win32services.h"

void Win32Window::SetTitle(std::string_view title) {
    title_ = title;
    if (hwnd_) ::SetWindowTextW(hwnd_, Wide(title).c_str());
}

std::string Win32Window::Title() const { return hwnd_ ? WindowText(hwnd_) : title_; }

void Win32Window::SetCaption(ControlRef ref, std::string_view caption) {
    Control& control = Find(ref);
    control.caption = caption;
    if (!control.hwnd) return;
    const bool changed = WindowText(control.hwnd) != caption;
    ::SetWindowTextW(control.hwnd, Wide(caption).c_str());
    if (changed) accessibility_.CaptionChanged(control.hwnd);
    if (control.design->fitText) FitToText(control);
    CondenseToFit(control);
    if (IsSurface(control.design->kind)) ::InvalidateRect(control.hwnd, nullptr, TRUE);
}

std::string Win32Window::Caption(ControlRef ref) const {
    const Control& control = Find(ref);
    return control.hwnd ? WindowText(control.hwnd) : control.caption;
}

void Win32Window::SetBackColour(ControlRef ref, const Colour& colour) {
    Control& control = Find(ref);
    control.back = colour;
    if (control.hwnd) {
        ::RedrawWindow(control.hwnd, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void Win32Window::SetEnabled(ControlRef ref, bool on) {
    Control& control = Find(ref);
    control.enabled = on;
    if (!control.hwnd) return;
    if (!on) MoveFocusFrom(control.hwnd);
    ::EnableWindow(control.hwnd, on ? TRUE : FALSE);
}

bool Win32Window::IsEnabled(ControlRef ref) const { return Find(ref).enabled; }

void Win32Window::SetVisible(ControlRef ref, bool on) {
    Control& control = Find(ref);
    control.visible = on;
    if (control.hwnd) {
        if (!on) MoveFocusFrom(control.hwnd);
        ::ShowWindow(control.hwnd, on ? SW_SHOWNA : SW_HIDE);
    }
}

bool Win32Window::IsVisible(ControlRef ref) const { return Find(ref).visible; }

void Win32Window::SetValue(ControlRef ref, int value) {
    Control& control = Find(ref);
    if (control.design->kind == ControlKind::optionButton) {
        if (value != 0) {
            TurnOptionOn(control);  // may raise Click
            return;
        }
        control.value = 0;
        if (control.hwnd) ::SendMessageW(control.hwnd, BM_SETCHECK, BST_UNCHECKED, 0);
        return;
    }
    control.value = value;
    if (control.design->kind == ControlKind::checkBox && control.hwnd) {
        ::SendMessageW(control.hwnd, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

int Win32Window::Value(ControlRef ref) const {
    const Control& control = Find(ref);
    if (control.hwnd && HasCheck(control.design->kind)) {
        return ::SendMessageW(control.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    }
    return control.value;
}

void Win32Window::SetListItems(ControlRef ref, std::vector<std::string> items) {
    const Control& control = Find(ref);
    if (control.list) control.list->SetEntries(std::move(items));
}

void Win32Window::SetAccessibleDescription(ControlRef ref, std::string_view text) {
    Control& control = Find(ref);
    control.accessibleDescription = text;
    if (control.hwnd) accessibility_.LookChanged(control.hwnd, text);
}

void Win32Window::SetMenuVisible(std::string_view menu, bool on) {
    const std::size_t item = MenuIndex(menu);
    if (menusShown_[item] == on) return;
    menusShown_[item] = on;
    RebuildMenuBar();
}

bool Win32Window::IsMenuVisible(std::string_view menu) const {
    return menusShown_[MenuIndex(menu)];
}

HWND Win32Window::ControlHandle(ControlRef ref) const { return Find(ref).hwnd; }

Win32Window::Control& Win32Window::Find(ControlRef ref) {
    const auto found = byName_.find(std::pair(std::string(ref.name), ref.index));
    if (found == byName_.end()) DescriptionFault(design_.name, "control", ref.name, ref.index);
    return controls_[found->second];
}

const Win32Window::Control& Win32Window::Find(ControlRef ref) const {
    return const_cast<Win32Window*>(this)->Find(ref);
}

Win32Window::Control* Win32Window::FindByHandle(HWND handle) {
    if (!handle) return nullptr;
    const auto found = byHandle_.find(handle);
    return found == byHandle_.end() ? nullptr : &controls_[found->second];
}

std::size_t Win32Window::MenuIndex(std::string_view menu) const {
    for (std::size_t i = 0; i < design_.menus.size(); ++i) {
        if (design_.menus[i].name == menu) return i;
    }
    DescriptionFault(design_.name, "menu", menu, -1);
}

bool Win32Window::Usable(const Control& control) const {
    if (!control.visible || !control.enabled) return false;
    if (control.design->container.empty()) return true;
    return Usable(Find({control.design->container, -1}));
}

Colour Win32Window::BackOf(const Control& control) const {
    if (control.back) return *control.back;
    // An image has no ground of its own: what stands behind it shows through.
    if (control.design->kind == ControlKind::image) return SurfaceBack(control.surface);
    return KindBack(control.design->kind);
}

Colour Win32Window::TextOf(const Control& control) const {
    return control.design->text ? *control.design->text : KindText(control.design->kind);
}

Colour Win32Window::SurfaceBack(HWND surface) const {
    if (surface && surface != hwnd_) {
        if (const Control* panel = const_cast<Win32Window*>(this)->FindByHandle(surface)) {
            return BackOf(*panel);
        }
    }
    return design_.back ? *design_.back : Colour::System(SystemColour::btnFace);
}

COLORREF Win32Window::LineColour(const Control& line) const {
    if (line.design->text) return ColourRef(*line.design->text);
    if (line.back) return ColourRef(*line.back);
    return ColourRef(KindText(ControlKind::line));
}
