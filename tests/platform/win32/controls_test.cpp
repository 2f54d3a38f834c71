// Pins what the real controls report beyond the contract of the window services: a label of
// an array clicked through the system's input queue reports its index (a double click once, a
// hidden or disabled one nothing), a command button's access key, Tab through the option
// group, a list box filled in one step with its scroll bar only when needed, and a control
// shown again taking clicks.

#include <gtest/gtest.h>

#include "win32harness.h"

namespace {

using namespace win32test;

WindowDesign ControlsWindow() {
    WindowDesign window = Form("Controls", 9000, 6000);
    for (int i = 0; i < 4; ++i) {
        ControlDesign cell = Control("Label2", ControlKind::label, 360 + 360 * (i % 2),
                                     360 + 360 * (i / 2), 375, 375, "", i);
        cell.border = true;
        window.controls.push_back(cell);
    }
    for (int size = 3; size >= 1; --size) {
        ControlDesign option =
            Control("Option" + std::to_string(size), ControlKind::optionButton, 3000,
                    360 + 360 * (size - 1), 1200, 255, "Barco " + std::to_string(size));
        option.tabIndex = size;
        option.value = size == 1 ? 1 : 0;
        window.controls.push_back(option);
    }
    ControlDesign frame = Control("Frame1", ControlKind::frame, 4500, 300, 2400, 1500, "Más");
    window.controls.push_back(frame);
    // In another container, still of the window's one group.
    ControlDesign framed =
        Control("Option4", ControlKind::optionButton, 120, 300, 1200, 255, "Barco 4");
    framed.container = "Frame1";
    framed.tabIndex = 4;
    window.controls.push_back(framed);
    ControlDesign note = Control("lblNota", ControlKind::label, 120, 720, 1500, 375, "Nota");
    note.container = "Frame1";
    window.controls.push_back(note);
    ControlDesign check =
        Control("Check1", ControlKind::checkBox, 3000, 1800, 1095, 255, "Horizontal");
    check.value = 1;
    check.tabIndex = 0;
    window.controls.push_back(check);
    ControlDesign ok = Control("cmdOK", ControlKind::commandButton, 600, 3000, 1260, 345, "OK");
    ok.isDefault = true;
    ok.tabIndex = 6;
    ControlDesign cancel =
        Control("cmdCancel", ControlKind::commandButton, 2000, 3000, 1260, 345, "Salir");
    cancel.isCancel = true;
    cancel.tabIndex = 7;
    ControlDesign other =
        Control("cmdSysInfo", ControlKind::commandButton, 3400, 3000, 1400, 345, "&System Info...");
    other.tabIndex = 8;
    ControlDesign text = Control("Text1", ControlKind::textBox, 600, 3600, 1335, 375);
    text.tabIndex = 5;
    ControlDesign list = Control("List1", ControlKind::listBox, 5000, 3000, 1935, 2010);
    window.controls.insert(window.controls.end(), {ok, cancel, other, text, list});
    return window;
}

class ControlsTest : public testing::Test {
protected:
    void SetUp() override {
        window = services.CreateWindow(ControlsWindow(), events, nullptr);
        window->Show();
        Settle(services);
        events.log.clear();
    }

    HWND Handle(std::string_view name, int index = -1) {
        return Real(window).ControlHandle({name, index});
    }

    bool Checked(std::string_view name) {
        return ::SendMessageW(Handle(name), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    // A key typed on the keyboard, into the window's queue as the system would put it.
    void Type(UINT key) {
        INPUT inputs[2] = {};
        inputs[0].type = INPUT_KEYBOARD;
        inputs[0].ki.wVk = static_cast<WORD>(key);
        inputs[1] = inputs[0];
        inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
        ::SendInput(2, inputs, sizeof(INPUT));
    }

    Win32Services services;
    RecordedEvents events;
    std::unique_ptr<::Window> window;
};

TEST_F(ControlsTest, AClickOnALabelReportsItsIndexInTheArray) {
    for (const int index : {3, 0, 2}) {
        ClickAt(Handle("Label2", index), 12, 12);
        ASSERT_TRUE(PumpUntil(services, [&] { return !events.log.empty(); }));
        EXPECT_EQ(events.log, std::vector<std::string>{"Click Label2 " + std::to_string(index)});
        events.log.clear();
    }
}

TEST_F(ControlsTest, ALabelInAContainerReportsItsClickToo) {
    ASSERT_EQ(::GetParent(Handle("lblNota")), Handle("Frame1"));
    ClickAt(Handle("lblNota"), 5, 5);
    ASSERT_TRUE(PumpUntil(services, [&] { return !events.log.empty(); }));
    EXPECT_EQ(events.log, std::vector<std::string>{"Click lblNota -1"});
}

TEST_F(ControlsTest, ADoubleClickOnALabelIsOneClick) {
    ClickAt(Handle("Label2", 1), 12, 12);
    ClickAt(Handle("Label2", 1), 12, 12);
    // A click elsewhere after it shows that the double click has been delivered.
    ClickAt(Handle("Label2", 3), 12, 12);
    ASSERT_TRUE(PumpUntil(services, [&] { return events.log.size() >= 2; }));
    EXPECT_EQ(events.log, (std::vector<std::string>{"Click Label2 1", "Click Label2 3"}));
}

TEST_F(ControlsTest, AHiddenOrDisabledLabelReportsNoClick) {
    window->SetEnabled({"Label2", 0}, false);
    window->SetVisible({"Label2", 1}, false);
    EXPECT_FALSE(::IsWindowEnabled(Handle("Label2", 0)));
    EXPECT_FALSE(::IsWindowVisible(Handle("Label2", 1)));
    EXPECT_FALSE(window->IsEnabled({"Label2", 0}));
    EXPECT_FALSE(window->IsVisible({"Label2", 1}));
    ClickAt(Handle("Label2", 0), 12, 12);
    ClickAt(Handle("Label2", 1), 12, 12);
    // A click on a usable label after them shows that the two before have been delivered.
    ClickAt(Handle("Label2", 3), 12, 12);
    ASSERT_TRUE(PumpUntil(services, [&] { return !events.log.empty(); }));
    EXPECT_EQ(events.log, std::vector<std::string>{"Click Label2 3"});
}

TEST_F(ControlsTest, ACommandButtonReportsItsClick) {
    ::SendMessageW(Handle("cmdSysInfo"), BM_CLICK, 0, 0);
    EXPECT_EQ(events.log, std::vector<std::string>{"Click cmdSysInfo -1"});
    // The ampersand marks the access key; it is not shown.
    EXPECT_EQ(Text(Handle("cmdSysInfo")), "&System Info...");
}

TEST_F(ControlsTest, TheFocusStartsOnTheFirstControlInTabOrderAndTabFollowsIt) {
    EXPECT_EQ(::GetFocus(), Handle("Check1"));
    Type(VK_TAB);
    ASSERT_TRUE(PumpUntil(services, [&] { return ::GetFocus() != Handle("Check1"); }));
    // The option group takes one stop, at the option that is on.
    EXPECT_EQ(::GetFocus(), Handle("Option1"));
    Type(VK_TAB);
    ASSERT_TRUE(PumpUntil(services, [&] { return ::GetFocus() != Handle("Option1"); }));
    EXPECT_EQ(::GetFocus(), Handle("Text1"));
}

TEST_F(ControlsTest, AListIsFilledInOneStepInItsOrder) {
    window->SetListItems({"List1", -1}, {"viejo"});
    window->SetListItems({"List1", -1}, {"Ana", "", "Núñez"});
    const HWND list = Handle("List1");
    ASSERT_EQ(::SendMessageW(list, LB_GETCOUNT, 0, 0), 3);
    const char* expected[] = {"Ana", "", "Núñez"};
    for (int i = 0; i < 3; ++i) {
        wchar_t entry[64] = {};
        ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
        EXPECT_EQ(Utf8(entry), expected[i]) << i;
    }
    // Drawing is back on once the list is in.
    EXPECT_TRUE(::IsWindowVisible(list));
    EXPECT_NE(::GetWindowLongPtrW(list, GWL_STYLE) & WS_VISIBLE, 0);
}

TEST_F(ControlsTest, AListShowsItsScrollBarOnlyWhenItsEntriesDoNotFit) {
    const HWND list = Handle("List1");
    window->SetListItems({"List1", -1}, {"Ana", "Luis"});
    EXPECT_EQ(::GetWindowLongPtrW(list, GWL_STYLE) & WS_VSCROLL, 0);
    std::vector<std::string> many;
    for (int i = 0; i < 60; ++i) many.push_back("Jugador " + std::to_string(i));
    window->SetListItems({"List1", -1}, many);
    EXPECT_NE(::GetWindowLongPtrW(list, GWL_STYLE) & WS_VSCROLL, 0);
}

// The list box keeps no copy: it only knows how many rows it has, and draws each one it shows
// from the entries; whoever reads it as a list box still reads every entry whole.
TEST_F(ControlsTest, AListHoldsNoCopyOfItsEntriesAndDrawsTheRowsItShows) {
    const HWND list = Handle("List1");
    const LONG_PTR style = ::GetWindowLongPtrW(list, GWL_STYLE);
    EXPECT_NE(style & LBS_NODATA, 0);
    EXPECT_NE(style & LBS_OWNERDRAWFIXED, 0);
    EXPECT_EQ(style & LBS_HASSTRINGS, 0);

    std::vector<std::string> many;
    for (int i = 0; i < 1000000; ++i) many.push_back("Jugador " + std::to_string(i));
    window->SetListItems({"List1", -1}, std::move(many));
    EXPECT_EQ(::SendMessageW(list, LB_GETCOUNT, 0, 0), 1000000);
    wchar_t last[32] = {};
    EXPECT_EQ(::SendMessageW(list, LB_GETTEXT, 999999, reinterpret_cast<LPARAM>(last)), 14);
    EXPECT_EQ(Utf8(last), "Jugador 999999");
    EXPECT_EQ(::SendMessageW(list, LB_GETTEXTLEN, 1000000, 0), LB_ERR);

    // The first row shows dark text on the list's white; the ground below the last row is
    // only white.
    window->SetListItems({"List1", -1}, {"WWWWWWWW"});
    const auto height = static_cast<int>(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    const auto inked = [&](int top, int bottom) {
        ::UpdateWindow(list);
        const HDC dc = ::GetDC(list);
        int dark = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 60; ++x) dark += ::GetPixel(dc, x, y) == RGB(0, 0, 0);
        }
        ::ReleaseDC(list, dc);
        return dark;
    };
    Settle(services);
    EXPECT_GT(inked(0, height), 20);
    EXPECT_EQ(inked(height, 3 * height), 0);
}

// Rows as high as a list box with strings makes them in the same font, so a list of names and
// one of counts side by side keep entry k of each on one line.
TEST_F(ControlsTest, AListsRowsAreAsHighAsAStringListsInItsFont) {
    const HWND list = Handle("List1");
    const HWND plain = ::CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | LBS_HASSTRINGS, 0, 0, 100,
                                         100, Real(window).Handle(), nullptr, nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    ::SendMessageW(plain, WM_SETFONT, ::SendMessageW(list, WM_GETFONT, 0, 0), FALSE);
    ::SendMessageW(plain, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Ana"));
    EXPECT_EQ(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0),
              ::SendMessageW(plain, LB_GETITEMHEIGHT, 0, 0));
    ::DestroyWindow(plain);
}

TEST_F(ControlsTest, AltAndTheMarkedLetterPressAButton) {
    INPUT inputs[4] = {};
    for (INPUT& input : inputs) input.type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = VK_MENU;
    inputs[1].ki.wVk = 'S';
    inputs[2].ki.wVk = 'S';
    inputs[2].ki.dwFlags = KEYEVENTF_KEYUP;
    inputs[3].ki.wVk = VK_MENU;
    inputs[3].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(4, inputs, sizeof(INPUT));
    ASSERT_TRUE(PumpUntil(services, [&] { return !events.log.empty(); }));
    EXPECT_EQ(events.log, std::vector<std::string>{"Click cmdSysInfo -1"});
}

TEST_F(ControlsTest, AControlShownLaterTakesClicksAgain) {
    window->SetVisible({"Label2", 2}, false);
    window->SetVisible({"Label2", 2}, true);
    window->SetEnabled({"Label2", 0}, false);
    window->SetEnabled({"Label2", 0}, true);
    EXPECT_TRUE(::IsWindowVisible(Handle("Label2", 2)));
    ClickAt(Handle("Label2", 2), 12, 12);
    ClickAt(Handle("Label2", 0), 12, 12);
    ASSERT_TRUE(PumpUntil(services, [&] { return events.log.size() >= 2; }));
    EXPECT_EQ(events.log, (std::vector<std::string>{"Click Label2 2", "Click Label2 0"}));
}

}  // namespace
