// A window at work: its messages, what it draws, the events it raises, its showing and closing,
// the focus and the keys.

#include "win32window.h"

#include <algorithm>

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
            // OnColour uses its own lookup unchecked, so an unknown handle must be turned away
            // here.
            if (FindByHandle(reinterpret_cast<HWND>(lParam))) {
                return OnColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
            }
            break;
        case WM_DRAWITEM: {
            const auto& row = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            const Control* control = FindByHandle(row.hwndItem);
            if (!control || !control->list) break;
            control->list->DrawRow(row, ColourRef(TextOf(*control)), ColourRef(BackOf(*control)));
            return TRUE;
        }
        case WM_COMMAND:
            OnCommand(wParam, lParam);  // may leave this object gone
            return 0;
        case WM_CLOSE:
            OnClose();  // may leave this object gone
            return 0;
        case WM_ACTIVATE:
            // A nonzero high word means the window is minimized. Returning 0 skips the default
            // procedure, which would set the focus on the window itself and undo the choice
            // OnActivate made.
            if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
                OnActivate(true);
                return 0;
            }
            if (LOWORD(wParam) == WA_INACTIVE) OnActivate(false);
            break;
        case WM_NCDESTROY: {
            // The default handling runs while the pointer is still in place; then the handle is
            // cut off from this object. The object lives on with null handles, so setters change
            // only the model, and the loop in ShowModal sees hwnd_ null and ends.
            const LRESULT result = ::DefWindowProcW(window, message, wParam, lParam);
            ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            hwnd_ = nullptr;
            shown_ = false;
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

LRESULT Win32Window::OnColour(HDC dc, HWND handle) {
    const Control& control = *FindByHandle(handle);
    if (control.design->kind == ControlKind::line) {
        return reinterpret_cast<LRESULT>(services_.Brush(LineColour(control)));
    }
    const COLORREF back = ColourRef(BackOf(control));
    ::SetTextColor(dc, ColourRef(TextOf(control)));
    ::SetBkColor(dc, back);
    return reinterpret_cast<LRESULT>(services_.Brush(back));
}

void Win32Window::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (services_.IsEnding()) return;
    const WORD id = LOWORD(wParam);
    // A control's notice carries its handle in lParam. Menu items and accelerators send zero
    // there, which FindByHandle answers with null, so they go on to the tests on the id.
    if (Control* control = FindByHandle(reinterpret_cast<HWND>(lParam))) {
        OnControlNotice(*control, HIWORD(wParam));
        return;
    }
    // Enter and Escape, from the dialog keys.
    if (id == IDOK || id == IDCANCEL) {
        PressButton(id == IDOK);
        return;
    }
    // Tested before the subtraction, which on a smaller id would wrap round to a huge index. An id
    // of kFirstMenuCommand + 2 gives item 2, the third entry of the menus.
    if (id < kFirstMenuCommand) return;
    const std::size_t item = id - kFirstMenuCommand;
    // A function key reaches a hidden item too; the user could not have chosen it.
    if (item >= design_.menus.size() || !model_.MenuReachable(item)) return;
    // A copy, so that the name outlasts this window if the handler deletes it.
    const std::string name = design_.menus[item].name;
    events_.MenuClick(name);
}

void Win32Window::OnControlNotice(Control& control, WORD code) {
    switch (control.design->kind) {
        case ControlKind::label:
            // The second press of a double click comes as STN_DBLCLK, which no handler takes:
            // a double click is one click, as the first press made it.
            if (code == STN_CLICKED) RaiseClick(control);
            break;
        case ControlKind::commandButton:
            if (code == BN_CLICKED) RaiseClick(control);
            break;
        case ControlKind::checkBox:
            if (code == BN_CLICKED) {
                model_.SetCheckValue(
                    control.index, ::SendMessageW(control.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED);
            }
            break;
        case ControlKind::optionButton:
            // TurnOptionOn decides about the Click: pressing the option that is already on raises
            // none.
            if (code == BN_CLICKED) TurnOptionOn(control);
            break;
        case ControlKind::textBox:
            if (code == EN_CHANGE) control.state->caption = WindowText(control.hwnd);
            break;
        default:
            break;
    }
}

void Win32Window::OnClose() {
    if (services_.IsEnding()) return;
    // alive_ dies with the object; a weak copy on the stack still tells so when members may no
    // longer be touched.
    std::weak_ptr<int> alive = alive_;
    events_.Unload();
    if (alive.expired()) return;
    Destroy();
}

// Back in the window, the focus returns to where it was, or to the first control in tab order.
void Win32Window::OnActivate(bool active) {
    if (!active) {
        const HWND focus = ::GetFocus();
        // IsChild also covers controls inside panels. Focus on the window itself is not recorded,
        // so an earlier control stays remembered.
        if (focus && ::IsChild(hwnd_, focus)) lastFocus_ = focus;
        return;
    }
    if (lastFocus_ && ::IsWindow(lastFocus_) && ::IsChild(hwnd_, lastFocus_) &&
        ::IsWindowVisible(lastFocus_) && ::IsWindowEnabled(lastFocus_)) {
        ::SetFocus(lastFocus_);
        return;
    }
    FocusFirst();
}

void Win32Window::EraseSurface(HWND surface, HDC dc) {
    RECT area;
    ::GetClientRect(surface, &area);
    ::FillRect(dc, &area, services_.Brush(ColourRef(SurfaceBack(surface))));
}

void Win32Window::PaintSurface(HWND surface, HDC dc) {
    if (const Control* panel = surface == hwnd_ ? nullptr : FindByHandle(surface)) {
        if (panel->picture) panel->picture->Draw(dc, 0, 0);
        if (panel->design->kind == ControlKind::frame) {
            RECT area;
            ::GetClientRect(surface, &area);
            const Selected font(dc, panel->font);
            TEXTMETRICW metrics{};
            ::GetTextMetricsW(dc, &metrics);
            const std::wstring caption = WideWindowText(surface);
            RECT edge = area;
            // The top edge is lowered to the middle of the caption: with a text height of 16 it
            // runs at 8, while the text fills 0 to 16. The edge is drawn first, so the caption's
            // opaque ground covers the line behind it.
            if (!caption.empty()) edge.top = metrics.tmHeight / 2;
            ::DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
            if (!caption.empty()) {
                ::SetTextColor(dc, ColourRef(TextOf(*panel)));
                ::SetBkColor(dc, ColourRef(BackOf(*panel)));
                ::SetBkMode(dc, OPAQUE);
                RECT text{8, 0, area.right - 8, metrics.tmHeight};
                ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                            DT_SINGLELINE | DT_LEFT | DT_TOP);
            }
        }
    }
}

// Name and index are copied out before the call, as the handler may delete the window. On false
// the caller must not touch a member.
bool Win32Window::RaiseClick(const Control& control) {
    const std::string name = control.design->name;
    const int index = control.design->index;
    std::weak_ptr<int> alive = alive_;
    events_.Click(name, index);
    return !alive.expired();
}

bool Win32Window::RaiseKeyPress(int key) {
    std::weak_ptr<int> alive = alive_;
    events_.KeyPress(key);
    return !alive.expired();
}

// Load may close the window, delete it or end the program; the answer tells whether there is still
// a window to show. Deletion is tested first, since the last line reads members.
bool Win32Window::LoadOnce() {
    if (model_.TakeLoad()) {
        std::weak_ptr<int> alive = alive_;
        events_.Load();
        if (alive.expired()) return false;
    }
    return hwnd_ != nullptr && !services_.IsEnding();
}

void Win32Window::Show() {
    if (!hwnd_ || services_.IsEnding()) return;
    if (shown_) {
        BringToFront();
        return;
    }
    if (!LoadOnce()) return;
    // Set before ShowWindow, whose messages run at once, so that IsOpen is already true for code
    // they reach.
    shown_ = true;
    ::ShowWindow(hwnd_, SW_SHOW);
    ::UpdateWindow(hwnd_);
    const HWND focus = ::GetFocus();
    if (::GetActiveWindow() == hwnd_ && (!focus || !::IsChild(hwnd_, focus))) FocusFirst();
}

void Win32Window::ShowModal() {
    if (!hwnd_ || services_.IsEnding()) return;
    if (shown_) {
        BringToFront();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    // Load runs before the other windows are disabled: if it closes this one, there is nothing to
    // enable again.
    if (!LoadOnce()) return;
    disabledWhileModal_ = services_.DisableWindowsExcept(this);
    Show();
    // Blocks until the window is destroyed. The token is tested first, because hwnd_ may be read
    // only while the object exists; for the same reason no member is used after the loop.
    services_.RunUntil([&alive, this] { return alive.expired() || hwnd_ == nullptr; });
}

// Closing from code raises no Unload; WM_CLOSE does, through OnClose.
void Win32Window::Close() { Destroy(); }

// DestroyWindow sends WM_NCDESTROY before it returns, so hwnd_ is null afterwards and a second
// call stops at the first line.
void Win32Window::Destroy() {
    if (!hwnd_) return;
    // Enabled first, so that the activation passes to them and not to another program.
    EnableDisabledWindows();
    ::DestroyWindow(hwnd_);
}

void Win32Window::EnableDisabledWindows() {
    for (const HWND window : disabledWhileModal_) {
        if (::IsWindow(window)) ::EnableWindow(window, TRUE);
    }
    disabledWhileModal_.clear();
}

void Win32Window::BringToFront() {
    if (::IsIconic(hwnd_)) ::ShowWindow(hwnd_, SW_RESTORE);
    ::SetForegroundWindow(hwnd_);
    ::BringWindowToTop(hwnd_);
}

void Win32Window::FocusFirst() {
    for (const std::size_t index : model_.TabOrder()) {
        const Control& control = controls_[index];
        if (!control.hwnd || !Usable(control)) continue;
        // An option button off has given its tab stop to the one on.
        if ((::GetWindowLongPtrW(control.hwnd, GWL_STYLE) & WS_TABSTOP) == 0) continue;
        ::SetFocus(control.hwnd);
        return;
    }
    ::SetFocus(hwnd_);
}

// Called before a control is disabled or hidden, while it can still serve as the starting point of
// the search. Focus outside the control is left alone.
void Win32Window::MoveFocusFrom(HWND control) {
    const HWND focus = ::GetFocus();
    if (!focus || (focus != control && !::IsChild(control, focus))) return;
    // With no other tab stop the search comes round to the control itself, and then the window
    // takes the focus.
    const HWND next = ::GetNextDlgTabItem(hwnd_, control, FALSE);
    ::SetFocus(next && next != control ? next : hwnd_);
}

void Win32Window::PressButton(bool defaultButton) {
    std::optional<std::size_t> focused;
    if (const Control* control = FindByHandle(::GetFocus())) focused = control->index;
    const auto button = defaultButton ? model_.EnterTarget(focused) : model_.EscapeTarget();
    if (button) RaiseClick(controls_[*button]);
}

// Model and buttons are brought up to date before Click is raised, since the handler may read the
// values or delete the window. This holds for the user's press and for SetValue alike.
void Win32Window::TurnOptionOn(Control& option) {
    const bool wasOff = model_.TurnOptionOn(option.index);
    ShowOptionValues();
    if (wasOff) RaiseClick(option);
}

// Every option is written, because turning one on may change others in the model. BM_SETCHECK
// sends no BN_CLICKED, so this does not come back through OnControlNotice.
void Win32Window::ShowOptionValues() {
    for (const Control& control : controls_) {
        if (control.design->kind != ControlKind::optionButton || !control.hwnd) continue;
        ::SendMessageW(control.hwnd, BM_SETCHECK,
                       control.state->value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

// The order matters: the window's code sees a key first, then the menu shortcuts, then the dialog
// keys. Each step may delete this object, so a used-up message returns at once without reading a
// member.
bool Win32Window::PreTranslate(MSG& message) {
    if (!hwnd_ || !::IsWindowEnabled(hwnd_)) return false;
    if (design_.keyPreview && PreviewKey(message)) return true;
    if (accelerators_ && ::TranslateAcceleratorW(hwnd_, accelerators_.get(), &message)) return true;
    return ::IsDialogMessageW(hwnd_, &message) != FALSE;
}

// Every typed key, before any control sees it. Tab, Enter and Escape are taken as they go
// down, since the dialog keys use them up before they become characters.
bool Win32Window::PreviewKey(const MSG& message) {
    // The key codes of Tab, Enter and Escape equal their characters 9, 13 and 27, so one test
    // serves both messages. Tab counts as WM_KEYDOWN and not again as WM_CHAR; an A counts as
    // WM_CHAR with 65 and not as its key press.
    const bool dialogKey =
        message.wParam == VK_TAB || message.wParam == VK_RETURN || message.wParam == VK_ESCAPE;
    const bool typed =
        (message.message == WM_KEYDOWN && dialogKey) || (message.message == WM_CHAR && !dialogKey);
    if (!typed || services_.IsEnding()) return false;
    // For a deleted object the answer must come before hwnd_ is read. If the handler left the
    // window open, the answer is false and the key goes on to the control.
    if (!RaiseKeyPress(static_cast<int>(message.wParam))) return true;
    return hwnd_ == nullptr;
}
