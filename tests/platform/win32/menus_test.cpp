// Pins the menu bar made from a description: captions in order with their function keys, a
// separator, a hidden top-level item absent from the bar until it is shown (a command on the
// bar itself), menu commands raising MenuClick, and Alt+F4, which is no item's F4. The bare
// function keys are in the contract of the window services.

#include <gtest/gtest.h>

#include "menubar.h"
#include "win32harness.h"

namespace {

using namespace win32test;

// Each menu row reads as name, caption, name of the parent item (empty for the bar itself),
// function key number with 0 for none, separator, shown. So {"mnuSalir", "Salir", "mnuar", 4,
// false, true} is a shown item under Archivo that answers to F4. The tests address items by
// position, so a row added or moved here shifts the expected lists and the positions they choose.
WindowDesign MenuWindow() {
    WindowDesign window = Form("Menus", 6000, 3000);
    ControlDesign check =
        Control("Check1", ControlKind::checkBox, 120, 120, 1500, 255, "Horizontal");
    check.tabIndex = 0;
    window.controls = {check};
    window.menus = {
        {"mnuar", "Archivo", "", 0, false, true},
        {"mnuReiniciar", "Reiniciar", "mnuar", 0, false, true},
        {"mnuSalir", "Salir", "mnuar", 4, false, true},
        {"mnuOp", "Opciones", "", 0, false, true},
        {"mnuFama", "Salón de la fama", "mnuOp", 0, false, true},
        {"nl", "", "mnuOp", 0, true, true},
        {"bbv", "", "mnuOp", 0, true, true},
        {"help", "Ayuda", "", 0, false, true},
        {"mnuAyuda", "Ayuda", "help", 1, false, true},
        {"mnuEvolucion", "Evolución", "help", 8, false, true},
        {"mnuAcerca", "Acerca del Autor", "help", 12, false, true},
        {"mnuCheats", "Trucos", "", 0, false, false},
    };
    return window;
}

std::string ItemText(HMENU menu, int position) {
    wchar_t text[128] = {};
    ::GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    return Utf8(text);
}

// Lists a menu by position, writing a separator as "-" because it has no text to compare. An
// item's key is part of its text after a tab, as in "Salir\tF4".
std::vector<std::string> Items(HMENU menu) {
    std::vector<std::string> items;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE;
        ::GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        items.push_back((info.fType & MFT_SEPARATOR) ? "-" : ItemText(menu, i));
    }
    return items;
}

class MenusTest : public testing::Test {
protected:
    void SetUp() override {
        window = services.CreateWindow(MenuWindow(), events, nullptr);
        window->Show();
        Settle(services);
        // The tests compare the whole log, so whatever creating and showing the window recorded
        // must go first.
        events.log.clear();
    }

    HWND Frame() { return Real(window).Handle(); }

    // The command that choosing the item at this place of the bar sends.
    void Choose(HMENU menu, int position) {
        ::SendMessageW(Frame(), WM_COMMAND, MAKEWPARAM(::GetMenuItemID(menu, position), 0), 0);
    }

    Win32Services services;
    RecordedEvents events;
    // Declared last so that it is destroyed first, while the services and the events it was
    // created with still exist.
    std::unique_ptr<::Window> window;
};

TEST_F(MenusTest, TheBarHoldsTheShownItemsInOrderWithTheirKeys) {
    const HMENU bar = ::GetMenu(Frame());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Items(bar), (std::vector<std::string>{"Archivo", "Opciones", "Ayuda"}));
    EXPECT_EQ(Items(::GetSubMenu(bar, 0)), (std::vector<std::string>{"Reiniciar", "Salir\tF4"}));
    // The two neighbouring separators, nl and bbv, both stay: they are not merged, nor dropped for
    // ending the menu.
    EXPECT_EQ(Items(::GetSubMenu(bar, 1)),
              (std::vector<std::string>{"Salón de la fama", "-", "-"}));
    EXPECT_EQ(Items(::GetSubMenu(bar, 2)),
              (std::vector<std::string>{"Ayuda\tF1", "Evolución\tF8", "Acerca del Autor\tF12"}));
    EXPECT_FALSE(window->IsMenuVisible("mnuCheats"));
}

TEST_F(MenusTest, AHiddenBarItemAppearsWhenShownAsACommandOnTheBar) {
    window->SetMenuVisible("mnuCheats", true);
    const HMENU bar = ::GetMenu(Frame());
    EXPECT_EQ(Items(bar), (std::vector<std::string>{"Archivo", "Opciones", "Ayuda", "Trucos"}));
    EXPECT_TRUE(window->IsMenuVisible("mnuCheats"));
    // With no submenu the item has a command identifier of its own, which Choose needs: for an
    // item that opens a submenu GetMenuItemID returns -1.
    EXPECT_EQ(::GetSubMenu(bar, 3), nullptr);
    Choose(bar, 3);
    EXPECT_EQ(events.log, std::vector<std::string>{"Menu mnuCheats"});
    // The bar keeps the client area's size.
    RECT client;
    ::GetClientRect(Frame(), &client);
    // The design's 3000 twips of height, at 15 twips to the pixel at 96 DPI, are 200 pixels, the
    // same with the fourth item on the bar.
    EXPECT_EQ(client.bottom, 200);

    window->SetMenuVisible("mnuCheats", false);
    // The bar is fetched again after the change rather than reusing the earlier handle, so the
    // check holds even if the window replaces its menu.
    EXPECT_EQ(Items(::GetMenu(Frame())),
              (std::vector<std::string>{"Archivo", "Opciones", "Ayuda"}));
}

TEST_F(MenusTest, ChoosingAnItemRaisesItsMenuClick) {
    const HMENU bar = ::GetMenu(Frame());
    Choose(::GetSubMenu(bar, 0), 1);
    Choose(::GetSubMenu(bar, 1), 0);
    EXPECT_EQ(events.log, (std::vector<std::string>{"Menu mnuSalir", "Menu mnuFama"}));
}

TEST_F(MenusTest, AltF4ClosesTheWindowAndIsNoF4) {
    // Alt goes down before F4 and comes up after it, so F4 arrives as a system key. The input is
    // queued, not handled at once, which is why the test pumps messages until the window has
    // closed.
    INPUT inputs[4] = {};
    for (INPUT& input : inputs) input.type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = VK_MENU;
    inputs[1].ki.wVk = VK_F4;
    inputs[2].ki.wVk = VK_F4;
    inputs[2].ki.dwFlags = KEYEVENTF_KEYUP;
    inputs[3].ki.wVk = VK_MENU;
    inputs[3].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(4, inputs, sizeof(INPUT));
    ASSERT_TRUE(PumpUntil(services, [&] { return !window->IsOpen(); }));
    // Had F4 also matched the accelerator of mnuSalir, the log would hold "Menu mnuSalir" too.
    EXPECT_EQ(events.log, std::vector<std::string>{"Unload"});
}

TEST(Accelerators, OnlyTheBareKeyMatches) {
    const std::vector<MenuDesign> menus = {{"mnuSalir", "Salir", "", 4, false, true}};
    const UniqueAccelerators table = BuildAccelerators(menus);
    ACCEL keys[4] = {};
    // The buffer has room for four entries, so a count of 1 shows that the single item yields a
    // single accelerator.
    ASSERT_EQ(::CopyAcceleratorTableW(table.get(), keys, 4), 1);
    EXPECT_EQ(keys[0].key, VK_F4);
    EXPECT_EQ(keys[0].fVirt & (FALT | FCONTROL | FSHIFT), 0);
    // The first item of the list takes the first command identifier.
    EXPECT_EQ(keys[0].cmd, kFirstMenuCommand);
}

}  // namespace
