#include "form1onwin32.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>

#include "utf16.h"
#include "win32harness.h"
#include "win32timer.h"

namespace win32test {

namespace {

const char* GridName(Grid grid) { return grid == Grid::computerGrid ? "Label1" : "Label2"; }

std::string MenuText(HMENU menu, int position) {
    wchar_t text[128] = {};
    ::GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    std::string caption = Utf8(text);
    // The key the item names after a tab is not part of its caption.
    return caption.substr(0, caption.find('\t'));
}

int FindItem(HMENU menu, std::string_view caption) {
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        if (MenuText(menu, i) == caption) return i;
    }
    return -1;
}

std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            auto& windows = *reinterpret_cast<std::vector<HWND>*>(found);
            if (::IsWindowVisible(window)) windows.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

}  // namespace

Win32TestServices::Win32TestServices() : TestServices(win32) {
    std::filesystem::create_directory(ProgramFolder());
}

void Win32TestServices::DeliverTick(std::size_t timer) {
    const auto& real = dynamic_cast<Win32Timer&>(Timers().at(timer)->Real());
    ::SendMessageW(win32.TimerWindow(), WM_TIMER, real.Id(), 0);
}

Form1OnWin32::Form1OnWin32(std::uint64_t seed) : main_(runtime, system, FameFolder(), seed) {
    // TickPlacement and TickComputer go by this order.
    EXPECT_EQ(services.TimersMade(), 2u) << "the placement timer, then the computer's";
    form().Show();
    Settle(services.Real());
}

Form1OnWin32::~Form1OnWin32() = default;

std::string Form1OnWin32::FameBytes() const {
    std::ifstream file(FameFolder() / "fame.txt", std::ios::binary);
    if (!file) return "missing";
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool Form1OnWin32::Usable(HWND control) {
    return control && ::IsWindowVisible(control) && ::IsWindowEnabled(control) &&
           ::IsWindowEnabled(::GetAncestor(control, GA_ROOT));
}

bool Form1OnWin32::ClickLabel(std::string_view name, int index) {
    const HWND label = Handle(name, index);
    if (!Usable(label)) return false;
    RECT client;
    ::GetClientRect(label, &client);
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    ::SendMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    if (::IsWindow(label)) ::SendMessageW(label, WM_LBUTTONUP, 0, middle);
    return true;
}

bool Form1OnWin32::ClickCell(Grid grid, int index) { return ClickLabel(GridName(grid), index); }

bool Form1OnWin32::Press(std::string_view name) {
    const HWND button = Handle(name);
    if (!Usable(button)) return false;
    ::SendMessageW(button, BM_CLICK, 0, 0);
    return true;
}

bool Form1OnWin32::ChooseMenu(std::string_view top, std::string_view item) {
    if (!Usable(Main())) return false;
    const HMENU bar = ::GetMenu(Main());
    const int place = FindItem(bar, top);
    if (place < 0) return false;
    const HMENU popup = ::GetSubMenu(bar, place);
    if (item.empty() != (popup == nullptr)) return false;
    UINT id = ::GetMenuItemID(bar, place);
    if (popup) {
        const int inPopup = FindItem(popup, item);
        if (inPopup < 0) return false;
        id = ::GetMenuItemID(popup, inPopup);
    }
    ::SendMessageW(Main(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return true;
}

bool Form1OnWin32::TypeOver(std::string_view name, std::string_view text) {
    const HWND box = Handle(name);
    if (!Usable(box)) return false;
    ::SendMessageW(box, EM_SETSEL, 0, -1);
    for (const wchar_t unit : Wide(text)) ::SendMessageW(box, WM_CHAR, unit, 1);
    return true;
}

std::string Form1OnWin32::Caption(std::string_view name, int index) {
    return Text(Handle(name, index));
}

HWND Form1OnWin32::Cell(Grid grid, int index) { return Handle(GridName(grid), index); }

std::string Form1OnWin32::CellText(Grid grid, int index) { return Text(Cell(grid, index)); }

std::vector<std::string> Form1OnWin32::GridTexts(Grid grid) {
    std::vector<std::string> texts;
    for (int i = 0; i < 100; ++i) texts.push_back(CellText(grid, i));
    return texts;
}

COLORREF Form1OnWin32::CellBack(Grid grid, int index) {
    const HWND cell = Cell(grid, index);
    const HDC dc = ::CreateCompatibleDC(nullptr);
    ::SendMessageW(::GetParent(cell), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(cell));
    const COLORREF back = ::GetBkColor(dc);
    ::DeleteDC(dc);
    return back;
}

bool Form1OnWin32::Checked(std::string_view name) {
    return ::SendMessageW(Handle(name), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string Form1OnWin32::OptionsSeen() {
    std::string seen;
    for (int size = 1; size <= 5; ++size) {
        const std::string name = "Option" + std::to_string(size);
        seen += Checked(name) ? '1' : Enabled(name) ? '.' : '-';
    }
    return seen;
}

std::vector<std::string> Form1OnWin32::MenuBar() {
    const HMENU bar = ::GetMenu(Main());
    std::vector<std::string> items;
    for (int i = 0; i < ::GetMenuItemCount(bar); ++i) items.push_back(MenuText(bar, i));
    return items;
}

// The placement timer is made first, then the computer's.
bool Form1OnWin32::TickPlacement() {
    if (!form().PlacementTimer().IsRunning()) return false;
    services.DeliverTick(0);
    return true;
}

bool Form1OnWin32::TickComputer() {
    if (!form().ComputerTimer().IsRunning()) return false;
    services.DeliverTick(1);
    return true;
}

HWND ShownWindow(std::string_view windowName) {
    const std::string className = "Ondamar." + std::string(windowName);
    for (const HWND window : ThreadWindows()) {
        if (ClassOf(window) == className) return window;
    }
    return nullptr;
}

std::vector<std::string> ShownWindows() {
    std::vector<std::string> titles;
    for (const HWND window : ThreadWindows()) titles.push_back(Text(window));
    return titles;
}

}  // namespace win32test
