// The main window's other commands on the real Win32 windows: a click on "Mis barcos" puts
// "Trucos" on the real menu bar, and its panel reveals the computer's fleet only for the exact
// code; help and history are real boxes with their icons over the main window; the about
// window opens over the main window and its system-information button, with no tool
// registered, gives its notice; the hall of fame is a window of its own, read anew once closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "famefile.h"
#include "form1onwin32.h"
#include "programinfo.h"
#include "win32harness.h"

namespace {

using namespace win32test;

// The shown child of a window whose text reads so, or null.
HWND ChildReading(HWND window, const std::string& text) {
    struct Search {
        const std::string& text;
        HWND found = nullptr;
    } search{text};
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (!::IsWindowVisible(child) || Text(child) != s.text) return TRUE;
            s.found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The window's list boxes, left to right, each as its entries.
std::vector<std::vector<std::string>> Lists(HWND window) {
    std::vector<std::pair<LONG, HWND>> lists;
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM found) -> BOOL {
            if (ClassOf(child) == "ListBox") {
                reinterpret_cast<std::vector<std::pair<LONG, HWND>>*>(found)->emplace_back(
                    PlaceInParent(child).left, child);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&lists));
    std::sort(lists.begin(), lists.end());
    std::vector<std::vector<std::string>> entries;
    for (const auto& [left, list] : lists) entries.push_back(ListEntries(list));
    return entries;
}

int CountShown(const std::string& windowName) {
    struct Search {
        std::string className;
        int count = 0;
    } search{"Ondamar." + windowName};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (::IsWindowVisible(window) && ClassOf(window) == s.className) ++s.count;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.count;
}

bool ValueExists(const wchar_t* key, const wchar_t* name) {
    return ::RegGetValueW(HKEY_LOCAL_MACHINE, key, name, RRF_RT_ANY, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
}

TEST(Win32Commands, MisBarcosPutsTrucosOnTheRealMenuBarWhoseCodeRevealsTheFleet) {
    Form1OnWin32 game;
    const std::vector<std::string> bar{"Archivo", "Opciones", "Ayuda"};
    EXPECT_EQ(game.MenuBar(), bar);
    EXPECT_FALSE(game.ChooseMenu("Trucos"));
    EXPECT_TRUE(game.ClickLabel("Label5"));  // "Tus barcos" is not the one
    EXPECT_EQ(game.MenuBar(), bar);

    EXPECT_TRUE(game.ClickLabel("Label4"));

    EXPECT_EQ(game.MenuBar(), (std::vector<std::string>{"Archivo", "Opciones", "Ayuda", "Trucos"}));
    // The longer bar takes nothing from the client area.
    RECT client;
    ::GetClientRect(game.Main(), &client);
    const Dpi dpi = game.services.Real().ScreenDpi();
    EXPECT_EQ(client.right, TwipsToPixels(10650, dpi.x));
    EXPECT_EQ(client.bottom, TwipsToPixels(9555, dpi.y));
    EXPECT_FALSE(game.Shown("Text1"));
    EXPECT_FALSE(game.Shown("Command1"));

    game.ScriptComputerFleet();
    game.StartBattle();
    EXPECT_TRUE(game.ClickCell(Grid::computerGrid, 0));  // a hit: "X"
    game.FinishComputerTurn();
    EXPECT_TRUE(game.ClickCell(Grid::computerGrid, 37));  // water: "."
    game.FinishComputerTurn();
    game.boxes.Forget();
    ASSERT_TRUE(game.ChooseMenu("Trucos"));
    EXPECT_TRUE(game.Shown("Text1"));
    EXPECT_TRUE(game.Shown("Command1"));
    EXPECT_EQ(game.Caption("Text1"), "");
    const std::vector<std::string> before = game.GridTexts(Grid::computerGrid);

    // Exact: a trailing blank is another code.
    EXPECT_TRUE(game.TypeOver("Text1", RevealCode() + " "));
    EXPECT_TRUE(game.Press("Command1"));
    EXPECT_EQ(game.GridTexts(Grid::computerGrid), before);
    EXPECT_TRUE(game.Shown("Text1"));

    EXPECT_TRUE(game.TypeOver("Text1", RevealCode()));
    EXPECT_EQ(game.Caption("Text1"), RevealCode());
    EXPECT_TRUE(game.Press("Command1"));

    std::vector<std::string> revealed(100, "0");
    for (int size = 2; size <= 5; ++size) {
        for (int k = 0; k < size; ++k) {
            revealed[static_cast<std::size_t>(20 * (size - 1) + k)] = std::to_string(size);
        }
    }
    revealed[0] = "X";
    revealed[37] = ".";
    EXPECT_EQ(game.GridTexts(Grid::computerGrid), revealed);
    EXPECT_FALSE(game.Shown("Text1"));
    EXPECT_FALSE(game.Shown("Command1"));
    EXPECT_EQ(game.MenuBar().back(), "Trucos");
    EXPECT_TRUE(game.boxes.shown.empty());
}

struct SequenceCase {
    const char* item;
    std::vector<std::string> icons;
};

// The sequences are the shared scenario's; these are the real boxes that show them.
TEST(Win32Commands, HelpAndHistoryAreRealBoxesWithTheirIconsOverTheMainWindow) {
    const std::string info = "information";
    const SequenceCase cases[] = {
        {"Ayuda", std::vector<std::string>(6, "")},
        {"Evolución", {info, info, info, "", "", "", "", "", "", info}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.item);
        Form1OnWin32 game;

        EXPECT_TRUE(game.ChooseMenu("Ayuda", c.item));

        const std::vector<SeenDialog>& shown = game.boxes.shown;
        ASSERT_EQ(shown.size(), c.icons.size());
        ASSERT_EQ(game.services.requests.size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Each box shows all of what was asked, accents and all.
            EXPECT_EQ(shown[i].text, game.services.requests[i].text) << i;
            EXPECT_EQ(shown[i].title, game.services.requests[i].title) << i;
            EXPECT_EQ(shown[i].icon, c.icons[i]) << i;
            EXPECT_EQ(shown[i].buttons, std::vector<std::string>{"Aceptar"}) << i;
            EXPECT_EQ(shown[i].owner, game.Main()) << i;
        }
    }
}

TEST(Win32Commands, TheAboutWindowOverTheMainWindowTellsThatSystemInformationIsUnavailable) {
    // Wine makes the first key, empty.
    ASSERT_FALSE(ValueExists(L"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", L"PATH"))
        << "the display prefix registers no system-information tool";
    ASSERT_FALSE(ValueExists(L"SOFTWARE\\Microsoft\\Shared Tools Location", L"MSINFO"));
    Form1OnWin32 game;

    EXPECT_TRUE(game.ChooseMenu("Ayuda", "Acerca del Autor"));

    const HWND about = ShownWindow("frmAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(Text(about), "Acerca del autor");
    EXPECT_EQ(::GetWindow(about, GW_OWNER), game.Main());
    EXPECT_NE(ChildReading(about, "Versión 1.8"), nullptr);
    const HWND sysInfo = ChildReading(about, "&System Info...");
    ASSERT_NE(sysInfo, nullptr);

    ::SendMessageW(sysInfo, BM_CLICK, 0, 0);

    ASSERT_EQ(game.boxes.shown.size(), 1u);
    const SeenDialog& notice = game.boxes.shown[0];
    EXPECT_EQ(notice.text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(notice.title, "Ondamar");
    EXPECT_EQ(notice.icon, "");
    EXPECT_EQ(notice.buttons, std::vector<std::string>{"Aceptar"});
    EXPECT_EQ(notice.owner, about);
    EXPECT_FALSE(notice.ownerEnabled);
    EXPECT_TRUE(::IsWindowVisible(about));

    // Asked again while open, it only comes to the front.
    EXPECT_TRUE(game.ChooseMenu("Ayuda", "Acerca del Autor"));
    EXPECT_EQ(ShownWindow("frmAbout"), about);
    EXPECT_EQ(CountShown("frmAbout"), 1);

    ::SendMessageW(ChildReading(about, "OK"), BM_CLICK, 0, 0);
    EXPECT_FALSE(::IsWindow(about));
    EXPECT_TRUE(::IsWindowVisible(game.Main()));
    EXPECT_TRUE(game.form().PlacementTimer().IsRunning());
}

// Its lists and its coming to the front are the shared scenario's; here, a window of its own
// that is made anew, and reads the file anew, once closed.
TEST(Win32Commands, TheHallOfFameIsAWindowOfItsOwnReadAnewOnceClosed) {
    Form1OnWin32 game;
    AppendFameRecord(game.FameFolder(), "Marinero", 23);
    AppendFameRecord(game.FameFolder(), "", 40);

    EXPECT_TRUE(game.ChooseMenu("Opciones", "Salón de la fama"));

    const HWND fame = ShownWindow("frmFame");
    ASSERT_NE(fame, nullptr);
    EXPECT_EQ(::GetWindow(fame, GW_OWNER), nullptr) << "a task-bar button of its own";
    AppendFameRecord(game.FameFolder(), "Ana", 9);

    ::SendMessageW(fame, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(::IsWindow(fame));
    EXPECT_TRUE(::IsWindowVisible(game.Main()));
    EXPECT_FALSE(game.runtime.IsEnding());

    EXPECT_TRUE(game.ChooseMenu("Opciones", "Salón de la fama"));
    const HWND reopened = ShownWindow("frmFame");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Lists(reopened), (std::vector<std::vector<std::string>>{{"Marinero", "", "Ana"},
                                                                      {" 23", " 40", " 9"}}));
}

}  // namespace
