// The contract's hand and eye on the Win32 services under Wine: real controls, clicked and
// typed at through the system's input queue (the mouse where the control stands, the keys to
// the window in front), dialog keys posted through the services' own dispatch, menu commands
// as the menu or its function key sends them.

#include "toolkit.h"
#include "win32api.h"

#include "fonts.h"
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

Win32Window& Real(Window& window) { return Win32Window::Of(window); }

// The keys a key of the contract presses, down in order and up in reverse.
std::vector<WORD> KeysOf(Key key) {
    switch (key) {
        case Key::tab:
            return {VK_TAB};
        case Key::shiftTab:
            return {VK_SHIFT, VK_TAB};
        case Key::up:
            return {VK_UP};
        case Key::down:
            return {VK_DOWN};
        case Key::backspace:
            return {VK_BACK};
        case Key::ctrlA:
            return {VK_CONTROL, 'A'};
        case Key::altT:
            return {VK_MENU, 'T'};
    }
    return {};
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
    FormServices& Services() override { return services_; }
    void ShowActive(Window& window) override {
        window.Show();
        ::SetForegroundWindow(Real(window).Handle());
        Settle(services_);
    }
    // The left button pressed and let go at the middle of the control, where the system sends
    // it: to what is shown there, if it takes input at all.
    void Click(Window& window, ControlRef control) override {
        const HWND handle = Real(window).ControlHandle(control);
        if (!handle) return;
        RECT client;
        ::GetClientRect(handle, &client);
        win32test::ClickAt(handle, client.right / 2, client.bottom / 2);
        win32test::PumpUntil(services_,
                             [] { return (::GetQueueStatus(QS_MOUSEBUTTON) >> 16) == 0; });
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
    void PressKey(Window&, Key key) override {
        std::vector<INPUT> inputs;
        const std::vector<WORD> keys = KeysOf(key);
        for (const WORD code : keys) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = code;
            inputs.push_back(input);
        }
        for (auto code = keys.rbegin(); code != keys.rend(); ++code) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = *code;
            input.ki.dwFlags = KEYEVENTF_KEYUP;
            inputs.push_back(input);
        }
        ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        win32test::PumpUntil(services_, [] { return (::GetQueueStatus(QS_KEY) >> 16) == 0; });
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
    void DeliverTick(TestTimer& timer) override {
        ::SendMessageW(services_.TimerWindow(), WM_TIMER,
                       dynamic_cast<Win32Timer&>(timer.Real()).Id(), 0);
    }
    // The reader's call, then the press it posted.
    void ReaderPress(Window& window, ControlRef control) override {
        const reader::Object object = reader::ObjectOf(Real(window).ControlHandle(control));
        if (object) reader::Press(object.get());
        Settle(services_);
    }
    Box Place(Window& window, ControlRef control) override {
        const RECT place = win32test::PlaceInParent(Real(window).ControlHandle(control));
        return {place.left, place.top, place.right - place.left, place.bottom - place.top};
    }
    Box Pixels(const Box& twips) override { return PixelBox(twips, services_.ScreenDpi()); }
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
    // The system holds input back from a disabled window.
    bool BlockedOnScreen(Window& window) override {
        return ::IsWindowEnabled(Real(window).Handle()) == FALSE;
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
    // The font the control holds: the face the system draws it in, its size and style, and
    // the width the services made it at.
    FontShown FontShows(Window& window, ControlRef control) override {
        const auto font = reinterpret_cast<HFONT>(
            ::SendMessageW(Real(window).ControlHandle(control), WM_GETFONT, 0, 0));
        LOGFONTW described{};
        if (!font || !::GetObjectW(font, sizeof(described), &described)) return {};
        const MemoryDc dc;
        const Selected selected(dc.Get(), font);
        wchar_t face[LF_FACESIZE] = {};
        ::GetTextFaceW(dc.Get(), LF_FACESIZE, face);
        return {Utf8(face), -described.lfHeight * 72.0 / services_.ScreenDpi().y,
                described.lfWeight >= FW_BOLD, described.lfItalic != 0,
                services_.Fonts(services_.ScreenDpi().y).StretchOf(font).value_or(100)};
    }
    bool FaceInstalled(std::string_view face) override { return SystemDrawsFace(face); }

private:
    Win32Services services_;
};

}  // namespace

std::unique_ptr<Toolkit> MakeToolkit() { return std::make_unique<Win32Toolkit>(); }
