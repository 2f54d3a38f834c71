// The main window's commands that open other windows and boxes: the hall-of-fame window shown
// once at a time, read when it opens; help and history, which leave the game as it was in any
// state; the about window asked of the program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "famefile.h"
#include "form1game.h"

namespace {

TEST(Form1Windows, TheHallOfFameOpensOnceAndAnewAfterItCloses) {
    Form1Game game;
    EXPECT_TRUE(game.Menu("mnuFama"));
    FakeWindow* first = game.services.Find("frmFame");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner(), nullptr) << "its own task-bar button";
    EXPECT_EQ(first->Loads(), 1);
    EXPECT_FALSE(first->WasShownModal());

    EXPECT_TRUE(game.Menu("mnuFama"));
    EXPECT_EQ(game.services.Find("frmFame"), first);
    EXPECT_EQ(first->Loads(), 1);
    EXPECT_EQ(first->BroughtToFront(), 1);
    EXPECT_TRUE(game.window().IsOpen()) << "the main window stays usable beside it";

    first->UserClose();
    EXPECT_EQ(game.services.Find("frmFame"), nullptr);
    EXPECT_TRUE(game.Menu("mnuFama"));
    FakeWindow* second = game.services.Find("frmFame");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Loads(), 1);
}

TEST(Form1Windows, AHallOfFameRecordAddedWhileItIsOpenShowsOnlyOnceItIsOpenedAgain) {
    Form1Game game;
    AppendFameRecord(game.FameFolder(), "Marinero", 23);
    AppendFameRecord(game.FameFolder(), "", 40);
    game.Menu("mnuFama");
    game.Menu("mnuFama");
    FakeWindow& open = game.services.Get("frmFame");
    EXPECT_EQ(open.ListRows("List1"), (std::vector<std::string>{"Marinero", ""}));
    EXPECT_EQ(open.ListRows("List2"), (std::vector<std::string>{" 23", " 40"}));

    AppendFameRecord(game.FameFolder(), "Ana", 15);
    game.Menu("mnuFama");
    EXPECT_EQ(open.ListRows("List1"), (std::vector<std::string>{"Marinero", ""}));

    open.UserClose();
    game.Menu("mnuFama");
    FakeWindow& reopened = game.services.Get("frmFame");
    EXPECT_EQ(reopened.ListRows("List1"), (std::vector<std::string>{"Marinero", "", "Ana"}));
    EXPECT_EQ(reopened.ListRows("List2"), (std::vector<std::string>{" 23", " 40", " 15"}));
}

TEST(Form1Windows, AWinWhileTheHallOfFameIsOpenShowsAfterItIsOpenedAgain) {
    Form1Game game;
    game.Menu("mnuFama");
    game.WinTheGame();
    ASSERT_TRUE(game.State().gameOver);
    EXPECT_TRUE(game.services.Get("frmFame").ListRows("List1").empty());
    game.services.Get("frmFame").UserClose();
    game.Menu("mnuFama");
    EXPECT_EQ(game.services.Get("frmFame").ListRows("List1"),
              std::vector<std::string>{"Marinero"});
}

TEST(Form1Windows, AboutAsksTheProgramForItsWindow) {
    Form1Game game;
    EXPECT_TRUE(game.Menu("mnuAcerca"));
    EXPECT_EQ(game.AboutShown(), 1);
    EXPECT_TRUE(game.services.messages.empty());
}

// Everything of the game a player can see or that the rules keep, to compare before and after.
struct GameSnapshot {
    GameState state;
    std::vector<std::string> shown;
    std::vector<Colour> backs;
    bool operator==(const GameSnapshot&) const = default;
};

GameSnapshot Snapshot(Form1Game& game) {
    GameSnapshot snapshot{game.State(), {}, {}};
    for (Grid grid : {Grid::computerGrid, Grid::playerGrid}) {
        for (int i = 0; i < 100; ++i) {
            snapshot.shown.push_back(game.CellText(grid, i));
            snapshot.backs.push_back(game.CellBack(grid, i));
        }
    }
    snapshot.shown.push_back(game.Status());
    snapshot.shown.push_back(game.Message());
    snapshot.shown.push_back(game.OptionsSeen());
    for (const char* box : {"Check1", "Check2", "chkDificultad"}) {
        snapshot.shown.push_back(std::to_string(game.window().IsEnabled({box})) +
                                 std::to_string(game.window().Value({box})));
    }
    snapshot.shown.push_back(std::to_string(game.form().PlacementTimer().IsRunning()) +
                             std::to_string(game.form().ComputerTimer().IsRunning()));
    return snapshot;
}

TEST(Form1Windows, HelpAndHistoryLeaveTheGameAsItWasInEveryState) {
    const struct {
        const char* menu;
        std::size_t boxes;
        const char* firstTitle;
        const char* lastTitle;
    } sequences[] = {
        {"mnuAyuda", 6, "Ayuda 1/6", "Ayuda 6/6"},
        {"mnuEvolucion", 10, "Versión Inicial 1.0 Fecha 20/07/03", "Visita mi página..."},
    };
    for (const auto& sequence : sequences) {
        for (const std::string state : {"placement", "computer's turn", "won"}) {
            SCOPED_TRACE(std::string(sequence.menu) + ", " + state);
            Form1Game game;
            if (state == "placement") {
                game.ClickCell(Grid::playerGrid, 0);
                game.ClickCell(Grid::playerGrid, 20);
            } else if (state == "computer's turn") {
                game.StartBattle();
                game.ClickCell(Grid::computerGrid, game.ComputerWaterCell());
                game.TickComputer();
            } else {
                game.WinTheGame();
                ASSERT_TRUE(game.State().gameOver);
            }
            const GameSnapshot before = Snapshot(game);
            game.Forget();

            EXPECT_TRUE(game.Menu(sequence.menu));

            ASSERT_EQ(game.services.messages.size(), sequence.boxes);
            EXPECT_EQ(game.services.messages.front().request.title, sequence.firstTitle);
            EXPECT_EQ(game.services.messages.back().request.title, sequence.lastTitle);
            for (const auto& shown : game.services.messages) {
                EXPECT_EQ(shown.owner, &game.form().GetWindow());
            }
            EXPECT_TRUE(Snapshot(game) == before);
        }
    }
}

}  // namespace
