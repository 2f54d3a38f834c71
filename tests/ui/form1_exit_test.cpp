// "Salir" chosen while a notice of the player's shot is open ends the program with the shot
// handing over the turn and the computer's timer left stopped. The other ways of ending are
// the main window's scenarios, on every toolkit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form1game.h"

namespace {

// The program has ended: everything closed, both timers stopped, and no tick gets through.
void ExpectEnded(Form1Game& game) {
    EXPECT_TRUE(game.runtime.IsEnding());
    EXPECT_TRUE(game.services.IsEnding());
    EXPECT_FALSE(game.window().IsOpen());
    EXPECT_FALSE(game.form().PlacementTimer().IsRunning());
    EXPECT_FALSE(game.form().ComputerTimer().IsRunning());
    EXPECT_EQ(game.services.Find("frmFame"), nullptr);
    // A tick the toolkit still delivers, and the test's own, do nothing.
    const GameState before = game.State();
    const std::string status = game.Status();
    const std::string message = game.Message();
    for (FakeTimer* device : game.services.Timers()) device->Elapse();
    game.form().PlacementTimer().Tick();
    game.form().ComputerTimer().Tick();
    EXPECT_TRUE(game.State() == before);
    EXPECT_EQ(game.Status(), status);
    EXPECT_EQ(game.Message(), message);
}

TEST(Form1Exit, SalirDuringThePlayersShotLeavesTheComputersTimerStopped) {
    Form1Game game;
    game.ScriptComputerFleet();
    game.StartBattle();
    // The box is modal, so the command comes straight to the handler, as from the system.
    game.services.whileMessageOpen = [&](const FakeServices::ShownMessage& shown) {
        if (shown.request.text == "Le diste a mi barco") game.form().MenuClick("mnuSalir");
    };

    game.ClickCell(Grid::computerGrid, 0);  // the computer's ship of size 1

    // The shot went on to hand over the turn, with no more notices, but the timer stays off.
    EXPECT_EQ(game.State().turnState, 0);
    EXPECT_EQ(game.NoticeTexts(), std::vector<std::string>{"Le diste a mi barco"});
    ExpectEnded(game);
    EXPECT_EQ(game.State().computerTick, 0);
    EXPECT_EQ(game.Status(), "Tu turno");
}

}  // namespace
