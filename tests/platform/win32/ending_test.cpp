// Ending the program from the real main window during the computer's turn by the real F4 key
// through the accelerators stops both game timers and destroys every window, the hall of fame too:
// no tick of the game runs after it, whether the system still delivers one or the test calls it.
// The end belongs to one set of services, so the cases share a process; the quit it leaves in the
// thread's queue is taken away after each (testmain.cpp).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form1onwin32.h"
#include "win32harness.h"

namespace {

using namespace win32test;

// The program has ended: every window gone, both timers stopped, and no tick gets through.
void ExpectEnded(Form1OnWin32& game, HWND main) {
    EXPECT_TRUE(game.runtime.IsEnding());
    EXPECT_FALSE(::IsWindow(main));
    EXPECT_EQ(ShownWindows(), std::vector<std::string>{});
    EXPECT_FALSE(game.form().PlacementTimer().IsRunning());
    EXPECT_FALSE(game.form().ComputerTimer().IsRunning());
    const GameState before = game.State();
    ::Window& window = game.form().GetWindow();
    const std::string status = window.Caption({"lblEstado"});
    const std::string message = window.Caption({"lblMensajes"});
    game.boxes.Forget();
    // A WM_TIMER the system still had for either timer, then the test's own ticks.
    game.services.DeliverTick(0);
    game.services.DeliverTick(1);
    game.form().PlacementTimer().Tick();
    game.form().ComputerTimer().Tick();
    EXPECT_TRUE(game.State() == before);
    EXPECT_EQ(window.Caption({"lblEstado"}), status);
    EXPECT_EQ(window.Caption({"lblMensajes"}), message);
    EXPECT_TRUE(game.boxes.shown.empty());
}

TEST(Win32Ending, TheRealF4KeyAfterTheComputersShot) {
    Form1OnWin32 game;
    game.ScriptComputerFleet();
    game.StartBattle();
    game.random().PushCell(5, 5);
    EXPECT_TRUE(game.ClickCell(Grid::computerGrid, 99));
    EXPECT_TRUE(game.TickComputer());
    EXPECT_TRUE(game.TickComputer());
    EXPECT_EQ(game.Message(), "Mi tiro es: 5,5. Le erré");
    const HWND main = game.Main();
    ::SetForegroundWindow(main);
    ASSERT_TRUE(PumpUntil(game.services.Real(), [&] { return ::GetForegroundWindow() == main; }));

    INPUT keys[2] = {};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = VK_F4;
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
    ASSERT_TRUE(PumpUntil(game.services.Real(), [&] { return game.runtime.IsEnding(); }));

    ExpectEnded(game, main);
    EXPECT_EQ(game.State().computerTick, 2);
}

}  // namespace
