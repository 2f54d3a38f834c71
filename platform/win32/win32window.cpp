// The making of a window: its frame, its menu bar and its controls, stacked; their places,
// fonts and pictures as FormWindow lays them out, and the text it measures.

#include "win32window.h"

#include <uxtheme.h>

#include <algorithm>

#include "colours.h"
#include "controlkinds.h"
#include "dpi.h"
#include "fonts.h"
#include "labelcaption.h"
#include "menubar.h"
#include "styles.h"
#include "twips.h"
#include "utf16.h"
#include "win32services.h"
#include "windowplacement.h"

namespace {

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

DWORD StyleOf(HWND window) { return static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)); }
DWORD ExtendedStyleOf(HWND window) {
    return static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE));
}

// What the window's own frame and the control's border take around what it holds.
RECT Edges(HWND control, int dpi) {
    return FrameAround({0, 0, 0, 0}, StyleOf(control), false, ExtendedStyleOf(control), dpi);
}

}  // namespace

Win32Window& Win32Window::Of(Window& window) {
    return static_cast<Win32Window&>(static_cast<FormWindow&>(window).Backend());
}

Win32Window::Win32Window(Win32Services& services, FormWindow& form, Win32Window* owner)
    : services_(services),
      form_(form),
      model_(form.Model()),
      controls_(form.Model().Count()),
      accessibility_(form) {
    CreateFrame(owner);
}

Win32Window::~Win32Window() {
    if (!hwnd_) return;
    // Nothing reaches this object any more while the window and its controls go.
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    const HWND window = hwnd_;
    hwnd_ = nullptr;
    ::DestroyWindow(window);
}

void Win32Window::CreateFrame(Win32Window* owner) {
    const WindowDesign& design = model_.Design();
    const std::wstring className = L"Ondamar." + Wide(design.name);
    RegisterWindowClass(className, WindowProcedure);
    RegisterWindowClass(kPanelClass, PanelProcedure);

    dpi_ = services_.ScreenDpi().y;
    HWND ownerHandle = owner ? owner->hwnd_ : nullptr;
    if (!ownerHandle && !design.taskBar) ownerHandle = services_.HiddenOwner();
    const Styles styles = WindowStyles(design, owner != nullptr);
    menuBar_ = BuildMenuBar(model_).release();
    accelerators_ = BuildAccelerators(design.menus);

    const bool overlapped = (styles.style & WS_POPUP) == 0;
    const int position = overlapped ? CW_USEDEFAULT : 0;
    ::CreateWindowExW(styles.extended, className.c_str(), Wide(design.caption).c_str(),
                      styles.style, position, position, 0, 0, ownerHandle, menuBar_,
                      ::GetModuleHandleW(nullptr), this);
    if (!hwnd_) {
        if (menuBar_) ::DestroyMenu(menuBar_);
        menuBar_ = nullptr;
        return;
    }
    dpi_ = services_.DpiOf(hwnd_);
    accessibility_.WindowMade(hwnd_);
    LoadIcons();
}

// The title bar's and the task bar's icons, at the sizes the system shows them at its DPI.
void Win32Window::LoadIcons() {
    const std::string& icon = model_.Design().icon;
    UniqueIcon big = LoadIconResource(icon, MetricForDpi(SM_CXICON, dpi_));
    UniqueIcon small = LoadIconResource(icon, MetricForDpi(SM_CXSMICON, dpi_));
    if (big) ::SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.get()));
    if (small) ::SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
    // The window holds the handles it was given until it has the new ones.
    bigIcon_ = std::move(big);
    smallIcon_ = std::move(small);
}

// The client area is what FormWindow sizes; a menu bar that wraps would take from it.
// Placed on the screen as its design asks only before it is first shown; after that it grows or
// shrinks from where it stands.
void Win32Window::SetClientSize(int width, int height) {
    client_ = {width, height};
    if (!hwnd_) return;
    sizing_ = true;
    const RECT frame = FrameAround({0, 0, width, height}, StyleOf(hwnd_),
                                   ::GetMenu(hwnd_) != nullptr, ExtendedStyleOf(hwnd_), dpi_);
    ::SetWindowPos(hwnd_, nullptr, 0, 0, Width(frame), Height(frame),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    ::GetClientRect(hwnd_, &client);
    const int wider = width - client.right;
    const int taller = height - client.bottom;
    if (wider != 0 || taller != 0) {
        ::SetWindowPos(hwnd_, nullptr, 0, 0, Width(frame) + wider, Height(frame) + taller,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (!::IsWindowVisible(hwnd_)) PlaceOnScreen();
    sizing_ = false;
    if (pendingDpi_ != 0) ::PostMessageW(hwnd_, kLayOutAgain, 0, 0);
}

SIZE Win32Window::FrameSizeAt(int dpi) const {
    const WindowDesign& design = model_.Design();
    const RECT client{0, 0, TwipsToPixels(design.clientWidth, dpi),
                      TwipsToPixels(design.clientHeight, dpi)};
    const RECT frame = FrameAround(client, StyleOf(hwnd_), ::GetMenu(hwnd_) != nullptr,
                                   ExtendedStyleOf(hwnd_), dpi);
    return {Width(frame), Height(frame)};
}

void Win32Window::ChangeDpi(int dpi, const RECT* suggested) {
    if (!hwnd_ || dpi <= 0) return;
    if (sizing_) {
        // Told while its size was being set: laid out again once that is done.
        pendingDpi_ = dpi;
        return;
    }
    pendingDpi_ = 0;
    dpi_ = dpi;
    if (suggested) {
        ::SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, Width(*suggested),
                       Height(*suggested), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    LoadIcons();
    for (std::size_t i = 0; i < controls_.size(); ++i) LoadOwnSizePicture(i);
    form_.Layout();
    codecs_.reset();
    ::RedrawWindow(hwnd_, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void Win32Window::PlaceOnScreen() {
    RECT outer;
    ::GetWindowRect(hwnd_, &outer);
    POINT client{0, 0};
    ::ClientToScreen(hwnd_, &client);
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const Box screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    const WindowDesign& design = model_.Design();
    const Dpi dpi = ScreenDpi();
    const std::optional<Box> place =
        FrameOnScreen(design.placement, {work.left, work.top, Width(work), Height(work)}, screen,
                      {Width(outer), Height(outer), client.x - outer.left, client.y - outer.top},
                      TwipsToPixels(design.left, dpi.x), TwipsToPixels(design.top, dpi.y));
    if (!place) return;
    ::SetWindowPos(hwnd_, nullptr, place->left, place->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::MakeControl(std::size_t index) {
    Control& control = controls_[index];
    const ControlState& state = model_.At(index);
    const ControlDesign& design = *state.design;
    control.surface = hwnd_;
    if (const auto container = model_.ContainerOf(index)) {
        control.surface = controls_[*container].hwnd;
    }
    const wchar_t* className = ControlClassName(design.kind);
    if (!className || !control.surface) return;
    Styles styles = ControlStyles(design, form_.Wraps(index));
    if (state.visible) styles.style |= WS_VISIBLE;
    if (!model_.EnabledOnScreen(index)) styles.style |= WS_DISABLED;
    control.hwnd = ::CreateWindowExW(
        styles.extended, className, Wide(state.caption).c_str(), styles.style, 0, 0, 0, 0,
        control.surface, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + index)),
        ::GetModuleHandleW(nullptr), nullptr);
    if (!control.hwnd) return;
    byHandle_[control.hwnd] = index;
    accessibility_.ControlMade(index, control.hwnd);
    if (design.kind == ControlKind::listBox) {
        control.list = std::make_unique<OwnerDataList>(control.hwnd);
    }
    if (HasCheck(design.kind)) {
        // Visual styles would draw the caption in the theme's colour, not the description's.
        ::SetWindowTheme(control.hwnd, L"", L"");
        ::SendMessageW(control.hwnd, BM_SETCHECK, state.value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    if (design.kind == ControlKind::label &&
        (design.border || design.alignment == TextAlignment::centre)) {
        PaintCaptionItself(control.hwnd);
    }
    LoadOwnSizePicture(index);
}

// A stretched picture is decoded at the size it is placed at, as it is placed.
void Win32Window::LoadOwnSizePicture(std::size_t index) {
    const ControlDesign& design = *model_.At(index).design;
    if (!(design.kind == ControlKind::image && design.stretch)) LoadPicture(index, std::nullopt);
}

void Win32Window::LoadPicture(std::size_t index, std::optional<SIZE> size) {
    const std::string& name = model_.At(index).design->picture;
    if (name.empty()) return;
    if (!codecs_) codecs_ = std::make_unique<PictureCodecs>();
    controls_[index].picture = Picture::Load(name, *codecs_, dpi_, size);
}

// The menu bar is the frame's from the start; the controls are stacked as they are first placed.
void Win32Window::MakeMenus() {}

// The codecs are let go as soon as the pictures are in, so the program does not hold them
// while it only plays.
void Win32Window::Built() {
    codecs_.reset();
    built_ = true;
}

void Win32Window::RebuildMenuBar() {
    if (!hwnd_) return;
    const HMENU old = menuBar_;
    menuBar_ = BuildMenuBar(model_).release();
    ::SetMenu(hwnd_, menuBar_);
    if (old) ::DestroyMenu(old);
    ::DrawMenuBar(hwnd_);
    SetClientSize(static_cast<int>(client_.cx), static_cast<int>(client_.cy));
}

// --- Measuring

Dpi Win32Window::ScreenDpi() const { return {dpi_, dpi_}; }

SchemeColours Win32Window::Scheme() const { return SystemScheme(); }

bool Win32Window::FaceInstalled(std::string_view face) const { return SystemDrawsFace(face); }

TextExtent Win32Window::MeasureText(const FontDesign& font, int stretch, std::string_view text,
                                    int wrapWidth) const {
    const MemoryDc dc;
    const Selected selected(dc.Get(), services_.Fonts(dpi_).Get(font, stretch));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc.Get(), &metrics);
    TextExtent extent{0, 0, static_cast<int>(metrics.tmHeight), static_cast<int>(metrics.tmAscent)};
    if (text.empty()) return extent;
    const std::wstring wide = Wide(text);
    RECT needed{0, 0, wrapWidth, 0};
    const UINT format = DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
    ::DrawTextW(dc.Get(), wide.c_str(), static_cast<int>(wide.size()), &needed, format);
    extent.width = Width(needed);
    extent.lines = std::max(1, Height(needed) / std::max<int>(1, extent.lineHeight));
    return extent;
}

// A label's border, a check box's mark and the gap after it, a button's face around its text.
Box Win32Window::TextArea(std::size_t index, const Box& place) const {
    const HWND handle = controls_[index].hwnd;
    if (!handle) return {0, 0, place.width, place.height};
    const RECT edges = Edges(handle, dpi_);
    Box area{-edges.left, -edges.top, place.width - Width(edges), place.height - Height(edges)};
    const int dpi = dpi_;
    switch (model_.At(index).design->kind) {
        case ControlKind::checkBox:
        case ControlKind::optionButton: {
            const int mark = ::MulDiv(13 + 4, dpi, 96);
            area.left += mark;
            area.width -= mark;
            break;
        }
        case ControlKind::commandButton: {
            const int face = ::MulDiv(4, dpi, 96);
            area.left += face;
            area.width -= 2 * face;
            break;
        }
        default:
            break;
    }
    area.width = std::max(area.width, 0);
    return area;
}

std::optional<Box> Win32Window::PictureSize(std::size_t control) const {
    const Picture* picture = controls_[control].picture.get();
    if (!picture) return std::nullopt;
    return Box{0, 0, static_cast<int>(picture->Size().cx), static_cast<int>(picture->Size().cy)};
}

// --- Places and fonts

void Win32Window::SetPlace(std::size_t index, const Box& place) {
    Control& control = controls_[index];
    const ControlDesign& design = *model_.At(index).design;
    if (design.kind == ControlKind::image && design.stretch) {
        const SIZE size{place.width, place.height};
        const Picture* picture = control.picture.get();
        if (!picture || picture->Size().cx != size.cx || picture->Size().cy != size.cy) {
            LoadPicture(index, size);
        }
    }
    if (!control.hwnd) return;
    if (built_) {
        ::MoveWindow(control.hwnd, place.left, place.top, place.width, place.height, TRUE);
        return;
    }
    // First placed in the order they were made, each above the ones before it under its
    // surface, so where two overlap the later is drawn, as the designs' toolkit stacked them.
    // Nothing is drawn yet: the window paints them all when it is first shown.
    ::SetWindowPos(control.hwnd, HWND_TOP, place.left, place.top, place.width, place.height,
                   SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOREDRAW);
}

void Win32Window::SetFont(std::size_t index, const FontDesign& font, int stretch) {
    Control& control = controls_[index];
    control.font = services_.Fonts(dpi_).Get(font, stretch);
    if (!control.hwnd) return;
    ::SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(control.font), built_);
    if (control.list) control.list->FitRowsTo(control.font);
}

HWND Win32Window::ControlHandle(ControlRef control) const {
    return controls_[model_.IndexOf(control)].hwnd;
}

std::optional<std::size_t> Win32Window::FindByHandle(HWND handle) const {
    if (!handle) return std::nullopt;
    const auto found = byHandle_.find(handle);
    if (found == byHandle_.end()) return std::nullopt;
    return found->second;
}
