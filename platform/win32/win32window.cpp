#include "win32window.h"

#include <uxtheme.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "colours.h"
#include "fonts.h"
#include "menubar.h"
#include "styles.h"
#include "utf16.h"
#include "win32services.h"

namespace {

// Clear of IDOK and IDCANCEL, which Enter and Escape send.
constexpr int kFirstControlId = 1000;

void RegisterWindowClass(const std::wstring& name, WNDPROC procedure) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    if (::GetClassInfoExW(instance, name.c_str(), &windowClass)) return;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name.c_str();
    ::RegisterClassExW(&windowClass);
}

std::string WindowText(HWND window) {
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return Utf8(text);
}

// A name the description lacks is a fault in the window's code, found at its first run.
[[noreturn]] void Missing(const std::string& window, const char* what, std::string_view name,
                          int index) {
    std::fprintf(stderr, "%s has no %s %.*s (index %d)\n", window.c_str(), what,
                 static_cast<int>(name.size()), name.data(), index);
    std::abort();
}

bool IsSurface(ControlKind kind) {
    return kind == ControlKind::frame || kind == ControlKind::pictureBox ||
           kind == ControlKind::image;
}

bool IsButtonWithCheck(ControlKind kind) {
    return kind == ControlKind::checkBox || kind == ControlKind::optionButton;
}

// The colours a kind has when its description gives none, as the designs' toolkit had them.
Colour KindBack(ControlKind kind) {
    if (kind == ControlKind::textBox || kind == ControlKind::listBox) {
        return Colour::System(SystemColour::window);
    }
    return Colour::System(SystemColour::btnFace);
}

Colour KindText(ControlKind kind) {
    if (kind == ControlKind::textBox || kind == ControlKind::listBox || kind == ControlKind::line) {
        return Colour::System(SystemColour::windowText);
    }
    return Colour::System(SystemColour::btnText);
}

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

void MoveTo(HWND window, const RECT& place) {
    ::MoveWindow(window, place.left, place.top, Width(place), Height(place), TRUE);
}

}  // namespace

Win32Window::Win32Window(Win32Services& services, const WindowSpec& spec, WindowEvents& events,
                         Win32Window* owner)
    : services_(services), spec_(spec), events_(events), title_(spec.caption) {
    for (const MenuSpec& menu : spec_.menus) menusShown_.push_back(menu.visible);
    controls_.reserve(spec_.controls.size());
    for (const ControlSpec& control : spec_.controls) {
        Control state;
        state.spec = &control;
        state.back = control.back;
        state.caption = control.caption;
        state.visible = control.visible;
        state.enabled = control.enabled;
        state.value = control.value;
        state.accessibleDescription = control.accessibleDescription;
        if (!byName_.emplace(std::pair(control.name, control.index), controls_.size()).second) {
            Missing(spec_.name, "single control", control.name, control.index);
        }
        controls_.push_back(std::move(state));
    }
    services_.Add(this);
    CreateFrame(owner);
    CreateControls();
}

Win32Window::~Win32Window() {
    alive_.reset();
    if (hwnd_) {
        // Nothing reaches this object any more while the window and its controls go.
        ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        EnableDisabledWindows();
        const HWND window = hwnd_;
        hwnd_ = nullptr;
        ::DestroyWindow(window);
    }
    services_.Remove(this);
}

void Win32Window::CreateFrame(Win32Window* owner) {
    const std::wstring className = L"Ondamar." + Wide(spec_.name);
    RegisterWindowClass(className, WindowProcedure);
    RegisterWindowClass(kPanelClass, PanelProcedure);

    HWND ownerHandle = owner ? owner->hwnd_ : nullptr;
    if (!ownerHandle && !spec_.taskBar) ownerHandle = services_.HiddenOwner();
    const Styles styles = WindowStyles(spec_, owner != nullptr);
    menuBar_ = BuildMenuBar(spec_.menus, menusShown_).release();
    accelerators_ = BuildAccelerators(spec_.menus);

    RECT frame{0, 0, services_.PixelsX(spec_.clientWidth), services_.PixelsY(spec_.clientHeight)};
    ::AdjustWindowRectEx(&frame, styles.style, menuBar_ != nullptr, styles.extended);
    const bool overlapped = (styles.style & WS_POPUP) == 0;
    const int position = overlapped ? CW_USEDEFAULT : 0;
    ::CreateWindowExW(styles.extended, className.c_str(), Wide(spec_.caption).c_str(),
                      styles.style, position, position, Width(frame), Height(frame), ownerHandle,
                      menuBar_, ::GetModuleHandleW(nullptr), this);
    if (!hwnd_) {
        if (menuBar_) ::DestroyMenu(menuBar_);
        menuBar_ = nullptr;
        return;
    }
    FitClientArea();
    Place();

    bigIcon_ = LoadIconResource(spec_.icon, ::GetSystemMetrics(SM_CXICON));
    smallIcon_ = LoadIconResource(spec_.icon, ::GetSystemMetrics(SM_CXSMICON));
    if (bigIcon_) ::SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    if (smallIcon_) {
        ::SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
    }
}

// The client area is what the description sizes; a menu bar that wraps would take from it.
void Win32Window::FitClientArea() {
    RECT client;
    ::GetClientRect(hwnd_, &client);
    const int wider = services_.PixelsX(spec_.clientWidth) - client.right;
    const int taller = services_.PixelsY(spec_.clientHeight) - client.bottom;
    if (wider == 0 && taller == 0) return;
    RECT outer;
    ::GetWindowRect(hwnd_, &outer);
    ::SetWindowPos(hwnd_, nullptr, 0, 0, Width(outer) + wider, Height(outer) + taller,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::Place() {
    RECT outer;
    ::GetWindowRect(hwnd_, &outer);
    int left = outer.left;
    int top = outer.top;
    switch (spec_.placement) {
        case WindowPlacement::centreScreen: {
            RECT work;
            ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
            left = work.left + (Width(work) - Width(outer)) / 2;
            top = work.top + (Height(work) - Height(outer)) / 2;
            break;
        }
        case WindowPlacement::fixedOnScreen: {
            // The description places the client area's corner, not the frame's.
            POINT client{0, 0};
            ::ClientToScreen(hwnd_, &client);
            left += services_.PixelsX(spec_.left) - client.x;
            top += services_.PixelsY(spec_.top) - client.y;
            break;
        }
        case WindowPlacement::systemDefault:
            return;
    }
    ::SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::CreateControls() {
    if (!hwnd_) return;
    std::vector<bool> made(controls_.size(), false);
    for (std::size_t i = 0; i < controls_.size(); ++i) CreateControl(i, made);
    ArrangeOrder(hwnd_);
    for (const Control& control : controls_) {
        if (control.hwnd && IsSurface(control.spec->kind)) ArrangeOrder(control.hwnd);
    }
}

void Win32Window::CreateControl(std::size_t index, std::vector<bool>& made) {
    if (made[index]) return;
    made[index] = true;
    Control& control = controls_[index];
    const ControlSpec& spec = *control.spec;

    control.surface = hwnd_;
    if (!spec.container.empty()) {
        const auto container = byName_.find(std::pair(spec.container, -1));
        if (container == byName_.end() || !IsSurface(controls_[container->second].spec->kind)) {
            Missing(spec_.name, "container", spec.container, -1);
        }
        CreateControl(container->second, made);
        control.surface = controls_[container->second].hwnd;
    }
    const int left = services_.PixelsX(spec.left);
    const int top = services_.PixelsY(spec.top);
    control.place = {left, top, left + services_.PixelsX(spec.width),
                     top + services_.PixelsY(spec.height)};
    control.font = services_.Font(EffectiveFont(spec.font, spec_.font));

    const wchar_t* className = ControlClassName(spec.kind);
    if (!className || !control.surface) return;  // a line is drawn by its surface
    Styles styles = ControlStyles(spec);
    if (control.visible) styles.style |= WS_VISIBLE;
    if (!control.enabled) styles.style |= WS_DISABLED;
    control.hwnd = ::CreateWindowExW(
        styles.extended, className, Wide(spec.caption).c_str(), styles.style, control.place.left,
        control.place.top, Width(control.place), Height(control.place), control.surface,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + index)),
        ::GetModuleHandleW(nullptr), nullptr);
    if (!control.hwnd) return;
    byHandle_[control.hwnd] = index;
    ::SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(control.font), FALSE);
    if (IsButtonWithCheck(spec.kind)) {
        // Visual styles would draw the caption in the theme's colour, not the description's.
        ::SetWindowTheme(control.hwnd, L"", L"");
        ::SendMessageW(control.hwnd, BM_SETCHECK, control.value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    LoadPicture(control);
    if (spec.fitText) FitToText(control);
}

void Win32Window::LoadPicture(Control& control) {
    const ControlSpec& spec = *control.spec;
    if (spec.picture.empty()) return;
    const bool stretched = spec.kind == ControlKind::image && spec.stretch;
    control.picture = stretched ? Picture::Load(spec.picture, SIZE{Width(control.place),
                                                                   Height(control.place)})
                                : Picture::Load(spec.picture);
    // An image that is not stretched takes its picture's natural size.
    if (control.picture && spec.kind == ControlKind::image && !spec.stretch) {
        const SIZE size = control.picture->Size();
        control.place.right = control.place.left + size.cx;
        control.place.bottom = control.place.top + size.cy;
        MoveTo(control.hwnd, control.place);
    }
}

// Tab follows the order of the child windows: the controls that take the focus come first, in
// their tab order; under them the rest, each later one above the one before, so where two
// overlap the later is drawn, as the designs' toolkit stacked them. An option button that
// follows another goes on its group; every other control starts a group of its own.
void Win32Window::ArrangeOrder(HWND surface) {
    std::vector<std::size_t> focusable;
    std::vector<std::size_t> others;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (!controls_[i].hwnd || controls_[i].surface != surface) continue;
        (controls_[i].spec->tabIndex >= 0 ? focusable : others).push_back(i);
    }
    std::stable_sort(focusable.begin(), focusable.end(), [this](std::size_t a, std::size_t b) {
        return controls_[a].spec->tabIndex < controls_[b].spec->tabIndex;
    });
    std::vector<std::size_t> order = focusable;
    order.insert(order.end(), others.rbegin(), others.rend());

    const Control* previous = nullptr;
    for (const std::size_t i : order) {
        const Control& control = controls_[i];
        ::SetWindowPos(control.hwnd, HWND_BOTTOM, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        const bool continuesGroup = control.spec->kind == ControlKind::optionButton && previous &&
                                    previous->spec->kind == ControlKind::optionButton;
        LONG_PTR style = ::GetWindowLongPtrW(control.hwnd, GWL_STYLE);
        style = continuesGroup ? (style & ~LONG_PTR{WS_GROUP}) : (style | WS_GROUP);
        ::SetWindowLongPtrW(control.hwnd, GWL_STYLE, style);
        previous = &control;
    }
}

// A label that would cut its text grows away from its aligned edge instead; the places were
// measured with fonts that the system may lack.
void Win32Window::FitToText(Control& control) {
    if (!control.hwnd) return;
    const ControlSpec& spec = *control.spec;
    const std::wstring text = Wide(Caption({spec.name, spec.index}));
    RECT needed{0, 0, Width(control.place), 0};
    {
        const WindowDc dc(control.hwnd);
        const Selected font(dc.Get(), control.font);
        const UINT format = DT_CALCRECT | DT_NOPREFIX | (spec.wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
        ::DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &needed, format);
    }
    RECT edges{0, 0, 0, 0};
    ::AdjustWindowRectEx(&edges, static_cast<DWORD>(::GetWindowLongPtrW(control.hwnd, GWL_STYLE)),
                         FALSE, static_cast<DWORD>(::GetWindowLongPtrW(control.hwnd, GWL_EXSTYLE)));
    const int width = Width(needed) + Width(edges);
    const int height = Height(needed) + Height(edges);

    RECT place = control.place;
    if (width > Width(place)) {
        switch (spec.alignment) {
            case TextAlignment::right:
                place.left = place.right - width;
                break;
            case TextAlignment::centre:
                place.left -= (width - Width(place)) / 2;
                place.right = place.left + width;
                break;
            case TextAlignment::left:
                place.right = place.left + width;
                break;
        }
    }
    if (height > Height(place)) place.bottom = place.top + height;
    MoveTo(control.hwnd, place);
}

void Win32Window::RebuildMenuBar() {
    if (!hwnd_) return;
    const HMENU old = menuBar_;
    menuBar_ = BuildMenuBar(spec_.menus, menusShown_).release();
    ::SetMenu(hwnd_, menuBar_);
    if (old) ::DestroyMenu(old);
    ::DrawMenuBar(hwnd_);
    FitClientArea();
}

Win32Window* Win32Window::Of(HWND handle) {
    return reinterpret_cast<Win32Window*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND handle, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        ::SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->hwnd_ = handle;
    }
    Win32Window* self = Of(handle);
    if (!self) return ::DefWindowProcW(handle, message, wParam, lParam);
    return self->OnMessage(message, wParam, lParam);
}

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
            if (FindByHandle(reinterpret_cast<HWND>(lParam))) {
                return OnColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
            }
            break;
        case WM_COMMAND:
            OnCommand(wParam, lParam);  // may leave this object gone
            return 0;
        case WM_CLOSE:
            OnClose();  // may leave this object gone
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
                OnActivate(true);
                return 0;
            }
            if (LOWORD(wParam) == WA_INACTIVE) OnActivate(false);
            break;
        case WM_DESTROY:
            RememberState();
            break;
        case WM_NCDESTROY: {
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
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            return OnMessage(message, wParam, lParam);
        default:
            break;
    }
    return ::DefWindowProcW(panel, message, wParam, lParam);
}

LRESULT Win32Window::OnColour(HDC dc, HWND handle) {
    const Control& control = *FindByHandle(handle);
    const COLORREF back = ColourRef(BackOf(control));
    ::SetTextColor(dc, ColourRef(TextOf(control)));
    ::SetBkColor(dc, back);
    return reinterpret_cast<LRESULT>(services_.Brush(back));
}

void Win32Window::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (services_.IsQuitting()) return;
    const WORD id = LOWORD(wParam);
    if (Control* control = FindByHandle(reinterpret_cast<HWND>(lParam))) {
        OnControlNotice(*control, HIWORD(wParam));
        return;
    }
    // Enter and Escape, from the dialog keys.
    if (id == IDOK || id == IDCANCEL) {
        PressButton(id == IDOK);
        return;
    }
    if (id < kFirstMenuCommand) return;
    const std::size_t item = id - kFirstMenuCommand;
    // A function key reaches a hidden item too; the user could not have chosen it.
    if (!MenuReachable(spec_.menus, menusShown_, item)) return;
    const std::string name = spec_.menus[item].name;
    events_.MenuClick(name);
}

void Win32Window::OnControlNotice(Control& control, WORD code) {
    switch (control.spec->kind) {
        case ControlKind::label:
            // A quick second click on a cell is another click, not a double click.
            if (code == STN_CLICKED || code == STN_DBLCLK) RaiseClick(control);
            break;
        case ControlKind::commandButton:
            if (code == BN_CLICKED) RaiseClick(control);
            break;
        case ControlKind::checkBox:
            if (code == BN_CLICKED) {
                control.value = ::SendMessageW(control.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
            }
            break;
        case ControlKind::optionButton:
            if (code == BN_CLICKED) TurnOptionOn(control);
            break;
        default:
            break;
    }
}

void Win32Window::OnClose() {
    if (services_.IsQuitting()) return;
    std::weak_ptr<int> alive = alive_;
    events_.Unload();
    if (alive.expired()) return;
    Destroy();
}

// Back in the window, the focus returns to where it was, or to the first control in tab order.
void Win32Window::OnActivate(bool active) {
    if (!active) {
        const HWND focus = ::GetFocus();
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
        if (panel->spec->kind == ControlKind::frame) {
            RECT area;
            ::GetClientRect(surface, &area);
            const Selected font(dc, panel->font);
            TEXTMETRICW metrics{};
            ::GetTextMetricsW(dc, &metrics);
            const std::wstring caption = Wide(WindowText(surface));
            RECT edge = area;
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
    for (const Control& line : controls_) {
        if (line.spec->kind != ControlKind::line || !line.visible || line.surface != surface) continue;
        const COLORREF colour = LineColour(line);
        const int width = std::max(line.spec->lineWidth, 1);
        LOGBRUSH brush{BS_SOLID, colour, 0};
        const UniquePen pen(width == 1 ? ::CreatePen(PS_SOLID, 1, colour)
                                       : ::ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT,
                                                        static_cast<DWORD>(width), &brush, 0,
                                                        nullptr));
        const Selected selected(dc, pen.get());
        const ControlSpec& spec = *line.spec;
        const POINT from{services_.PixelsX(spec.left), services_.PixelsY(spec.top)};
        const POINT to{services_.PixelsX(spec.left + spec.width),
                       services_.PixelsY(spec.top + spec.height)};
        ::MoveToEx(dc, from.x, from.y, nullptr);
        ::LineTo(dc, to.x, to.y);
        // A line includes both its ends; GDI leaves the last pixel out.
        if (width == 1) ::SetPixelV(dc, to.x, to.y, colour);
    }
}

bool Win32Window::RaiseClick(const Control& control) {
    const std::string name = control.spec->name;
    const int index = control.spec->index;
    std::weak_ptr<int> alive = alive_;
    events_.Click(name, index);
    return !alive.expired();
}

bool Win32Window::RaiseKeyPress(int key) {
    std::weak_ptr<int> alive = alive_;
    events_.KeyPress(key);
    return !alive.expired();
}

bool Win32Window::LoadOnce() {
    if (!loaded_) {
        loaded_ = true;
        std::weak_ptr<int> alive = alive_;
        events_.Load();
        if (alive.expired()) return false;
    }
    return hwnd_ != nullptr && !services_.IsQuitting();
}

void Win32Window::Show() {
    if (!hwnd_ || services_.IsQuitting()) return;
    if (shown_) {
        BringToFront();
        return;
    }
    if (!LoadOnce()) return;
    shown_ = true;
    ::ShowWindow(hwnd_, SW_SHOW);
    ::UpdateWindow(hwnd_);
    const HWND focus = ::GetFocus();
    if (::GetActiveWindow() == hwnd_ && (!focus || !::IsChild(hwnd_, focus))) FocusFirst();
}

void Win32Window::ShowModal() {
    if (!hwnd_ || services_.IsQuitting()) return;
    if (shown_) {
        BringToFront();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    if (!LoadOnce()) return;
    disabledWhileModal_ = services_.DisableWindowsExcept(this);
    Show();
    services_.RunUntil([&alive, this] { return alive.expired() || hwnd_ == nullptr; });
}

void Win32Window::Close() { Destroy(); }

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
    const Control* first = nullptr;
    for (const Control& control : controls_) {
        if (!control.hwnd || control.spec->tabIndex < 0 || !Usable(control)) continue;
        // An option button off has given its tab stop to the one on.
        if ((::GetWindowLongPtrW(control.hwnd, GWL_STYLE) & WS_TABSTOP) == 0) continue;
        if (!first || control.spec->tabIndex < first->spec->tabIndex) first = &control;
    }
    ::SetFocus(first ? first->hwnd : hwnd_);
}

void Win32Window::MoveFocusFrom(HWND control) {
    const HWND focus = ::GetFocus();
    if (!focus || (focus != control && !::IsChild(control, focus))) return;
    const HWND next = ::GetNextDlgTabItem(hwnd_, control, FALSE);
    ::SetFocus(next && next != control ? next : hwnd_);
}

// Enter presses the command button that has the focus, else the default one; Escape the cancel
// one; none of them when hidden or disabled.
void Win32Window::PressButton(bool defaultButton) {
    if (defaultButton) {
        const Control* focused = FindByHandle(::GetFocus());
        if (focused && focused->spec->kind == ControlKind::commandButton && Usable(*focused)) {
            RaiseClick(*focused);
            return;
        }
    }
    for (const Control& control : controls_) {
        if (control.spec->kind != ControlKind::commandButton || !Usable(control)) continue;
        if (defaultButton ? control.spec->isDefault : control.spec->isCancel) {
            RaiseClick(control);
            return;
        }
    }
}

void Win32Window::TurnOptionOn(Control& option) {
    const bool wasOn = option.value != 0;
    for (Control& other : controls_) {
        if (&other == &option || other.spec->kind != ControlKind::optionButton) continue;
        other.value = 0;
        if (other.hwnd) ::SendMessageW(other.hwnd, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    option.value = 1;
    if (option.hwnd) ::SendMessageW(option.hwnd, BM_SETCHECK, BST_CHECKED, 0);
    if (!wasOn) RaiseClick(option);
}

bool Win32Window::PreTranslate(MSG& message) {
    if (!hwnd_ || !::IsWindowEnabled(hwnd_)) return false;
    if (spec_.keyPreview && PreviewKey(message)) return true;
    if (accelerators_ && ::TranslateAcceleratorW(hwnd_, accelerators_.get(), &message)) return true;
    return ::IsDialogMessageW(hwnd_, &message) != FALSE;
}

// Every typed key, before any control sees it. Tab, Enter and Escape are taken as they go
// down, since the dialog keys use them up before they become characters.
bool Win32Window::PreviewKey(const MSG& message) {
    const bool dialogKey = message.wParam == VK_TAB || message.wParam == VK_RETURN ||
                           message.wParam == VK_ESCAPE;
    const bool typed = (message.message == WM_KEYDOWN && dialogKey) ||
                       (message.message == WM_CHAR && !dialogKey);
    if (!typed || services_.IsQuitting()) return false;
    if (!RaiseKeyPress(static_cast<int>(message.wParam))) return true;
    return hwnd_ == nullptr;
}

// What the code may still read once the window is gone.
void Win32Window::RememberState() {
    title_ = WindowText(hwnd_);
    for (Control& control : controls_) {
        if (!control.hwnd) continue;
        if (control.spec->kind == ControlKind::line) continue;
        control.caption = WindowText(control.hwnd);
        if (IsButtonWithCheck(control.spec->kind)) {
            control.value = ::SendMessageW(control.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
        }
    }
}

void Win32Window::SetTitle(std::string_view title) {
    title_ = title;
    if (hwnd_) ::SetWindowTextW(hwnd_, Wide(title).c_str());
}

std::string Win32Window::Title() const { return hwnd_ ? WindowText(hwnd_) : title_; }

void Win32Window::SetCaption(ControlRef ref, std::string_view caption) {
    Control& control = Find(ref);
    control.caption = caption;
    if (!control.hwnd) return;
    ::SetWindowTextW(control.hwnd, Wide(caption).c_str());
    if (control.spec->fitText) FitToText(control);
    if (IsSurface(control.spec->kind)) ::InvalidateRect(control.hwnd, nullptr, TRUE);
}

std::string Win32Window::Caption(ControlRef ref) const {
    const Control& control = Find(ref);
    return control.hwnd ? WindowText(control.hwnd) : control.caption;
}

void Win32Window::SetBackColour(ControlRef ref, const Colour& colour) {
    Control& control = Find(ref);
    control.back = colour;
    if (control.hwnd) {
        ::RedrawWindow(control.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    } else if (control.surface) {
        const RECT bounds = LineBounds(control);
        ::InvalidateRect(control.surface, &bounds, TRUE);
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
    } else if (control.surface) {
        const RECT bounds = LineBounds(control);
        ::InvalidateRect(control.surface, &bounds, TRUE);
    }
}

bool Win32Window::IsVisible(ControlRef ref) const { return Find(ref).visible; }

void Win32Window::SetValue(ControlRef ref, int value) {
    Control& control = Find(ref);
    if (control.spec->kind == ControlKind::optionButton) {
        if (value != 0) {
            TurnOptionOn(control);  // may raise Click
            return;
        }
        control.value = 0;
        if (control.hwnd) ::SendMessageW(control.hwnd, BM_SETCHECK, BST_UNCHECKED, 0);
        return;
    }
    control.value = value;
    if (control.spec->kind == ControlKind::checkBox && control.hwnd) {
        ::SendMessageW(control.hwnd, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

int Win32Window::Value(ControlRef ref) const {
    const Control& control = Find(ref);
    if (control.hwnd && IsButtonWithCheck(control.spec->kind)) {
        return ::SendMessageW(control.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    }
    return control.value;
}

void Win32Window::SetListItems(ControlRef ref, std::vector<std::string> items) {
    const Control& control = Find(ref);
    if (!control.hwnd || control.spec->kind != ControlKind::listBox) return;
    std::vector<std::wstring> entries;
    entries.reserve(items.size());
    std::size_t bytes = 0;
    for (const std::string& item : items) {
        entries.push_back(Wide(item));
        bytes += (entries.back().size() + 1) * sizeof(wchar_t);
    }
    // Drawn once, when every entry is in.
    ::SendMessageW(control.hwnd, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(control.hwnd, LB_RESETCONTENT, 0, 0);
    ::SendMessageW(control.hwnd, LB_INITSTORAGE, entries.size(), static_cast<LPARAM>(bytes));
    for (const std::wstring& entry : entries) {
        ::SendMessageW(control.hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    }
    ::SendMessageW(control.hwnd, WM_SETREDRAW, TRUE, 0);
    ::RedrawWindow(control.hwnd, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

void Win32Window::SetAccessibleDescription(ControlRef ref, std::string_view text) {
    Find(ref).accessibleDescription = text;
}

void Win32Window::SetMenuVisible(std::string_view menu, bool on) {
    const std::size_t item = MenuIndex(menu);
    if (menusShown_[item] == on) return;
    menusShown_[item] = on;
    RebuildMenuBar();
}

bool Win32Window::IsMenuVisible(std::string_view menu) const { return menusShown_[MenuIndex(menu)]; }

HWND Win32Window::ControlHandle(ControlRef ref) const { return Find(ref).hwnd; }

Win32Window::Control& Win32Window::Find(ControlRef ref) {
    const auto found = byName_.find(std::pair(std::string(ref.name), ref.index));
    if (found == byName_.end()) Missing(spec_.name, "control", ref.name, ref.index);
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
    for (std::size_t i = 0; i < spec_.menus.size(); ++i) {
        if (spec_.menus[i].name == menu) return i;
    }
    Missing(spec_.name, "menu", menu, -1);
}

bool Win32Window::Usable(const Control& control) const {
    if (!control.visible || !control.enabled) return false;
    if (control.spec->container.empty()) return true;
    return Usable(Find({control.spec->container, -1}));
}

Colour Win32Window::BackOf(const Control& control) const {
    if (control.back) return *control.back;
    // An image has no ground of its own: what stands behind it shows through.
    if (control.spec->kind == ControlKind::image) return SurfaceBack(control.surface);
    return KindBack(control.spec->kind);
}

Colour Win32Window::TextOf(const Control& control) const {
    return control.spec->text ? *control.spec->text : KindText(control.spec->kind);
}

Colour Win32Window::SurfaceBack(HWND surface) const {
    if (surface && surface != hwnd_) {
        if (const Control* panel = const_cast<Win32Window*>(this)->FindByHandle(surface)) {
            return BackOf(*panel);
        }
    }
    return spec_.back ? *spec_.back : Colour::System(SystemColour::btnFace);
}

COLORREF Win32Window::LineColour(const Control& line) const {
    if (line.spec->text) return ColourRef(*line.spec->text);
    if (line.back) return ColourRef(*line.back);
    return ColourRef(KindText(ControlKind::line));
}

RECT Win32Window::LineBounds(const Control& line) const {
    const ControlSpec& spec = *line.spec;
    const int x1 = services_.PixelsX(spec.left);
    const int y1 = services_.PixelsY(spec.top);
    const int x2 = services_.PixelsX(spec.left + spec.width);
    const int y2 = services_.PixelsY(spec.top + spec.height);
    const int margin = std::max(spec.lineWidth, 1) + 1;
    return {std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::max(x1, x2) + margin,
            std::max(y1, y2) + margin};
}
