// A game on the real Win32 main window with the real boxes and name prompt: the fleet placed
// by real mouse clicks and the game won through the real boxes and prompt; a real double
// click, one click; a refused ship's real box; a shot and the computer's turn on the real
// lines; the reset's real question, and answered Yes, its closing words read over the old
// grids.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form1onwin32.h"
#include "win32harness.h"

namespace {

using namespace win32test;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
const std::vector<std::string> kOk{"Aceptar"};

// A pixel of the cell clear of its caption, which stands at the top left.
testing::AssertionResult CellShows(Form1OnWin32& game, Grid grid, int index, COLORREF colour) {
    const HWND cell = game.Cell(grid, index);
    RECT client;
    ::GetClientRect(cell, &client);
    return Shows(game.services.Real(), cell, client.right - 3, client.bottom - 3, colour);
}

// Two presses at the cell through the system's input queue, as quick as a double click.
void DoubleClickAt(HWND control) {
    ClickAt(control, 10, 10);
    ClickAt(control, 10, 10);
}

void ExpectNotice(const SeenDialog& seen, HWND owner, const std::string& text,
                  const std::string& title, const std::string& icon) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(seen.prompt);
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(seen.title, title);
    EXPECT_EQ(seen.icon, icon);
    EXPECT_EQ(seen.buttons, kOk);
    EXPECT_EQ(seen.defaultButton, "Aceptar");
    EXPECT_EQ(seen.owner, owner);
    EXPECT_FALSE(seen.ownerEnabled);
}

// The game won is the shared scenario's; here, the fleet placed by the system's own clicks, a
// hit painted red, and the real boxes and name prompt of the hits and the win: their titles,
// icons and buttons over the disabled main window.
TEST(Win32Game, AFleetPlacedByMouseWinsThroughRealBoxesAndTheRealPrompt) {
    Form1OnWin32 game;
    game.ScriptComputerFleet();

    // Through the system's input queue, wherever it sends a click at the cell.
    for (int size = 1; size <= 5; ++size) {
        const HWND cell = game.Cell(Grid::playerGrid, 20 * (size - 1));
        ClickAt(cell, 10, 10);
        ASSERT_TRUE(PumpUntil(game.services.Real(), [&] { return !Text(cell).empty(); }))
            << "size " << size;
    }
    ASSERT_TRUE(game.TickPlacement());

    game.boxes.AnswerName("Iñaki");
    EXPECT_TRUE(game.ClickCell(Grid::computerGrid, 0));  // the ship of size 1
    ASSERT_EQ(game.boxes.shown.size(), 2u);
    ExpectNotice(game.boxes.shown[0], game.Main(), "Le diste a mi barco", "La maquina te habla",
                 "");
    ExpectNotice(game.boxes.shown[1], game.Main(), "y encima lo hundiste", "La máquina te habla",
                 "");
    EXPECT_TRUE(CellShows(game, Grid::computerGrid, 0, kRed));
    EXPECT_EQ(game.FinishComputerTurn(), 4);

    for (std::size_t shot = 1; shot + 1 < Form1OnWin32::kPlayerShipCells.size(); ++shot) {
        EXPECT_TRUE(game.ClickCell(Grid::computerGrid, Form1OnWin32::kPlayerShipCells[shot]));
        EXPECT_EQ(game.FinishComputerTurn(), 4) << shot;
    }
    game.boxes.Forget();

    EXPECT_TRUE(game.ClickCell(Grid::computerGrid, 84));

    ASSERT_EQ(game.boxes.shown.size(), 4u);
    ExpectNotice(game.boxes.shown[2], game.Main(), "He perdido. Pero la próxima me esforzaré más.",
                 "HAS GANADO!!!!!!", "information");
    const SeenDialog& prompt = game.boxes.shown[3];
    EXPECT_TRUE(prompt.prompt);
    EXPECT_EQ(prompt.title, "Ondamar");
    EXPECT_EQ(prompt.field, "");
    EXPECT_EQ(prompt.buttons, (std::vector<std::string>{"Aceptar", "Cancelar"}));
    EXPECT_EQ(prompt.owner, game.Main());
    EXPECT_FALSE(prompt.ownerEnabled);
}

// The second press of a double click comes as a double-click message, which no handler takes.
TEST(Win32Game, ADoubleClickOnAnEmptyCellPlacesOneShip) {
    Form1OnWin32 game;

    DoubleClickAt(game.Cell(Grid::playerGrid, 44));
    // The next ship, placed once the double click has been delivered, unless a refusal of a
    // second ship at the cell came first.
    const HWND next = game.Cell(Grid::playerGrid, 0);
    ClickAt(next, 10, 10);
    ASSERT_TRUE(PumpUntil(game.services.Real(),
                          [&] { return !Text(next).empty() || !game.boxes.shown.empty(); }));

    EXPECT_EQ(game.boxes.Texts(), std::vector<std::string>{});
    std::vector<std::string> placed(100, "");
    placed[44] = " 1";
    placed[0] = placed[1] = " 2";
    EXPECT_EQ(game.GridTexts(Grid::playerGrid), placed);
    EXPECT_EQ(game.OptionsSeen(), "--1..");
}

// The refusal itself is the shared scenario's; here, its real box.
TEST(Win32Game, ARefusedShipShowsARealCriticalBoxOverTheMainWindow) {
    Form1OnWin32 game;
    EXPECT_TRUE(game.ClickCell(Grid::playerGrid, 0));
    EXPECT_TRUE(game.ClickCell(Grid::playerGrid, 9));
    ASSERT_EQ(game.boxes.shown.size(), 1u);
    ExpectNotice(game.boxes.shown[0], game.Main(), "El barco no entra", "Ondamar", "critical");
}

TEST(Win32Game, AShotAndTheComputersTurnShowOnTheRealLines) {
    Form1OnWin32 game;
    game.ScriptComputerFleet();
    game.StartBattle();
    game.random().PushCell(5, 5);

    EXPECT_TRUE(game.ClickCell(Grid::computerGrid, 37));
    EXPECT_EQ(game.Message(), "Tu tiro fue: 3,7");
    EXPECT_EQ(game.CellText(Grid::computerGrid, 37), ".");
    EXPECT_EQ(game.CellBack(Grid::computerGrid, 37), kBlue);
    EXPECT_TRUE(CellShows(game, Grid::computerGrid, 37, kBlue));
    // The computer's turn takes no shot of the player.
    EXPECT_TRUE(game.ClickCell(Grid::computerGrid, 38));
    EXPECT_TRUE(game.CellText(Grid::computerGrid, 38).empty());

    const char* lines[][2] = {{"Mi turno", "Mi tiro es: "},
                              {"Mi turno", "Mi tiro es: 5,5. Le erré"},
                              {"Mi turno", "Mi tiro es: 5,5. Le erré"},
                              {"Tu turno", ""}};
    for (const auto& [status, message] : lines) {
        EXPECT_TRUE(game.TickComputer());
        EXPECT_EQ(game.Status(), status);
        EXPECT_EQ(game.Message(), message);
    }
    EXPECT_EQ(game.CellText(Grid::playerGrid, 55), ".");
    EXPECT_EQ(game.CellBack(Grid::playerGrid, 55), kBlue);
    EXPECT_FALSE(game.form().ComputerTimer().IsRunning());
    EXPECT_TRUE(game.boxes.shown.empty());
}

// The reset answered No is the shared scenario's; here, its real question.
TEST(Win32Game, TheResetAsksARealQuestionWithNoAsItsDefault) {
    Form1OnWin32 game;
    game.boxes.AnswerQuestion("No");
    EXPECT_TRUE(game.Press("cmdReset"));
    ASSERT_EQ(game.boxes.shown.size(), 1u);
    const SeenDialog& question = game.boxes.shown[0];
    EXPECT_EQ(question.text, "¿Está seguro?");
    EXPECT_EQ(question.title, "Reiniciar partida");
    EXPECT_EQ(question.icon, "");
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"Sí", "No"}));
    EXPECT_EQ(question.defaultButton, "No");
    EXPECT_EQ(question.owner, game.Main());
    EXPECT_FALSE(question.ownerEnabled);
}

TEST(Win32Game, AResetAnsweredYesReadsItsClosingWordsOverTheOldGameThenPlacesAnew) {
    Form1OnWin32 game;
    EXPECT_TRUE(game.Press("Check2"));
    EXPECT_TRUE(game.Press("chkDificultad"));
    game.ScriptComputerFleet();
    game.StartBattle();
    EXPECT_TRUE(game.ClickCell(Grid::computerGrid, 0));
    game.FinishComputerTurn();
    EXPECT_TRUE(game.ClickCell(Grid::computerGrid, 99));  // leaves the computer's turn under way
    ASSERT_TRUE(game.form().ComputerTimer().IsRunning());
    const std::string closing =
        "¿Qué pasa? ¿Le tenés miedo a una inerte computadora que ni siquiera sabe que está "
        "diciendo?";
    std::string hitAtClosing;
    std::string optionsAtClosing;
    bool turnAtClosing = true;
    bool boxesAtClosing = false;
    game.boxes.whileOpen = [&](const SeenDialog& notice) {
        if (notice.text != closing) return;
        hitAtClosing = game.CellText(Grid::computerGrid, 0);
        optionsAtClosing = game.OptionsSeen();
        turnAtClosing = game.form().ComputerTimer().IsRunning();
        boxesAtClosing = game.Enabled("Check1") && game.Enabled("Check2");
    };
    game.boxes.Forget();
    game.boxes.AnswerQuestion("Sí");

    EXPECT_TRUE(game.ChooseMenu("Archivo", "Reiniciar"));

    EXPECT_EQ(game.boxes.Texts(), (std::vector<std::string>{"¿Está seguro?", closing}));
    ASSERT_EQ(game.boxes.shown.size(), 2u);
    ExpectNotice(game.boxes.shown[1], game.Main(), closing, "La computadora dice:", "");
    // Under the closing words: the old grids and options, the turn stopped, the boxes back.
    EXPECT_EQ(hitAtClosing, "1");
    EXPECT_EQ(optionsAtClosing, "-----");
    EXPECT_FALSE(turnAtClosing);
    EXPECT_TRUE(boxesAtClosing);
    // Once they are read: a new placement on clean grids.
    const COLORREF menu = ::GetSysColor(COLOR_MENU);
    for (Grid grid : {Grid::computerGrid, Grid::playerGrid}) {
        for (int i = 0; i < 100; ++i) {
            EXPECT_TRUE(game.CellText(grid, i).empty()) << i;
            EXPECT_EQ(game.CellBack(grid, i), menu) << i;
        }
    }
    EXPECT_EQ(game.OptionsSeen(), "1....");
    EXPECT_TRUE(game.Enabled("Check1"));
    EXPECT_TRUE(game.Checked("Check1"));
    EXPECT_TRUE(game.Checked("Check2"));
    EXPECT_TRUE(game.Checked("chkDificultad"));
    EXPECT_TRUE(game.Status().empty());
    EXPECT_TRUE(game.Message().empty());
    EXPECT_TRUE(game.form().PlacementTimer().IsRunning());
    EXPECT_FALSE(game.form().ComputerTimer().IsRunning());
    EXPECT_TRUE(game.ClickCell(Grid::playerGrid, 55));
    EXPECT_EQ(game.CellText(Grid::playerGrid, 55), " 1");
}

}  // namespace
