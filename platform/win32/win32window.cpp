// The making of a window: its frame, its menu bar and its controls, placed and stacked.

#include "win32window.h"

#include <uxtheme.h>

#include <algorithm>

#include "controlkinds.h"
#include "fonts.h"
#include "formgeometry.h"
#include "labelcaption.h"
#include "menubar.h"
#include "styles.h"
#include "twips.h"
#include "utf16.h"
#include "win32services.h"
#include "windowplacement.h"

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

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// The pixels a line covers, by the form model's rule, from its ends rounded as the services
// round every edge. Its width is in pixels at 96 DPI, and grows with the screen as every size in
// twips does, so the about window's two strokes still touch at 144 DPI. The line's window is
// that strip, so what it invalidates is the line alone.
RECT LinePlace(const Win32Services& services, const ControlDesign& line) {
    constexpr int kTwipsPerPixelAt96 = kTwipsPerInch / 96;
    const int across = std::max(line.lineWidth, 1) * kTwipsPerPixelAt96;
    const RECT ends = services.Place(line.left, line.top, line.width, line.height);
    const RECT wide = services.Place(line.left, line.top, across, across);
    const int thickness = line.height == 0 ? Height(wide) : Width(wide);
    const Box strip = LineStrip(ends.left, ends.top, ends.right, ends.bottom, thickness);
    return {strip.left, strip.top, strip.left + strip.width, strip.top + strip.height};
}

void MoveTo(HWND window, const RECT& place) {
    ::MoveWindow(window, place.left, place.top, Width(place), Height(place), TRUE);
}

}  // namespace

Win32Window::Win32Window(Win32Services& services, const WindowDesign& design, WindowEvents& events,
                         Win32Window* owner)
    : services_(services), model_(design), events_(events) {
    controls_.reserve(model_.Count());
    for (std::size_t i = 0; i < model_.Count(); ++i) {
        Control control;
        control.index = i;
        control.design = model_.At(i).design;
        control.state = &model_.At(i);
        controls_.push_back(std::move(control));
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
    const std::wstring className = L"Ondamar." + Wide(design_.name);
    RegisterWindowClass(className, WindowProcedure);
    RegisterWindowClass(kPanelClass, PanelProcedure);

    HWND ownerHandle = owner ? owner->hwnd_ : nullptr;
    if (!ownerHandle && !design_.taskBar) ownerHandle = services_.HiddenOwner();
    const Styles styles = WindowStyles(design_, owner != nullptr);
    menuBar_ = BuildMenuBar(design_.menus, model_.MenusShown()).release();
    accelerators_ = BuildAccelerators(design_.menus);

    RECT frame{0, 0, services_.PixelsX(design_.clientWidth),
               services_.PixelsY(design_.clientHeight)};
    ::AdjustWindowRectEx(&frame, styles.style, menuBar_ != nullptr, styles.extended);
    const bool overlapped = (styles.style & WS_POPUP) == 0;
    const int position = overlapped ? CW_USEDEFAULT : 0;
    ::CreateWindowExW(styles.extended, className.c_str(), Wide(design_.caption).c_str(),
                      styles.style, position, position, Width(frame), Height(frame), ownerHandle,
                      menuBar_, ::GetModuleHandleW(nullptr), this);
    if (!hwnd_) {
        if (menuBar_) ::DestroyMenu(menuBar_);
        menuBar_ = nullptr;
        return;
    }
    accessibility_.WindowMade(hwnd_);
    FitClientArea();
    Place();

    bigIcon_ = LoadIconResource(design_.icon, ::GetSystemMetrics(SM_CXICON));
    smallIcon_ = LoadIconResource(design_.icon, ::GetSystemMetrics(SM_CXSMICON));
    if (bigIcon_)
        ::SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    if (smallIcon_) {
        ::SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
    }
}

// The client area is what the description sizes; a menu bar that wraps would take from it.
void Win32Window::FitClientArea() {
    RECT client;
    ::GetClientRect(hwnd_, &client);
    const int wider = services_.PixelsX(design_.clientWidth) - client.right;
    const int taller = services_.PixelsY(design_.clientHeight) - client.bottom;
    if (wider == 0 && taller == 0) return;
    RECT outer;
    ::GetWindowRect(hwnd_, &outer);
    ::SetWindowPos(hwnd_, nullptr, 0, 0, Width(outer) + wider, Height(outer) + taller,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::Place() {
    RECT outer;
    ::GetWindowRect(hwnd_, &outer);
    POINT client{0, 0};
    ::ClientToScreen(hwnd_, &client);
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const Box screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    const std::optional<Box> place =
        FrameOnScreen(design_.placement, {work.left, work.top, Width(work), Height(work)}, screen,
                      {Width(outer), Height(outer), client.x - outer.left, client.y - outer.top},
                      services_.PixelsX(design_.left), services_.PixelsY(design_.top));
    if (!place) return;
    ::SetWindowPos(hwnd_, nullptr, place->left, place->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::CreateControls() {
    if (!hwnd_) return;
    std::vector<bool> made(controls_.size(), false);
    PictureCodecs codecs;
    for (std::size_t i = 0; i < controls_.size(); ++i) CreateControl(i, made, codecs);
    ArrangeOrder(hwnd_);
    for (const Control& control : controls_) {
        if (control.hwnd && IsSurface(control.design->kind)) ArrangeOrder(control.hwnd);
    }
}

void Win32Window::CreateControl(std::size_t index, std::vector<bool>& made, PictureCodecs& codecs) {
    if (made[index]) return;
    made[index] = true;
    Control& control = controls_[index];
    const ControlDesign& design = *control.design;

    control.surface = hwnd_;
    if (const auto container = model_.ContainerOf(index)) {
        CreateControl(*container, made, codecs);
        control.surface = controls_[*container].hwnd;
    }
    control.place = design.kind == ControlKind::line
                        ? LinePlace(services_, design)
                        : services_.Place(design.left, design.top, design.width, design.height);
    control.font = services_.Fonts().Get(EffectiveFont(design.font, design_.font));

    const wchar_t* className = ControlClassName(design.kind);
    if (!className || !control.surface) return;
    Styles styles = ControlStyles(design);
    if (control.state->visible) styles.style |= WS_VISIBLE;
    if (!control.state->enabled) styles.style |= WS_DISABLED;
    control.hwnd = ::CreateWindowExW(
        styles.extended, className, Wide(design.caption).c_str(), styles.style, control.place.left,
        control.place.top, Width(control.place), Height(control.place), control.surface,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + index)),
        ::GetModuleHandleW(nullptr), nullptr);
    if (!control.hwnd) return;
    byHandle_[control.hwnd] = index;
    accessibility_.ControlMade(design, control.hwnd, [this, index] {
        const Control& pressed = controls_[index];
        if (Usable(pressed) && ::IsWindowEnabled(hwnd_) && !services_.IsEnding()) {
            RaiseClick(pressed);
        }
    });
    ::SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(control.font), FALSE);
    if (design.kind == ControlKind::listBox) {
        control.list = std::make_unique<OwnerDataList>(control.hwnd);
        control.list->FitRowsTo(control.font);
    }
    if (HasCheck(design.kind)) {
        // Visual styles would draw the caption in the theme's colour, not the description's.
        ::SetWindowTheme(control.hwnd, L"", L"");
        ::SendMessageW(control.hwnd, BM_SETCHECK,
                       control.state->value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    if (design.kind == ControlKind::label &&
        (design.border || design.alignment == TextAlignment::centre)) {
        PaintCaptionItself(control.hwnd);
    }
    LoadPicture(control, codecs);
    if (design.fitText) FitToText(control);
    CondenseToFit(control);
}

void Win32Window::LoadPicture(Control& control, PictureCodecs& codecs) {
    const ControlDesign& design = *control.design;
    if (design.picture.empty()) return;
    const bool stretched = design.kind == ControlKind::image && design.stretch;
    control.picture = stretched ? Picture::Load(design.picture, codecs, services_.Dpi(),
                                                SIZE{Width(control.place), Height(control.place)})
                                : Picture::Load(design.picture, codecs, services_.Dpi());
    // An image that is not stretched takes its picture's natural size.
    if (control.picture && design.kind == ControlKind::image && !design.stretch) {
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
        (controls_[i].design->tabIndex >= 0 ? focusable : others).push_back(i);
    }
    std::stable_sort(focusable.begin(), focusable.end(), [this](std::size_t a, std::size_t b) {
        return controls_[a].design->tabIndex < controls_[b].design->tabIndex;
    });
    std::vector<std::size_t> order = focusable;
    order.insert(order.end(), others.rbegin(), others.rend());

    const Control* previous = nullptr;
    for (const std::size_t i : order) {
        const Control& control = controls_[i];
        ::SetWindowPos(control.hwnd, HWND_BOTTOM, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        const bool continuesGroup = control.design->kind == ControlKind::optionButton && previous &&
                                    previous->design->kind == ControlKind::optionButton;
        LONG_PTR style = ::GetWindowLongPtrW(control.hwnd, GWL_STYLE);
        style = continuesGroup ? (style & ~LONG_PTR{WS_GROUP}) : (style | WS_GROUP);
        ::SetWindowLongPtrW(control.hwnd, GWL_STYLE, style);
        previous = &control;
    }
}

// A label that would cut its text grows as the model places it; the places were measured with
// fonts that the system may lack.
void Win32Window::FitToText(Control& control) {
    if (!control.hwnd) return;
    const ControlDesign& design = *control.design;
    const std::wstring text = Wide(control.state->caption);
    RECT needed{0, 0, Width(control.place), 0};
    {
        const MemoryDc dc;
        const Selected font(dc.Get(), control.font);
        const UINT format =
            DT_CALCRECT | DT_NOPREFIX | (design.wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
        ::DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &needed, format);
    }
    RECT edges{0, 0, 0, 0};
    ::AdjustWindowRectEx(&edges, static_cast<DWORD>(::GetWindowLongPtrW(control.hwnd, GWL_STYLE)),
                         FALSE, static_cast<DWORD>(::GetWindowLongPtrW(control.hwnd, GWL_EXSTYLE)));
    const int width = Width(needed) + Width(edges);
    const int height = Height(needed) + Height(edges);

    const RECT& designed = control.place;
    const Box place = ::FitToText({designed.left, designed.top, Width(designed), Height(designed)},
                                  design.alignment, width, height);
    MoveTo(control.hwnd,
           {place.left, place.top, place.left + place.width, place.top + place.height});
}

// A label in a face of its own whose stand-in would overflow its place is condensed as far as
// its text needs; a label that grows to its text has no need.
void Win32Window::CondenseToFit(Control& control) {
    const ControlDesign& design = *control.design;
    if (!control.hwnd || design.kind != ControlKind::label || design.font.face.empty() ||
        design.fitText) {
        return;
    }
    RECT area;
    ::GetClientRect(control.hwnd, &area);
    const HFONT font = services_.Fonts().Fitting(design.font, WideWindowText(control.hwnd),
                                                 {Width(area), Height(area)}, design.wordWrap);
    if (font == control.font) return;
    control.font = font;
    ::SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Win32Window::RebuildMenuBar() {
    if (!hwnd_) return;
    const HMENU old = menuBar_;
    menuBar_ = BuildMenuBar(design_.menus, model_.MenusShown()).release();
    ::SetMenu(hwnd_, menuBar_);
    if (old) ::DestroyMenu(old);
    ::DrawMenuBar(hwnd_);
    FitClientArea();
}
