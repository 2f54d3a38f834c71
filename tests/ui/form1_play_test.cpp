// A game played through the main window's events, beyond the shared scenarios: ships placed by
// clicks and options, the player's shots and the computer's four-tick turn on the status and
// message lines, a win that reaches fame.txt, a defeat, the reset answered Yes, and the game's
// own commands ignored while the game pumps events.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "form1game.h"

namespace {

const Colour kRed = Colour::Of(255, 0, 0);
const Colour kBlue = Colour::Of(0, 0, 255);
const Colour kMenu = Colour::System(SystemColour::menu);

int MarkedCells(const std::vector<std::string>& texts) {
    int marked = 0;
    for (const std::string& text : texts) marked += text.empty() ? 0 : 1;
    return marked;
}

TEST(Form1Play, FiveClicksPlaceTheFleetAndOfferEachNextSize) {
    Form1Game game;
    const char* offered[] = {"1....", "-1...", "--1..", "---1.", "----1"};
    for (int size = 1; size <= 5; ++size) {
        EXPECT_EQ(game.OptionsSeen(), offered[size - 1]);
        EXPECT_TRUE(game.ClickCell(Grid::playerGrid, 20 * (size - 1)));
        EXPECT_EQ(game.State().selectedSize, size < 5 ? size + 1 : 5);
    }
    EXPECT_EQ(game.OptionsSeen(), "-----");
    for (int cell : Form1Game::kPlayerShipCells) {
        const int size = cell == 0 ? 1 : cell / 20 + 1;
        EXPECT_EQ(game.CellText(Grid::playerGrid, cell), " " + std::to_string(size)) << cell;
    }
    EXPECT_EQ(MarkedCells(game.GridTexts(Grid::playerGrid)), 15);
    EXPECT_EQ(game.Status(), "Tu turno");
    EXPECT_EQ(game.State().turnState, 7);
    EXPECT_TRUE(game.services.messages.empty());

    // From now on the player's grid takes no more ships.
    game.ClickCell(Grid::playerGrid, 99);
    EXPECT_TRUE(game.CellText(Grid::playerGrid, 99).empty());
    EXPECT_TRUE(game.services.messages.empty());
}

TEST(Form1Play, OptionAndDirectionChosenByThePlayerShapeTheNextShip) {
    Form1Game game;
    EXPECT_TRUE(game.ClickOption(3));
    EXPECT_EQ(game.State().selectedSize, 3);
    EXPECT_TRUE(game.window().UserClick("Check1"));
    EXPECT_EQ(game.window().Value({"Check1"}), 0);

    game.ClickCell(Grid::playerGrid, 7);
    for (int cell : {7, 17, 27}) EXPECT_EQ(game.CellText(Grid::playerGrid, cell), " 3") << cell;
    EXPECT_TRUE(game.CellText(Grid::playerGrid, 8).empty());
    // After size 3 the offer is 2, then 1.
    EXPECT_EQ(game.OptionsSeen(), ".1-..");
    EXPECT_EQ(game.State().selectedSize, 2);
}

TEST(Form1Play, PlacementTicksPromptThenLayTheComputersFleet) {
    Form1Game game;
    EXPECT_TRUE(game.TickPlacement());
    EXPECT_EQ(game.Status(), "Ubique los cinco barcos en el tablero de la derecha");
    game.PlacePlayerFleet();
    EXPECT_EQ(game.Status(), "Tu turno");
    EXPECT_TRUE(game.ComputerShipCells().empty());

    EXPECT_TRUE(game.TickPlacement());
    EXPECT_EQ(game.ComputerShipCells().size(), 15u);
    EXPECT_FALSE(game.form().PlacementTimer().IsRunning());
    EXPECT_EQ(game.Status(), "Tu turno");
    EXPECT_FALSE(game.window().IsEnabled({"Check1"}));
    EXPECT_FALSE(game.window().IsEnabled({"Check2"}));
    EXPECT_TRUE(game.window().IsEnabled({"chkDificultad"}));
    EXPECT_EQ(game.window().Value({"Check1"}), 1);
    EXPECT_EQ(MarkedCells(game.GridTexts(Grid::computerGrid)), 0);
    // The boxes that are off take no clicks.
    EXPECT_FALSE(game.window().UserClick("Check1"));
    EXPECT_TRUE(game.window().UserClick("chkDificultad"));
}

TEST(Form1Play, AShotAndTheComputersTurnShowOnTheLines) {
    Form1Game game;
    game.ScriptComputerFleet();
    game.StartBattle();
    game.random().PushCell(5, 5);

    game.ClickCell(Grid::computerGrid, 37);
    EXPECT_EQ(game.Message(), "Tu tiro fue: 3,7");
    EXPECT_EQ(game.CellText(Grid::computerGrid, 37), ".");
    EXPECT_EQ(game.CellBack(Grid::computerGrid, 37), kBlue);
    EXPECT_TRUE(game.form().ComputerTimer().IsRunning());

    // The computer's turn takes no shot of the player.
    game.ClickCell(Grid::computerGrid, 38);
    EXPECT_TRUE(game.CellText(Grid::computerGrid, 38).empty());
    EXPECT_EQ(game.Message(), "Tu tiro fue: 3,7");

    EXPECT_TRUE(game.TickComputer());
    EXPECT_EQ(game.Status(), "Mi turno");
    EXPECT_EQ(game.Message(), "Mi tiro es: ");
    EXPECT_TRUE(game.TickComputer());
    EXPECT_EQ(game.Message(), "Mi tiro es: 5,5. Le erré");
    EXPECT_EQ(game.CellText(Grid::playerGrid, 55), ".");
    EXPECT_EQ(game.CellBack(Grid::playerGrid, 55), kBlue);
    EXPECT_TRUE(game.TickComputer());
    EXPECT_EQ(game.Status(), "Mi turno");
    EXPECT_EQ(game.Message(), "Mi tiro es: 5,5. Le erré");
    EXPECT_TRUE(game.TickComputer());
    EXPECT_EQ(game.Status(), "Tu turno");
    EXPECT_TRUE(game.Message().empty());
    EXPECT_FALSE(game.form().ComputerTimer().IsRunning());
    EXPECT_TRUE(game.services.messages.empty());
}

TEST(Form1Play, HitsAreAnnouncedAndMarkedAsTheSizesBoxSays) {
    for (const bool showSizes : {false, true}) {
        SCOPED_TRACE(showSizes ? "sizes shown" : "sizes hidden");
        Form1Game game;
        if (showSizes) {
            EXPECT_TRUE(game.window().UserClick("Check2"));
        }
        game.ScriptComputerFleet();
        game.StartBattle();
        game.random().PushCell(6, 2);  // the player's ship of size 4

        game.ClickCell(Grid::computerGrid, 61);  // the computer's ship of size 4
        EXPECT_EQ(game.CellText(Grid::computerGrid, 61), showSizes ? "4" : "X");
        EXPECT_EQ(game.CellBack(Grid::computerGrid, 61), kRed);
        EXPECT_EQ(game.FinishComputerTurn(), 4);
        EXPECT_EQ(game.CellText(Grid::playerGrid, 62), "H 4");
        EXPECT_EQ(game.CellBack(Grid::playerGrid, 62), kRed);

        ASSERT_EQ(game.services.messages.size(), 2u);
        const MessageBoxRequest& mine = game.services.messages[0].request;
        EXPECT_EQ(mine.text, "Le diste a mi barco");
        EXPECT_EQ(mine.title, "La maquina te habla");
        EXPECT_EQ(mine.kind, MessageBoxKind::ok);
        const MessageBoxRequest& yours = game.services.messages[1].request;
        EXPECT_EQ(yours.text, "Te dí");
        EXPECT_EQ(yours.title, "La máquina dice:");
        EXPECT_EQ(yours.kind, MessageBoxKind::okExclamation);
    }
}

TEST(Form1Play, TheWinningShotRecordsTheNameInFame) {
    Form1Game game;
    game.StartBattle();
    game.AnswerName("Marinero");
    const std::vector<int> ships = game.ComputerShipCells();
    ASSERT_EQ(ships.size(), 15u);
    for (std::size_t shot = 0; shot + 1 < ships.size(); ++shot) {
        game.ClickCell(Grid::computerGrid, ships[shot]);
        EXPECT_EQ(game.FinishComputerTurn(), 4);
    }
    EXPECT_EQ(game.FameBytes(), "");
    game.Forget();

    game.ClickCell(Grid::computerGrid, ships.back());

    EXPECT_EQ(game.NoticeTexts(),
              (std::vector<std::string>{"Le diste a mi barco", "y encima lo hundiste",
                                        "He perdido. Pero la próxima me esforzaré más."}));
    ASSERT_EQ(game.services.messages.size(), 3u);
    EXPECT_EQ(game.services.messages[2].request.title, "HAS GANADO!!!!!!");
    EXPECT_EQ(game.services.messages[2].request.kind, MessageBoxKind::okInformation);
    ASSERT_EQ(game.services.prompts.size(), 1u);
    EXPECT_EQ(game.services.prompts[0].request.prompt,
              "Ingrese su nombre para ingresar en el salón de la fama");
    EXPECT_EQ(game.services.prompts[0].request.title, "Ondamar");
    EXPECT_EQ(game.services.prompts[0].owner, &game.form().GetWindow());
    EXPECT_EQ(game.FameBytes(), "\"Marinero\",\" 13\"\r\n");
    EXPECT_FALSE(game.form().ComputerTimer().IsRunning());
    EXPECT_TRUE(game.State().gameOver);

    // The game is over: more clicks show nothing, ask nothing and record nothing.
    game.Forget();
    const std::string hitMark = game.CellText(Grid::computerGrid, ships[0]);
    game.ClickCell(Grid::computerGrid, ships[0]);
    EXPECT_EQ(game.CellText(Grid::computerGrid, ships[0]), hitMark);
    EXPECT_TRUE(game.services.messages.empty());
    EXPECT_TRUE(game.services.prompts.empty());
    EXPECT_EQ(game.FameBytes(), "\"Marinero\",\" 13\"\r\n");
}

TEST(Form1Play, TheComputersFifteenthHitEndsTheGame) {
    Form1Game game;
    game.ScriptComputerFleet();
    game.StartBattle();
    for (std::size_t k = 0; k < Form1Game::kPlayerShipCells.size(); ++k) {
        const int target = Form1Game::kPlayerShipCells[k];
        game.random().PushCell(target / 10, target % 10);
        game.Forget();
        game.ClickCell(Grid::computerGrid, 99);  // water, again and again
        EXPECT_EQ(game.FinishComputerTurn(), k + 1 < Form1Game::kPlayerShipCells.size() ? 4 : 2);
    }
    EXPECT_EQ(game.NoticeTexts(),
              (std::vector<std::string>{"Te dí", "y encima te lo hundí", "Te gané, perdedor."}));
    ASSERT_EQ(game.services.messages.size(), 3u);
    EXPECT_EQ(game.services.messages[2].request.title, "La máquina te dice: LOSER");
    EXPECT_EQ(game.services.messages[2].request.kind, MessageBoxKind::okInformation);
    EXPECT_EQ(game.CellText(Grid::playerGrid, 84), "H 5");
    EXPECT_EQ(game.Status(), "Mi turno");
    EXPECT_EQ(game.Message(), "Mi tiro es: 8,4");
    EXPECT_TRUE(game.State().gameOver);

    game.Forget();
    game.ClickCell(Grid::computerGrid, 98);
    EXPECT_TRUE(game.CellText(Grid::computerGrid, 98).empty());
    EXPECT_FALSE(game.form().ComputerTimer().IsRunning());
    EXPECT_TRUE(game.services.prompts.empty());
    EXPECT_EQ(game.FameBytes(), "");
}

struct ResetCase {
    const char* name;
    bool byMenu;
    bool winFirst;
    const char* closing;
};

TEST(Form1Play, AResetAnsweredYesStartsPlacementAgainAfterItsClosingWords) {
    const ResetCase cases[] = {
        {"button, game undecided", false, false,
         "¿Qué pasa? ¿Le tenés miedo a una inerte computadora que ni siquiera sabe que está "
         "diciendo?"},
        {"menu, after a win", true, true, "De acuerdo. Habrá revancha"},
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Form1Game game;
        game.window().UserClick("Check2");
        game.window().UserClick("chkDificultad");
        game.ScriptComputerFleet();
        game.StartBattle();
        if (c.winFirst) game.AnswerName("Marinero");
        const std::vector<int> ships = game.ComputerShipCells();
        const std::size_t shots = c.winFirst ? ships.size() : 2;
        for (std::size_t shot = 0; shot < shots; ++shot) {
            game.ClickCell(Grid::computerGrid, ships[shot]);
            game.FinishComputerTurn();
        }
        game.ClickCell(Grid::computerGrid, 99);  // leaves a computer turn under way if undecided
        EXPECT_EQ(game.State().gameOver, c.winFirst);
        std::vector<std::string> gridAtClosing;
        game.services.whileMessageOpen = [&](const FakeServices::ShownMessage& shown) {
            if (shown.request.text == c.closing) gridAtClosing = game.GridTexts(Grid::computerGrid);
        };
        game.Forget();
        game.Answer(MessageBoxResult::yes);

        EXPECT_TRUE(c.byMenu ? game.Menu("mnuReiniciar") : game.window().UserClick("cmdReset"));

        EXPECT_EQ(game.NoticeTexts(), (std::vector<std::string>{"¿Está seguro?", c.closing}));
        ASSERT_EQ(game.services.messages.size(), 2u);
        EXPECT_EQ(game.services.messages[1].request.title, "La computadora dice:");
        EXPECT_EQ(game.services.messages[1].request.kind, MessageBoxKind::ok);
        // The closing words are read over the old grids.
        ASSERT_EQ(gridAtClosing.size(), 100u);
        EXPECT_EQ(gridAtClosing[static_cast<std::size_t>(ships[0])], "1");
        for (Grid grid : {Grid::computerGrid, Grid::playerGrid}) {
            for (int i = 0; i < 100; ++i) {
                EXPECT_TRUE(game.CellText(grid, i).empty()) << Form1Game::GridName(grid) << i;
                EXPECT_EQ(game.CellBack(grid, i), kMenu) << Form1Game::GridName(grid) << i;
            }
        }
        EXPECT_EQ(game.OptionsSeen(), "1....");
        EXPECT_TRUE(game.window().IsEnabled({"Check1"}));
        EXPECT_TRUE(game.window().IsEnabled({"Check2"}));
        EXPECT_EQ(game.window().Value({"Check1"}), 1);
        EXPECT_EQ(game.window().Value({"Check2"}), 1);
        EXPECT_EQ(game.window().Value({"chkDificultad"}), 1);
        EXPECT_TRUE(game.Status().empty());
        EXPECT_TRUE(game.Message().empty());
        EXPECT_TRUE(game.form().PlacementTimer().IsRunning());
        EXPECT_FALSE(game.form().ComputerTimer().IsRunning());
        EXPECT_EQ(game.State().shipsPlaced, 0);

        // A new placement begins with the ship of size 1.
        game.ClickCell(Grid::playerGrid, 55);
        EXPECT_EQ(game.CellText(Grid::playerGrid, 55), " 1");
    }
}

// While the computer lays its fleet it pumps events: a shot or a reset that arrives meanwhile
// does nothing, while the check boxes and the menus that open other windows still answer.
TEST(Form1Play, TheGamesCommandsAreIgnoredWhileTheComputerLaysItsFleet) {
    Form1Game game;
    game.PlacePlayerFleet();
    ASSERT_EQ(game.State().turnState, 7) << "a shot would be taken but for the pump";
    game.Forget();
    bool tried = false;
    game.services.onPump = [&] {
        if (tried) return;
        tried = true;
        EXPECT_TRUE(game.ClickCell(Grid::computerGrid, 0));
        EXPECT_TRUE(game.window().UserClick("cmdReset"));
        EXPECT_TRUE(game.window().UserClick("chkDificultad"));
        EXPECT_TRUE(game.Menu("mnuFama"));
    };

    EXPECT_TRUE(game.TickPlacement());

    EXPECT_TRUE(tried);
    EXPECT_TRUE(game.services.messages.empty()) << "the reset asked nothing";
    EXPECT_EQ(MarkedCells(game.GridTexts(Grid::computerGrid)), 0);
    EXPECT_TRUE(game.Message().empty());
    EXPECT_EQ(game.State().turnState, 7);
    EXPECT_EQ(game.ComputerShipCells().size(), 15u);
    EXPECT_FALSE(game.form().ComputerTimer().IsRunning());
    EXPECT_EQ(game.window().Value({"chkDificultad"}), 1);
    EXPECT_NE(game.services.Find("frmFame"), nullptr);
}

// The computer's target search pumps events too; a reset clicked then is not asked.
TEST(Form1Play, AResetClickedWhileTheComputerSearchesItsTargetIsIgnored) {
    Form1Game game;
    game.ScriptComputerFleet();
    game.StartBattle();
    game.ClickCell(Grid::computerGrid, 99);
    game.TickComputer();
    game.random().PushCell(5, 5);
    game.Forget();
    bool tried = false;
    game.services.onPump = [&] {
        if (tried) return;
        tried = true;
        EXPECT_TRUE(game.window().UserClick("cmdReset"));
    };

    EXPECT_TRUE(game.TickComputer());

    EXPECT_TRUE(tried);
    EXPECT_TRUE(game.services.messages.empty());
    EXPECT_EQ(game.Message(), "Mi tiro es: 5,5. Le erré");
    EXPECT_EQ(game.FinishComputerTurn(), 2);
    EXPECT_EQ(game.Status(), "Tu turno");
}

}  // namespace
