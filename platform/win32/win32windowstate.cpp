// What the window's code reads and sets: the properties of the real controls, by name.

#include "win32window.h"

#include <algorithm>

#include "colours.h"
#include "controlkinds.h"
#include "menubar.h"
#include "utf16.h"
#include "win32services.h"

void Win32Window::SetTitle(std::string_view title) {
    model_.SetTitle(title);
    if (hwnd_) ::SetWindowTextW(hwnd_, Wide(title).c_str());
}

std::string Win32Window::Title() const { return model_.Title(); }

void Win32Window::SetCaption(ControlRef ref, std::string_view caption) {
    Control& control = Find(ref);
    control.state->caption = caption;
    if (!control.hwnd) return;
    const bool changed = WindowText(control.hwnd) != caption;
    ::SetWindowTextW(control.hwnd, Wide(caption).c_str());
    if (changed) accessibility_.CaptionChanged(control.hwnd);
    if (control.design->fitText) FitToText(control);
    CondenseToFit(control);
    if (IsSurface(control.design->kind)) ::InvalidateRect(control.hwnd, nullptr, TRUE);
}

std::string Win32Window::Caption(ControlRef ref) const { return Find(ref).state->caption; }

void Win32Window::SetBackColour(ControlRef ref, const Colour& colour) {
    Control& control = Find(ref);
    control.state->back = colour;
    if (control.hwnd) {
        ::RedrawWindow(control.hwnd, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void Win32Window::SetEnabled(ControlRef ref, bool on) {
    Control& control = Find(ref);
    control.state->enabled = on;
    if (!control.hwnd) return;
    if (!on) MoveFocusFrom(control.hwnd);
    ::EnableWindow(control.hwnd, on ? TRUE : FALSE);
}

bool Win32Window::IsEnabled(ControlRef ref) const { return Find(ref).state->enabled; }

void Win32Window::SetVisible(ControlRef ref, bool on) {
    Control& control = Find(ref);
    control.state->visible = on;
    if (control.hwnd) {
        if (!on) MoveFocusFrom(control.hwnd);
        ::ShowWindow(control.hwnd, on ? SW_SHOWNA : SW_HIDE);
    }
}

bool Win32Window::IsVisible(ControlRef ref) const { return Find(ref).state->visible; }

void Win32Window::SetValue(ControlRef ref, int value) {
    Control& control = Find(ref);
    switch (control.design->kind) {
        case ControlKind::optionButton:
            if (value != 0) {
                TurnOptionOn(control);  // may raise Click
                return;
            }
            control.state->value = 0;
            ShowOptionValues();
            return;
        case ControlKind::checkBox:
            model_.SetCheckValue(control.index, value);
            if (control.hwnd) {
                ::SendMessageW(control.hwnd, BM_SETCHECK,
                               control.state->value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            return;
        default:
            control.state->value = value;
            return;
    }
}

int Win32Window::Value(ControlRef ref) const { return Find(ref).state->value; }

void Win32Window::SetListItems(ControlRef ref, ListItems items) {
    Control& control = Find(ref);
    // The list box's own rows are the one copy.
    if (control.list) {
        control.list->SetEntries(std::move(items));
        return;
    }
    control.state->items = std::move(items);
}

void Win32Window::SetAccessibleDescription(ControlRef ref, std::string_view text) {
    Control& control = Find(ref);
    model_.SetAccessibleDescription(control.index, text);
    if (control.hwnd) {
        accessibility_.DescriptionChanged(control.hwnd, control.state->accessibleDescription);
    }
}

void Win32Window::SetMenuVisible(std::string_view menu, bool on) {
    if (model_.SetMenuShown(model_.MenuIndex(menu), on)) RebuildMenuBar();
}

bool Win32Window::IsMenuVisible(std::string_view menu) const {
    return model_.IsMenuShown(model_.MenuIndex(menu));
}

HWND Win32Window::ControlHandle(ControlRef ref) const { return Find(ref).hwnd; }

Win32Window::Control& Win32Window::Find(ControlRef ref) { return controls_[model_.IndexOf(ref)]; }

const Win32Window::Control& Win32Window::Find(ControlRef ref) const {
    return controls_[model_.IndexOf(ref)];
}

Win32Window::Control* Win32Window::FindByHandle(HWND handle) {
    if (!handle) return nullptr;
    const auto found = byHandle_.find(handle);
    return found == byHandle_.end() ? nullptr : &controls_[found->second];
}

Colour Win32Window::BackOf(const Control& control) const {
    if (control.state->back) return *control.state->back;
    // An image has no ground of its own: what stands behind it shows through.
    if (control.design->kind == ControlKind::image) return SurfaceBack(control.surface);
    return KindBack(control.design->kind);
}

// As the user's scheme can read it on the control's back.
Colour Win32Window::TextOf(const Control& control) const {
    const ControlKind kind = control.design->kind;
    const auto text =
        ReadableColours(kind, BackOf(control), control.design->text, false, SystemScheme()).text;
    return text ? *text : KindText(kind);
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
    if (line.state->back) return ColourRef(*line.state->back);
    return ColourRef(KindText(ControlKind::line));
}
