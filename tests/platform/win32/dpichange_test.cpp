// A window moved to a monitor of another DPI: told of it as the system tells it (first asked
// for its size there, then sent WM_DPICHANGED with the rectangle that follows from it), it
// takes that rectangle and then matches, control by control and pixel by pixel, the same
// window made at that DPI from the start: places, fonts, captions, the lists' row heights,
// the icons and everything drawn in its client area.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "program.h"
#include "twips.h"
#include "win32harness.h"

namespace {

using namespace win32test;

struct ControlFacts {
    std::string name;
    RECT place{};
    LOGFONTW font{};
    std::string caption;
    LRESULT rowHeight = -1;  // a list's; -1 for others

    bool operator==(const ControlFacts& other) const {
        return name == other.name && ::EqualRect(&place, &other.place) &&
               font.lfHeight == other.font.lfHeight && font.lfWidth == other.font.lfWidth &&
               font.lfWeight == other.font.lfWeight && font.lfItalic == other.font.lfItalic &&
               std::wstring(font.lfFaceName) == other.font.lfFaceName && caption == other.caption &&
               rowHeight == other.rowHeight;
    }
};

std::ostream& operator<<(std::ostream& out, const ControlFacts& facts) {
    return out << facts.name << " at " << facts.place.left << "," << facts.place.top << " "
               << facts.place.right - facts.place.left << "x"
               << facts.place.bottom - facts.place.top << ", font " << facts.font.lfHeight << "/"
               << facts.font.lfWidth << " " << Utf8(facts.font.lfFaceName) << ", \""
               << facts.caption << "\", rows " << facts.rowHeight;
}

// The pixels of a window's client area as they are on the screen.
struct ClientPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool operator==(const ClientPixels&) const = default;
};

ClientPixels Grab(HWND window) {
    RECT client;
    ::GetClientRect(window, &client);
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    ClientPixels grabbed{client.right, client.bottom, {}};
    grabbed.pixels.resize(static_cast<std::size_t>(client.right) * client.bottom);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const HDC screen = ::GetDC(nullptr);
    const MemoryDc memory;
    void* bits = nullptr;
    const UniqueBitmap bitmap(::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    {
        const Selected selected(memory.Get(), bitmap.get());
        ::BitBlt(memory.Get(), 0, 0, client.right, client.bottom, screen, origin.x, origin.y,
                 SRCCOPY);
    }
    ::ReleaseDC(nullptr, screen);
    std::memcpy(grabbed.pixels.data(), bits, grabbed.pixels.size() * sizeof(std::uint32_t));
    return grabbed;
}

int IconSide(HWND window, WPARAM which) {
    const auto icon = reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, which, 0));
    ICONINFO info{};
    if (!icon || !::GetIconInfo(icon, &info)) return 0;
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    if (info.hbmMask) ::DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

struct WindowFacts {
    SIZE client{};
    int bigIcon = 0;
    int smallIcon = 0;
    std::vector<ControlFacts> controls;
    ClientPixels pixels;
};

// The client area at a fixed place on the screen, so that the whole of it is there to grab.
void MoveClientTo(HWND window, POINT where) {
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    RECT frame;
    ::GetWindowRect(window, &frame);
    ::SetWindowPos(window, nullptr, frame.left + where.x - origin.x, frame.top + where.y - origin.y,
                   0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

WindowFacts FactsOf(Win32Services& services, const WindowDesign& design,
                    std::unique_ptr<Window>& window) {
    const HWND handle = Real(window).Handle();
    MoveClientTo(handle, {16, 8});
    ::RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    WindowFacts facts;
    RECT client;
    ::GetClientRect(handle, &client);
    facts.client = {client.right, client.bottom};
    facts.bigIcon = IconSide(handle, ICON_BIG);
    facts.smallIcon = IconSide(handle, ICON_SMALL);
    for (const ControlDesign& control : design.controls) {
        const HWND made = Real(window).ControlHandle({control.name, control.index});
        if (!made) continue;
        ControlFacts one{control.name + "(" + std::to_string(control.index) + ")",
                         PlaceInParent(made),
                         {},
                         Text(made)};
        if (const auto font = reinterpret_cast<HFONT>(::SendMessageW(made, WM_GETFONT, 0, 0))) {
            ::GetObjectW(font, sizeof one.font, &one.font);
        }
        if (control.kind == ControlKind::listBox) {
            one.rowHeight = ::SendMessageW(made, LB_GETITEMHEIGHT, 0, 0);
        }
        facts.controls.push_back(std::move(one));
    }
    // The drawing reaches the screen a little after the painting: grabbed once it holds still.
    facts.pixels = Grab(handle);
    PumpUntil(
        services,
        [&] {
            ClientPixels again = Grab(handle);
            const bool still = again == facts.pixels;
            facts.pixels = std::move(again);
            return still;
        },
        std::chrono::seconds(5));
    return facts;
}

std::unique_ptr<Window> Shown(Win32Services& services, const WindowDesign& design,
                              RecordedEvents& events) {
    auto window = services.CreateWindow(design, events, nullptr);
    for (const ControlDesign& control : design.controls) {
        if (control.kind == ControlKind::listBox) {
            window->SetListItems({control.name, control.index}, {"Marina", "Tomás", "Ana"});
        }
    }
    window->Show();
    Settle(services);
    return window;
}

// As the system moves a window to a monitor of that DPI: it asks for the window's size there,
// then suggests a rectangle of that size where the window lands.
RECT TellOfDpi(HWND window, int dpi) {
    SIZE size{};
    if (!::SendMessageW(window, WM_GETDPISCALEDSIZE, static_cast<WPARAM>(dpi),
                        reinterpret_cast<LPARAM>(&size))) {
        RECT frame;
        ::GetWindowRect(window, &frame);
        size = {::MulDiv(frame.right - frame.left, dpi, 96),
                ::MulDiv(frame.bottom - frame.top, dpi, 96)};
    }
    const RECT suggested{40, 30, 40 + size.cx, 30 + size.cy};
    ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
    return suggested;
}

// The window stands where the system suggested, in a frame of the suggested size around its
// client area. Wine draws every frame at the system's DPI, and so one a little smaller than the
// frame at the new DPI that the size was suggested for: the window is then smaller by that.
void ExpectTaken(HWND window, const RECT& suggested, int dpi) {
    RECT frame;
    ::GetWindowRect(window, &frame);
    RECT client;
    ::GetClientRect(window, &client);
    RECT framedThere = client;
    ::AdjustWindowRectExForDpi(
        &framedThere, static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)),
        ::GetMenu(window) != nullptr, static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE)),
        static_cast<UINT>(dpi));
    const LONG unscaledWidth = (framedThere.right - framedThere.left) - (frame.right - frame.left);
    const LONG unscaledHeight = (framedThere.bottom - framedThere.top) - (frame.bottom - frame.top);
    EXPECT_EQ(frame.left, suggested.left);
    EXPECT_EQ(frame.top, suggested.top);
    EXPECT_EQ(frame.right - frame.left, suggested.right - suggested.left - unscaledWidth);
    EXPECT_EQ(frame.bottom - frame.top, suggested.bottom - suggested.top - unscaledHeight);
}

struct DpiMove {
    std::string window;
    int from;
    int to;
};

std::ostream& operator<<(std::ostream& out, const DpiMove& move) {
    return out << move.window << " from " << move.from << " to " << move.to << " DPI";
}

const WindowDesign& DesignNamed(const std::string& name) {
    static const std::vector<WindowDesign> designs = ProgramDesigns();
    for (const WindowDesign& design : designs) {
        if (design.name == name) return design;
    }
    throw std::out_of_range(name);
}

class DpiChange : public testing::TestWithParam<DpiMove> {};

TEST_P(DpiChange, AWindowToldOfAnotherDpiMatchesOneMadeThere) {
    const DpiMove& move = GetParam();
    const WindowDesign& design = DesignNamed(move.window);

    std::optional<WindowFacts> moved;
    {
        Win32Services services{move.from};
        RecordedEvents events;
        auto window = Shown(services, design, events);
        const HWND handle = Real(window).Handle();
        const RECT suggested = TellOfDpi(handle, move.to);
        Settle(services);
        ExpectTaken(handle, suggested, move.to);
        moved = FactsOf(services, design, window);
    }
    WindowFacts made;
    {
        Win32Services services{move.to};
        RecordedEvents events;
        auto window = Shown(services, design, events);
        made = FactsOf(services, design, window);
    }

    EXPECT_EQ(moved->client.cx, TwipsToPixels(design.clientWidth, move.to));
    EXPECT_EQ(moved->client.cy, made.client.cy);
    EXPECT_EQ(moved->bigIcon, made.bigIcon);
    EXPECT_EQ(moved->smallIcon, made.smallIcon);
    ASSERT_EQ(moved->controls.size(), made.controls.size());
    for (std::size_t i = 0; i < made.controls.size(); ++i) {
        EXPECT_EQ(moved->controls[i], made.controls[i]);
    }
    ASSERT_EQ(moved->pixels.width, made.pixels.width);
    ASSERT_EQ(moved->pixels.height, made.pixels.height);
    std::size_t differing = 0;
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < made.pixels.pixels.size(); ++i) {
        if (moved->pixels.pixels[i] == made.pixels.pixels[i]) continue;
        ++differing;
        if (!first) first = i;
    }
    EXPECT_EQ(differing, 0u) << "the first at "
                             << (first ? *first % static_cast<std::size_t>(made.pixels.width) : 0)
                             << ","
                             << (first ? *first / static_cast<std::size_t>(made.pixels.width) : 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, DpiChange,
                         testing::Values(DpiMove{"Form1", 96, 144}, DpiMove{"Form1", 144, 96},
                                         DpiMove{"Form1", 96, 120}, DpiMove{"frmFame", 96, 144},
                                         DpiMove{"frmAbout", 120, 144},
                                         DpiMove{"frmSplash", 144, 96}),
                         [](const testing::TestParamInfo<DpiMove>& info) {
                             return info.param.window + "_" + std::to_string(info.param.from) +
                                    "_to_" + std::to_string(info.param.to);
                         });

}  // namespace
