// What FormWindow shows on the real controls, one property at a time, and the window's own
// showing, holding and closing.

#include "win32window.h"

#include "controlkinds.h"
#include "menubar.h"
#include "utf16.h"
#include "win32services.h"

void Win32Window::SetTitle(std::string_view title) {
    if (hwnd_) ::SetWindowTextW(hwnd_, Wide(title).c_str());
}

void Win32Window::SetCaption(std::size_t index, std::string_view caption) {
    const HWND control = controls_[index].hwnd;
    if (!control) return;
    ::SetWindowTextW(control, Wide(caption).c_str());
    accessibility_.CaptionChanged(control);
    if (IsSurface(model_.At(index).design->kind)) ::InvalidateRect(control, nullptr, TRUE);
}

// The colours are read from FormWindow as each control is drawn.
void Win32Window::SetColours(std::size_t index, const ControlColours&) {
    if (const HWND control = controls_[index].hwnd) {
        ::RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void Win32Window::SetShown(std::size_t index, bool on) {
    if (const HWND control = controls_[index].hwnd) {
        ::ShowWindow(control, on ? SW_SHOWNA : SW_HIDE);
    }
}

void Win32Window::SetEnabled(std::size_t index, bool on) {
    if (const HWND control = controls_[index].hwnd) ::EnableWindow(control, on ? TRUE : FALSE);
}

void Win32Window::SetChecked(std::size_t index, bool on) {
    if (const HWND control = controls_[index].hwnd) {
        ::SendMessageW(control, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

void Win32Window::SetListItems(std::size_t index, ListItems items) {
    if (OwnerDataList* list = controls_[index].list.get()) list->SetEntries(std::move(items));
}

void Win32Window::SetDescription(std::size_t index, std::string_view) {
    if (const HWND control = controls_[index].hwnd) accessibility_.DescriptionChanged(control);
}

// A Win32 menu cannot hide an item: the bar is built anew without the hidden ones.
void Win32Window::SetMenuShown(std::size_t, bool) { RebuildMenuBar(); }

// The focus goes into a window only while it is active; else it waits for its activation.
void Win32Window::Focus(std::optional<std::size_t> index) {
    if (!hwnd_) return;
    if (::GetActiveWindow() != hwnd_) {
        lastFocus_ = index;
        return;
    }
    const HWND control = index ? controls_[*index].hwnd : nullptr;
    ::SetFocus(control ? control : hwnd_);
}

std::optional<std::size_t> Win32Window::Focused() const { return FindByHandle(::GetFocus()); }

void Win32Window::Show(bool) {
    if (!hwnd_) return;
    ::ShowWindow(hwnd_, SW_SHOW);
    ::UpdateWindow(hwnd_);
}

void Win32Window::BringToFront() {
    if (!hwnd_) return;
    if (::IsIconic(hwnd_)) ::ShowWindow(hwnd_, SW_RESTORE);
    ::SetForegroundWindow(hwnd_);
    ::BringWindowToTop(hwnd_);
}

// A disabled window takes no input from the system: neither mouse, keys nor its close button.
void Win32Window::Hold(bool held) {
    if (hwnd_) ::EnableWindow(hwnd_, held ? FALSE : TRUE);
}

void Win32Window::RunModal() {
    const std::weak_ptr<void> alive = form_.Alive();
    services_.RunUntil([&alive, this] { return alive.expired() || hwnd_ == nullptr; });
}

void Win32Window::Close() { Destroy(); }

void Win32Window::Destroy() {
    if (hwnd_) ::DestroyWindow(hwnd_);
}
