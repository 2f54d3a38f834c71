// The contract's hand and eye on the Win32 services under Wine: real controls, clicked with
// the messages a press gives them, keys posted through the services' own dispatch, menu
// commands as the menu or its function key sends them.

#include "toolkit.h"
#include "win32api.h"

#include "handles.h"
#include "menubar.h"
#include "utf16.h"
#include "win32harness.h"
#include "win32services.h"
#include "win32timer.h"
#include "win32window.h"

namespace {

using win32test::Settle;

Win32Window& Real(Window& window) { return dynamic_cast<Win32Window&>(window); }

// On screen and reachable: it and every window it stands in are shown and enabled.
bool Reachable(HWND control) {
    return control && ::IsWindowVisible(control) && ::IsWindowEnabled(control) &&
           ::IsWindowEnabled(::GetAncestor(control, GA_PARENT)) &&
           ::IsWindowEnabled(::GetAncestor(control, GA_ROOT));
}

Box ToBox(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Rgb ToRgb(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

struct DrawnColours {
    COLORREF text;
    COLORREF back;
};

// What the window answers when the control asks for its colours before it draws, as each class
// of control asks. A control given a brush and no text colour (a line) is drawn in the brush.
DrawnColours ColoursAsked(HWND control) {
    wchar_t kind[32] = {};
    ::GetClassNameW(control, kind, 32);
    const std::wstring_view name(kind);
    const LONG_PTR type = ::GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
    UINT message = WM_CTLCOLORSTATIC;
    if (name == L"Edit") message = WM_CTLCOLOREDIT;
    if (name == L"ListBox") message = WM_CTLCOLORLISTBOX;
    if (name == L"Button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)) {
        message = WM_CTLCOLORBTN;
    }
    const MemoryDc dc;
    constexpr COLORREF kUnset = RGB(1, 2, 3);
    ::SetTextColor(dc.Get(), kUnset);
    ::SetBkColor(dc.Get(), kUnset);
    const auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(::GetParent(control), message,
                                                               reinterpret_cast<WPARAM>(dc.Get()),
                                                               reinterpret_cast<LPARAM>(control)));
    DrawnColours drawn{::GetTextColor(dc.Get()), ::GetBkColor(dc.Get())};
    LOGBRUSH fill{};
    if (drawn.text == kUnset && brush && ::GetObjectW(brush, sizeof(fill), &fill)) {
        drawn = {fill.lbColor, fill.lbColor};
    }
    return drawn;
}

class Win32Toolkit final : public Toolkit {
public:
    WindowServices& Services() override { return services_; }
    void ShowActive(Window& window) override {
        window.Show();
        ::SetForegroundWindow(Real(window).Handle());
        Settle(services_);
    }
    void Click(Window& window, ControlRef control) override {
        const HWND handle = window.IsOpen() ? Real(window).ControlHandle(control) : nullptr;
        if (!Reachable(handle)) return;
        wchar_t kind[32] = {};
        ::GetClassNameW(handle, kind, 32);
        if (std::wstring_view(kind) == L"Button") {
            ::SendMessageW(handle, BM_CLICK, 0, 0);
        } else {
            RECT client;
            ::GetClientRect(handle, &client);
            const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
            ::SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, middle);
            if (::IsWindow(handle)) ::SendMessageW(handle, WM_LBUTTONUP, 0, middle);
        }
        Settle(services_);
    }
    void Focus(Window& window, ControlRef control) override {
        ::SetFocus(Real(window).ControlHandle(control));
        Settle(services_);
    }
    void Press(Window& window, DialogKey key) override {
        const HWND focus = ::GetFocus() ? ::GetFocus() : Real(window).Handle();
        const WPARAM code = key == DialogKey::enter ? VK_RETURN : VK_ESCAPE;
        ::PostMessageW(focus, WM_KEYDOWN, code, 1);
        ::PostMessageW(focus, WM_KEYUP, code, static_cast<LPARAM>(0xC0000001));
        Settle(services_);
    }
    // What the keyboard's key gives once translated.
    void TypeCharacter(Window& window, char character) override {
        const HWND focus = ::GetFocus() ? ::GetFocus() : Real(window).Handle();
        ::PostMessageW(focus, WM_CHAR, static_cast<WPARAM>(character), 1);
        Settle(services_);
    }
    void Type(Window& window, ControlRef control, std::string_view text) override {
        const HWND box = Real(window).ControlHandle(control);
        for (const wchar_t unit : Wide(text)) ::SendMessageW(box, WM_CHAR, unit, 1);
        Settle(services_);
    }
    void ChooseMenu(Window& window, std::string_view, std::size_t item) override {
        ::SendMessageW(Real(window).Handle(), WM_COMMAND, MAKEWPARAM(kFirstMenuCommand + item, 1),
                       0);
    }
    void CloseByUser(Window& window) override {
        ::SendMessageW(Real(window).Handle(), WM_CLOSE, 0, 0);
    }
    void DeliverTick(TimerDevice& timer, const std::function<void()>&) override {
        ::SendMessageW(services_.TimerWindow(), WM_TIMER, dynamic_cast<Win32Timer&>(timer).Id(), 0);
    }
    Box Place(Window& window, ControlRef control) override {
        const RECT place = win32test::PlaceInParent(Real(window).ControlHandle(control));
        return {place.left, place.top, place.right - place.left, place.bottom - place.top};
    }
    // Each edge rounded from its twips, as the services place a control.
    Box Pixels(const Box& twips) override {
        const RECT place = services_.Place(twips.left, twips.top, twips.width, twips.height);
        return {place.left, place.top, place.right - place.left, place.bottom - place.top};
    }
    std::string CaptionShows(Window& window, ControlRef control) override {
        const HWND handle = Real(window).ControlHandle(control);
        return handle ? win32test::Text(handle) : std::string();
    }
    bool ShowsChecked(Window& window, ControlRef control) override {
        return ::SendMessageW(Real(window).ControlHandle(control), BM_GETCHECK, 0, 0) ==
               BST_CHECKED;
    }
    bool ShownOnScreen(Window& window, ControlRef control) override {
        return ::IsWindowVisible(Real(window).ControlHandle(control)) != FALSE;
    }
    bool EnabledOnScreen(Window& window, ControlRef control) override {
        return ::IsWindowEnabled(Real(window).ControlHandle(control)) != FALSE;
    }
    std::vector<std::string> ListShows(Window& window, ControlRef control) override {
        return win32test::ListEntries(Real(window).ControlHandle(control));
    }

    Box FrameShows(Window& window) override {
        RECT outer;
        ::GetWindowRect(Real(window).Handle(), &outer);
        return ToBox(outer);
    }
    Box ClientShows(Window& window) override {
        const HWND frame = Real(window).Handle();
        RECT client;
        ::GetClientRect(frame, &client);
        ::MapWindowPoints(frame, nullptr, reinterpret_cast<POINT*>(&client), 2);
        return ToBox(client);
    }
    Box ScreenShows() override {
        return {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    }
    Box WorkAreaShows() override {
        RECT work;
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        return ToBox(work);
    }
    Rgb SystemColourShows(SystemColour colour) override {
        return ToRgb(::GetSysColor(static_cast<int>(colour)));
    }

    Rgb ForeColourShows(Window& window, ControlRef control) override {
        return ToRgb(ColoursAsked(Real(window).ControlHandle(control)).text);
    }
    Rgb BackColourShows(Window& window, ControlRef control) override {
        return ToRgb(ColoursAsked(Real(window).ControlHandle(control)).back);
    }
    // The control's font, as the font cache was asked for it.
    FontDesign FontShows(Window& window, ControlRef control) override {
        const auto font = reinterpret_cast<HFONT>(
            ::SendMessageW(Real(window).ControlHandle(control), WM_GETFONT, 0, 0));
        return services_.Fonts().Asked(font).value_or(FontDesign{});
    }

private:
    Win32Services services_;
};

}  // namespace

std::unique_ptr<Toolkit> MakeToolkit() { return std::make_unique<Win32Toolkit>(); }
