#pragma once
// The main window of the real program on the real Win32 services, shown, with a
// scripted-then-seeded random source, its own program folder for the hall of fame, the about
// window as the program wires it, and real boxes answered from a script. The player's moves go
// to the real controls: a press on a label at the cell, BM_CLICK on buttons, the command of an
// item found by its caption on the real menu bar. The timers really run, but so slowly that
// none falls due by itself: the test delivers their WM_TIMER when it wants a tick.

#include "form1moves.h"
#include "win32api.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fakesystem.h"
#include "form1.h"
#include "realboxes.h"
#include "runtime.h"
#include "scriptedform1.h"
#include "scriptedrandom.h"
#include "tempfolder.h"
#include "testservices.h"
#include "win32services.h"
#include "win32window.h"

namespace win32test {

struct Win32ServicesHolder {
    Win32Services win32;
};

// The real Win32 services as the tests stand on them, with a program folder of their own. The
// timers really run, but so slowly that none falls due by itself.
class Win32TestServices final : private Win32ServicesHolder, public TestServices {
public:
    Win32TestServices();

    Win32Services& Real() { return win32; }
    // A fresh temporary folder, empty at first.
    std::filesystem::path ProgramFolder() const { return folder_.path() / "program"; }
    // The living timer made n-th, as the system delivers its tick: a WM_TIMER to the services'
    // timer window with its id.
    void DeliverTick(std::size_t timer);
    std::size_t TimersMade() const { return Timers().size(); }

private:
    TempFolder folder_;
};

class Form1OnWin32 : public Form1Moves<Form1OnWin32> {
public:
    static constexpr std::uint64_t kDefaultSeed = 1802;

    explicit Form1OnWin32(std::uint64_t seed = kDefaultSeed);
    ~Form1OnWin32();
    Form1OnWin32(const Form1OnWin32&) = delete;
    Form1OnWin32& operator=(const Form1OnWin32&) = delete;

    Form1& form() { return main_.form(); }
    Win32Window& window() { return Win32Window::Of(form().GetWindow()); }
    HWND Main() { return window().Handle(); }
    HWND Handle(std::string_view name, int index = -1) {
        return window().ControlHandle({name, index});
    }
    ScriptedRandom& random() { return main_.random(); }
    const GameState& State() { return form().Session().State(); }
    std::filesystem::path FameFolder() const { return services.ProgramFolder(); }
    std::string FameBytes() const;

    // --- The player's hand on the real controls; each is false when the control is not there
    // for the user (hidden, disabled, or its window blocked by a modal one) and nothing is done.
    // A press at the middle of a label, as the mouse gives it.
    bool ClickLabel(std::string_view name, int index = -1);
    bool ClickCell(Grid grid, int index);
    // BM_CLICK on a command button, check box or option button.
    bool Press(std::string_view name);
    bool ClickOption(int size) { return Press("Option" + std::to_string(size)); }
    // The item of that caption under the bar's menu of that caption, or a command on the bar
    // itself when item is empty, chosen as the menu does it: its WM_COMMAND to the window.
    bool ChooseMenu(std::string_view top, std::string_view item = {});
    // Keys typed into a text box over whatever it holds selected: all of it.
    bool TypeOver(std::string_view name, std::string_view text);

    // --- What the real controls show.
    std::string Caption(std::string_view name, int index = -1);
    std::string CellText(Grid grid, int index);
    std::vector<std::string> GridTexts(Grid grid);
    // The colour the window answers a cell's WM_CTLCOLORSTATIC with, as the cell is painted.
    COLORREF CellBack(Grid grid, int index);
    HWND Cell(Grid grid, int index);
    std::string Status() { return Caption("lblEstado"); }
    std::string Message() { return Caption("lblMensajes"); }
    bool Checked(std::string_view name);
    bool Enabled(std::string_view name) { return ::IsWindowEnabled(Handle(name)) != FALSE; }
    bool Shown(std::string_view name) { return ::IsWindowVisible(Handle(name)) != FALSE; }
    // The options as the player sees them: "1" on, "-" disabled, "." enabled and off.
    std::string OptionsSeen();
    // The menu bar's items as they read.
    std::vector<std::string> MenuBar();

    // A tick delivered to a timer that runs; false, and nothing delivered, when it is stopped.
    bool TickPlacement();
    bool TickComputer();

    Win32TestServices services;
    Runtime runtime{services};
    FakeSystem system;
    RealBoxes boxes;

private:
    bool Usable(HWND control);

    ScriptedForm1 main_;
};

// The shown top-level window of this thread made from the description of that name, or null.
HWND ShownWindow(std::string_view windowName);
// Every shown top-level window of this thread, by title.
std::vector<std::string> ShownWindows();

}  // namespace win32test
