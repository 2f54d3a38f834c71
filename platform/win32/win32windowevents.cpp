// A window at work: its messages, what it draws, and the user's input handed up to FormWindow:
// clicks, typing, menu commands, the close button, the keys, the activation.

#include "win32window.h"

#include "colours.h"
#include "controlkinds.h"
#include "menubar.h"
#include "utf16.h"
#include "win32services.h"

Win32Window* Win32Window::Of(HWND handle) {
    return reinterpret_cast<Win32Window*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
}

// The object's address travels in the creation parameter and is kept in the handle's user data.
// Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no pointer yet and get the
// default handling.
LRESULT CALLBACK Win32Window::WindowProcedure(HWND handle, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        ::SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->hwnd_ = handle;
    }
    Win32Window* self = Of(handle);
    if (!self) return ::DefWindowProcW(handle, message, wParam, lParam);
    return self->OnMessage(message, wParam, lParam);
}

// A panel stores no pointer of its own: it finds its window through the root of its parent chain.
// Where that gives no window, the default handling applies.
LRESULT CALLBACK Win32Window::PanelProcedure(HWND panel, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    const HWND root = ::GetAncestor(panel, GA_ROOT);
    Win32Window* self = root && root != panel ? Of(root) : nullptr;
    if (!self) return ::DefWindowProcW(panel, message, wParam, lParam);
    return self->OnPanelMessage(panel, message, wParam, lParam);
}

LRESULT Win32Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = hwnd_;
    switch (message) {
        case WM_ERASEBKGND:
            EraseSurface(window, reinterpret_cast<HDC>(wParam));
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = ::BeginPaint(window, &paint);
            PaintSurface(window, dc);
            ::EndPaint(window, &paint);
            return 0;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            if (const auto control = FindByHandle(reinterpret_cast<HWND>(lParam))) {
                return OnColour(reinterpret_cast<HDC>(wParam), *control);
            }
            break;
        case WM_DRAWITEM: {
            const auto& row = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            const auto control = FindByHandle(row.hwndItem);
            if (!control || !controls_[*control].list) break;
            const ControlColours colours = form_.ColoursOf(*control);
            controls_[*control].list->DrawRow(row, ColourRef(colours.text),
                                              ColourRef(colours.back));
            return TRUE;
        }
        case WM_COMMAND:
            OnCommand(wParam, lParam);  // may leave this object gone
            return 0;
        case WM_CLOSE:
            // The window goes only if FormWindow lets it, and then by its own closing.
            form_.CloseAsked();  // may leave this object gone
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
                OnActivate(true);
                return 0;
            }
            if (LOWORD(wParam) == WA_INACTIVE) OnActivate(false);
            break;
        case WM_DPICHANGED:
            ChangeDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_GETDPISCALEDSIZE:
            // The size it takes at that DPI, so that the rectangle the system then suggests
            // is the one it needs there.
            *reinterpret_cast<SIZE*>(lParam) = FrameSizeAt(static_cast<int>(wParam));
            return TRUE;
        case kLayOutAgain:
            if (pendingDpi_ != 0) ChangeDpi(pendingDpi_, nullptr);
            return 0;
        case WM_NCDESTROY: {
            const LRESULT result = ::DefWindowProcW(window, message, wParam, lParam);
            ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            hwnd_ = nullptr;
            menuBar_ = nullptr;  // destroyed with the window
            byHandle_.clear();
            for (Control& control : controls_) {
                control.hwnd = nullptr;
                control.surface = nullptr;
            }
            return result;
        }
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Win32Window::OnPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            EraseSurface(panel, reinterpret_cast<HDC>(wParam));
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = ::BeginPaint(panel, &paint);
            PaintSurface(panel, dc);
            ::EndPaint(panel, &paint);
            return 0;
        }
        // The window answers for its controls wherever they stand.
        case WM_DRAWITEM:
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            // A control notifies its parent, here the panel. The parameters name the control by
            // themselves, so OnMessage finds it without knowing the panel.
            return OnMessage(message, wParam, lParam);
        default:
            break;
    }
    return ::DefWindowProcW(panel, message, wParam, lParam);
}

// A line is a strip of its colour; any other control writes in its text colour on its back.
LRESULT Win32Window::OnColour(HDC dc, std::size_t control) {
    const ControlColours colours = form_.ColoursOf(control);
    const COLORREF back = ColourRef(colours.back);
    if (model_.At(control).design->kind != ControlKind::line) {
        ::SetTextColor(dc, ColourRef(colours.text));
        ::SetBkColor(dc, back);
    }
    return reinterpret_cast<LRESULT>(services_.Brush(back));
}

void Win32Window::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (const auto control = FindByHandle(reinterpret_cast<HWND>(lParam))) {
        OnControlNotice(*control, HIWORD(wParam));
        return;
    }
    const WORD id = LOWORD(wParam);
    if (id < kFirstMenuCommand) return;
    const std::size_t item = id - kFirstMenuCommand;
    if (item < model_.Design().menus.size()) form_.MenuChosen(item);
}

void Win32Window::OnControlNotice(std::size_t control, WORD code) {
    const HWND handle = controls_[control].hwnd;
    switch (model_.At(control).design->kind) {
        case ControlKind::label:
            // The second press of a double click comes as STN_DBLCLK, which no handler takes:
            // a double click is one click, as the first press made it.
            if (code == STN_CLICKED) form_.Clicked(control);
            break;
        case ControlKind::commandButton:
            if (code == BN_CLICKED) form_.Clicked(control);
            break;
        case ControlKind::checkBox:
            if (code == BN_CLICKED) {
                form_.Checked(control, ::SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_CHECKED);
            }
            break;
        case ControlKind::optionButton:
            if (code == BN_CLICKED) form_.Checked(control, true);
            break;
        case ControlKind::textBox:
            if (code == EN_CHANGE) form_.Typed(control, WindowText(handle));
            break;
        default:
            break;
    }
}

// Back in the window, the focus returns to where it was, as FormWindow finds it.
void Win32Window::OnActivate(bool active) {
    if (!active) {
        if (const auto focused = Focused()) lastFocus_ = focused;
        return;
    }
    const std::optional<std::size_t> focus = form_.FocusOnReturn(lastFocus_);
    const HWND control = focus ? controls_[*focus].hwnd : nullptr;
    ::SetFocus(control ? control : hwnd_);
}

Colour Win32Window::SurfaceBack(HWND surface) const {
    const auto panel = surface == hwnd_ ? std::nullopt : FindByHandle(surface);
    return form_.ColoursOf(panel).back;
}

void Win32Window::EraseSurface(HWND surface, HDC dc) {
    RECT area;
    ::GetClientRect(surface, &area);
    ::FillRect(dc, &area, services_.Brush(ColourRef(SurfaceBack(surface))));
}

void Win32Window::PaintSurface(HWND surface, HDC dc) {
    const auto index = surface == hwnd_ ? std::nullopt : FindByHandle(surface);
    if (!index) return;
    const Control& panel = controls_[*index];
    if (panel.picture) panel.picture->Draw(dc, 0, 0);
    if (model_.At(*index).design->kind != ControlKind::frame) return;
    RECT area;
    ::GetClientRect(surface, &area);
    const Selected font(dc, panel.font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    const std::wstring caption = WideWindowText(surface);
    RECT edge = area;
    if (!caption.empty()) edge.top = metrics.tmHeight / 2;
    ::DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
    if (caption.empty()) return;
    const ControlColours colours = form_.ColoursOf(*index);
    ::SetTextColor(dc, ColourRef(colours.text));
    ::SetBkColor(dc, ColourRef(colours.back));
    ::SetBkMode(dc, OPAQUE);
    RECT text{8, 0, area.right - 8, metrics.tmHeight};
    ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_SINGLELINE | DT_LEFT | DT_TOP);
}

bool Win32Window::PreTranslate(MSG& message) {
    // A held window takes no input; the system keeps the keys from it in any case.
    if (!hwnd_ || !::IsWindowEnabled(hwnd_)) return false;
    const std::weak_ptr<void> alive = form_.Alive();
    if (message.message == WM_KEYDOWN && PreviewKeyDown(message)) return true;
    if (alive.expired() || !hwnd_) return true;
    // Alt with the letter a caption marks.
    if (message.message == WM_SYSKEYDOWN && message.wParam >= 'A' && message.wParam <= 'Z' &&
        form_.AccessKey(static_cast<int>(message.wParam))) {
        return true;
    }
    if (message.message == WM_CHAR) {
        // Tab, Enter and Escape were heard as they went down.
        const WPARAM typed = message.wParam;
        if (typed == VK_TAB || typed == VK_RETURN || typed == VK_ESCAPE) return false;
        return form_.KeyTyped(static_cast<int>(typed));
    }
    return accelerators_ && ::TranslateAcceleratorW(hwnd_, accelerators_.get(), &message);
}

// The keys FormWindow decides, taken as they go down: the dialog manager would use them up
// before they become characters.
bool Win32Window::PreviewKeyDown(const MSG& message) {
    const std::weak_ptr<void> alive = form_.Alive();
    bool forward = true;
    switch (message.wParam) {
        case VK_TAB:
            if (form_.KeyTyped(9) || alive.expired()) return true;
            form_.TabKey(::GetKeyState(VK_SHIFT) >= 0);
            return true;
        case VK_RETURN:
        case VK_ESCAPE: {
            const bool enter = message.wParam == VK_RETURN;
            if (form_.KeyTyped(enter ? 13 : 27) || alive.expired()) return true;
            return form_.DialogKey(enter);
        }
        case VK_UP:
        case VK_LEFT:
            forward = false;
            [[fallthrough]];
        case VK_DOWN:
        case VK_RIGHT: {
            const auto focused = Focused();
            return focused && form_.ArrowKey(*focused, forward);
        }
        default:
            return false;
    }
}
