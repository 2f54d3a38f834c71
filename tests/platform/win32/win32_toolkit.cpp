// The contract's hand and eye on the Win32 services under Wine: real controls, clicked with
// the messages a press gives them, keys posted through the services' own dispatch, menu
// commands as the menu or its function key sends them.

#include "toolkit.h"
#include "win32api.h"

#include "handles.h"
#include "menubar.h"
#include "readerclient.h"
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
    if (brush && ::GetObjectW(brush, sizeof(fill), &fill)) {
        drawn.back = fill.lbColor;
        if (drawn.text == kUnset) drawn.text = fill.lbColor;
    }
    return drawn;
}

// Whether a modal loop of this thread is open and shown: a dialog on the screen, or, with no
// dialog under way, a window that a modal one has disabled.
bool ModalLoopShown() {
    struct Seen {
        bool dialog = false;
        bool dialogShown = false;
        bool disabled = false;
    } seen;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            Seen& seen = *reinterpret_cast<Seen*>(found);
            if (win32test::ClassOf(window) == "#32770") {
                seen.dialog = true;
                seen.dialogShown = seen.dialogShown || ::IsWindowVisible(window);
            } else if (::IsWindowVisible(window) && !::IsWindowEnabled(window)) {
                seen.disabled = true;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&seen));
    return seen.dialog ? seen.dialogShown : seen.disabled;
}

// Runs the act of the next modal loop from a thread timer, which that loop dispatches.
class ModalHand {
public:
    static void Arm(std::function<void()> act) {
        Pending() = std::move(act);
        TriesLeft() = 200;
        ::SetTimer(nullptr, 0, 10, Fire);
    }

private:
    static std::function<void()>& Pending() {
        static std::function<void()> pending;
        return pending;
    }
    static int& TriesLeft() {
        static int tries = 0;
        return tries;
    }
    static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
        // A dialog's loop runs a while before the dialog shows. Where no modal loop shows,
        // the act runs all the same, so that the test's checks, and not a hang, tell.
        if (!Pending()) return;
        if (!ModalLoopShown() && --TriesLeft() > 0) return;
        ::KillTimer(nullptr, id);
        const std::function<void()> act = std::exchange(Pending(), nullptr);
        act();
        // A box or prompt still open goes as its close button closes it, which is Escape's
        // answer.
        if (const HWND dialog = win32test::OpenDialog()) {
            ::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
    }
};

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

    void WhileModal(std::function<void()> act) override { ModalHand::Arm(std::move(act)); }
    bool IsActive(Window& window) override {
        Settle(services_);
        return window.IsOpen() && ::GetActiveWindow() == Real(window).Handle();
    }
    // Posted where the keyboard would send it: the focus when it is in this window, else
    // the window itself.
    void PressFunctionKey(Window& window, int key) override {
        const HWND handle = Real(window).Handle();
        const HWND focus = ::GetFocus();
        const HWND target = focus && (focus == handle || ::IsChild(handle, focus)) ? focus : handle;
        const auto code = static_cast<WPARAM>(VK_F1 + key - 1);
        ::PostMessageW(target, WM_KEYDOWN, code, 1);
        ::PostMessageW(target, WM_KEYUP, code, static_cast<LPARAM>(0xC0000001));
        Settle(services_);
    }
    ReaderShows Reader(Window& window, ControlRef control) override {
        const reader::Object object = reader::ObjectOf(Real(window).ControlHandle(control));
        if (!object) return {};
        ReaderShows shows{reader::Name(object.get()).value_or(""), std::nullopt,
                          reader::Description(object.get()).value_or(""),
                          !reader::DefaultAction(object.get()).value_or("").empty()};
        if (const auto value = reader::Value(object.get()); value && !value->empty()) {
            shows.value = value;
        }
        return shows;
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
