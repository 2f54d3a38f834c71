// Pins where a description's window and controls land on the screen at 96 DPI: the client
// area's size with a menu bar, each control at its twips in pixels inside its container, the
// pictures at their natural size or stretched and drawn from the corner, labels that grow to
// their text, and the frames, places, owners and icons of the windows.

#include <gtest/gtest.h>

#include "win32harness.h"

namespace {

using namespace win32test;

// A piece of the main window: a corner of a grid, the title picture with the version in it,
// the strip, a stretched logo and a menu bar.
WindowDesign GameCorner() {
    WindowDesign window = Form("Corner", 10650, 9555);
    window.frame = WindowFrame::fixedSingle;
    window.minButton = true;
    window.maxButton = true;
    window.icon = "ondamar.ico";
    for (int i = 0; i < 9; ++i) {
        ControlDesign cell = Control("Label1", ControlKind::label, 360 + 360 * (i % 3),
                                     3480 + 360 * (i / 3), 375, 375, "", i);
        cell.border = true;
        window.controls.push_back(cell);
    }
    ControlDesign picture = Control("Picture1", ControlKind::pictureBox, 240, 240, 3615, 2055);
    picture.border = true;
    picture.picture = "title.gif";
    window.controls.push_back(picture);
    ControlDesign version =
        Control("lblVersion", ControlKind::label, 1560, 1440, 1335, 375, "version");
    version.container = "Picture1";
    window.controls.push_back(version);
    ControlDesign strip = Control("Image1", ControlKind::image, 0, 7440, 9555, 1545);
    strip.picture = "strip.jpg";
    window.controls.push_back(strip);
    ControlDesign logo = Control("imgLogo", ControlKind::image, 4800, 240, 1815, 2385);
    logo.picture = "logo.png";
    logo.stretch = true;
    window.controls.push_back(logo);
    window.menus = {{"mnuar", "Archivo", "", 0, false, true},
                    {"mnuSalir", "Salir", "mnuar", 4, false, true}};
    return window;
}

class LayoutTest : public testing::Test {
protected:
    void SetUp() override {
        window = services.CreateWindow(GameCorner(), events, nullptr);
        window->Show();
        Settle(services);
    }

    HWND Handle(std::string_view name, int index = -1) {
        return Real(window).ControlHandle({name, index});
    }

    Win32Services services;
    RecordedEvents events;
    std::unique_ptr<::Window> window;
};

TEST_F(LayoutTest, ClientAreaIsTheDescriptionsSizeBelowTheMenuBar) {
    const HWND frame = Real(window).Handle();
    ASSERT_NE(::GetMenu(frame), nullptr);
    RECT client;
    ::GetClientRect(frame, &client);
    EXPECT_EQ(client.right, 710);
    EXPECT_EQ(client.bottom, 637);
}

struct Placed {
    const char* name;
    int index;
    RECT pixels;
};

TEST_F(LayoutTest, AnImageTakesItsPicturesNaturalSizeUnlessStretched) {
    const RECT strip = PlaceInParent(Handle("Image1"));
    EXPECT_EQ(strip.right - strip.left, 637);
    EXPECT_EQ(strip.bottom - strip.top, 103);
    EXPECT_EQ(strip.top, 496);
}

TEST_F(LayoutTest, PicturesAreDrawnFromTheirTopLeftCorner) {
    // The title picture's corner is its blue ground, the strip's a pale sky, over the picture
    // box's grey and the window's grey.
    EXPECT_TRUE(Shows(services, Handle("Picture1"), 0, 0, RGB(0, 0, 255)));
    EXPECT_TRUE(Shows(services, Handle("Image1"), 0, 0, RGB(0x82, 0xb6, 0xe6)));
    // Past the title picture's 239 pixels the box's client area (237 wide) has ended: the
    // picture is clipped, not scaled, and its blue still reaches the last column.
    RECT client;
    ::GetClientRect(Handle("Picture1"), &client);
    EXPECT_EQ(client.right, 237);
    EXPECT_TRUE(Shows(services, Handle("Picture1"), client.right - 1, 1, RGB(0, 0, 255)));
}

TEST_F(LayoutTest, TheWindowHasTheIconItNames) {
    const HWND frame = Real(window).Handle();
    EXPECT_NE(::SendMessageW(frame, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(::SendMessageW(frame, WM_GETICON, ICON_SMALL, 0), 0);
}

// A colour within a few steps of another on each channel, as scaling leaves it.
bool Near(COLORREF shown, COLORREF wanted) {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 8; };
    return close(GetRValue(shown), GetRValue(wanted)) &&
           close(GetGValue(shown), GetGValue(wanted)) && close(GetBValue(shown), GetBValue(wanted));
}

TEST(Pictures, AStretchedPictureFillsItsPlaceAndTheCodecsGoOnceTheWindowIsMade) {
    Win32Services services;
    RecordedEvents events;
    WindowDesign design = Form("Stretched", 6000, 6000);
    // Twice the logo's 121 x 159 pixels.
    ControlDesign logo = Control("imgLogo", ControlKind::image, 300, 300, 3630, 4770);
    logo.picture = "logo.png";
    logo.stretch = true;
    design.controls.push_back(logo);
    std::unique_ptr<::Window> window = services.CreateWindow(design, events, nullptr);
    // Nothing else in the program uses them: held, they would stay in its memory for good.
    EXPECT_EQ(::GetModuleHandleW(L"windowscodecs.dll"), nullptr);
    window->Show();
    Settle(services);

    const HWND image = Real(window).ControlHandle({"imgLogo", -1});
    const RECT place = PlaceInParent(image);
    ASSERT_EQ(place.right - place.left, 242);
    ASSERT_EQ(place.bottom - place.top, 318);
    // The logo's dark blue corners at the place's corners: scaled, not drawn at its own size.
    EXPECT_TRUE(
        PumpUntil(services, [&] { return Near(ScreenPixel(image, 0, 0), RGB(11, 47, 134)); }));
    EXPECT_TRUE(Near(ScreenPixel(image, 241, 317), RGB(8, 42, 107)))
        << std::hex << ScreenPixel(image, 241, 317);
    // Its light band, 2 pixels in from the left at its own size, 4 pixels in at twice it.
    EXPECT_TRUE(Near(ScreenPixel(image, 5, 160), RGB(76, 120, 186)))
        << std::hex << ScreenPixel(image, 5, 160);
}

struct FrameCase {
    const char* what;
    WindowFrame frame;
    bool minMax;
    LONG_PTR styleOn;
    LONG_PTR styleOff;
    LONG_PTR extendedOn;
};

class FrameTest : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameTest, HasTheFramesStyleAndCannotBeResized) {
    const FrameCase& c = GetParam();
    Win32Services services;
    RecordedEvents events;
    WindowDesign design = Form("Framed", 3000, 2000);
    design.frame = c.frame;
    design.minButton = c.minMax;
    design.maxButton = c.minMax;
    auto window = services.CreateWindow(design, events, nullptr);
    const HWND frame = Real(window).Handle();
    const LONG_PTR style = ::GetWindowLongPtrW(frame, GWL_STYLE);
    const LONG_PTR extended = ::GetWindowLongPtrW(frame, GWL_EXSTYLE);
    EXPECT_EQ(style & c.styleOn, c.styleOn) << c.what;
    EXPECT_EQ(style & c.styleOff, 0) << c.what;
    EXPECT_EQ(extended & c.extendedOn, c.extendedOn) << c.what;
    EXPECT_EQ(style & WS_THICKFRAME, 0) << c.what;
    RECT client;
    ::GetClientRect(frame, &client);
    EXPECT_EQ(client.right, 200) << c.what;
    EXPECT_EQ(client.bottom, 133) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    EachFrame, FrameTest,
    testing::Values(FrameCase{"fixed single with both buttons", WindowFrame::fixedSingle, true,
                              WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, WS_POPUP,
                              0},
                    FrameCase{"fixed single without", WindowFrame::fixedSingle, false,
                              WS_CAPTION | WS_SYSMENU, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0},
                    FrameCase{"fixed dialog", WindowFrame::fixedDialog, false,
                              WS_CAPTION | WS_SYSMENU, WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                              WS_EX_DLGMODALFRAME},
                    FrameCase{"no title", WindowFrame::noTitle, true, WS_POPUP | WS_DLGFRAME,
                              WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0}));

TEST(Owners, ATaskBarButtonComesOnlyToWindowsThatAskForOne) {
    Win32Services services;
    RecordedEvents events;
    WindowDesign main = Form("Main", 3000, 2000);
    auto mainWindow = services.CreateWindow(main, events, nullptr);
    const HWND mainHandle = Real(mainWindow).Handle();
    EXPECT_EQ(::GetWindow(mainHandle, GW_OWNER), nullptr);

    // Owned: it belongs to its owner and has no button of its own.
    WindowDesign about = Form("About", 3000, 2000);
    about.taskBar = false;
    auto owned = services.CreateWindow(about, events, mainWindow.get());
    EXPECT_EQ(::GetWindow(Real(owned).Handle(), GW_OWNER), mainHandle);
    EXPECT_EQ(::GetWindowLongPtrW(Real(owned).Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);

    // Unowned and without a button, as the splash: a hidden owner keeps it off the bar.
    WindowDesign splash = Form("Splash", 3000, 2000);
    splash.taskBar = false;
    splash.frame = WindowFrame::noTitle;
    auto lonely = services.CreateWindow(splash, events, nullptr);
    const HWND hiddenOwner = ::GetWindow(Real(lonely).Handle(), GW_OWNER);
    ASSERT_NE(hiddenOwner, nullptr);
    EXPECT_FALSE(::IsWindowVisible(hiddenOwner));
    EXPECT_EQ(::GetWindowLongPtrW(Real(lonely).Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);

    // Owned but with a button of its own.
    WindowDesign fame = Form("Fame", 3000, 2000);
    auto ownedWithButton = services.CreateWindow(fame, events, mainWindow.get());
    EXPECT_NE(::GetWindowLongPtrW(Real(ownedWithButton).Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW,
              0);
}

}  // namespace
