// The main window's scenarios, written once and played on every toolkit: a whole game won and
// recorded, a defeat, the reset answered either way, a refused ship, ticks dropped under a
// notice, the reveal, help and history, the about window, the hall of fame, a command held back
// under a notice, and every way of ending the program (the close button, "Salir" by its menu
// and by F4).

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "famefile.h"
#include "form1driver.h"
#include "form1moves.h"
#include "programinfo.h"

namespace {

using Texts = std::vector<std::string>;
constexpr std::uint64_t kSeed = 1802;

class Form1Scenario : public testing::Test {
public:
    Form1Scenario() : game(MakeForm1Driver(kSeed)) {}

    // The player's fleet placed and, at the next placement tick, the computer's in the same
    // cells.
    void StartBattle() {
        game->ScriptComputerFleet();
        ASSERT_TRUE(game->StartBattle());
    }
    std::string FameBytes() {
        std::ifstream file(game->FameFolder() / "fame.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::unique_ptr<Form1Driver> game;
};

TEST_F(Form1Scenario, AWholeGameWonAsksForTheNameAndAppendsItsRecord) {
    EXPECT_EQ(game->Caption("lblVersion"), "Versión 1.8");
    game->ScriptComputerFleet();
    EXPECT_TRUE(game->PlacePlayerFleet());
    for (const int cell : form1moves::kPlayerShipCells) {
        const int size = cell == 0 ? 1 : cell / 20 + 1;
        EXPECT_EQ(game->Caption("Label2", cell), " " + std::to_string(size)) << cell;
    }
    EXPECT_EQ(game->OptionsSeen(), "-----");
    EXPECT_EQ(game->Caption("lblEstado"), "Tu turno");
    ASSERT_TRUE(game->TickPlacement());
    EXPECT_TRUE(game->Notices().empty());

    game->AnswerName("Iñaki");
    const auto& ships = form1moves::kPlayerShipCells;
    for (std::size_t shot = 0; shot + 1 < ships.size(); ++shot) {
        EXPECT_TRUE(game->ClickCell(Grid::computerGrid, ships[shot]));
        EXPECT_EQ(game->FinishComputerTurn(), 4) << shot;
    }
    EXPECT_EQ(game->Caption("Label1", 0), "X");
    EXPECT_EQ(FameBytes(), "");
    game->Forget();

    EXPECT_TRUE(game->ClickCell(Grid::computerGrid, ships.back()));

    EXPECT_EQ(game->Notices(), (Texts{"Le diste a mi barco", "y encima lo hundiste",
                                      "He perdido. Pero la próxima me esforzaré más."}));
    EXPECT_EQ(game->Prompts(), Texts{"Ingrese su nombre para ingresar en el salón de la fama"});
    EXPECT_EQ(FameBytes(),
              "\"I\xF1"
              "aki\",\" 13\"\r\n");
    EXPECT_FALSE(game->TickComputer());

    // Over: a shot shows, asks and records nothing more.
    game->Forget();
    EXPECT_TRUE(game->ClickCell(Grid::computerGrid, 99));
    EXPECT_EQ(game->Caption("Label1", 99), "");
    EXPECT_TRUE(game->Notices().empty());
    EXPECT_EQ(FameBytes(),
              "\"I\xF1"
              "aki\",\" 13\"\r\n");
}

TEST_F(Form1Scenario, TheComputersFifteenthHitEndsTheGameInADefeat) {
    StartBattle();
    const auto& ships = form1moves::kPlayerShipCells;
    for (std::size_t k = 0; k < ships.size(); ++k) {
        game->random().PushCell(ships[k] / 10, ships[k] % 10);
        game->Forget();
        EXPECT_TRUE(game->ClickCell(Grid::computerGrid, 99));  // water, again and again
        EXPECT_EQ(game->FinishComputerTurn(), k + 1 < ships.size() ? 4 : 2) << k;
    }
    EXPECT_EQ(game->Notices(), (Texts{"Te dí", "y encima te lo hundí", "Te gané, perdedor."}));
    EXPECT_EQ(game->Caption("Label2", 84), "H 5");
    EXPECT_EQ(game->Caption("lblMensajes"), "Mi tiro es: 8,4");
    game->Forget();
    EXPECT_TRUE(game->ClickCell(Grid::computerGrid, 98));
    EXPECT_EQ(game->Caption("Label1", 98), "");
    EXPECT_TRUE(game->Notices().empty());
    EXPECT_EQ(FameBytes(), "");
}

std::vector<std::string> GridTexts(Form1Driver& game, Grid grid) {
    std::vector<std::string> texts;
    for (int i = 0; i < 100; ++i) {
        texts.push_back(game.Caption(grid == Grid::computerGrid ? "Label1" : "Label2", i));
    }
    return texts;
}

TEST_F(Form1Scenario, TheResetAnsweredNoChangesNothingAndYesPlacesAnew) {
    StartBattle();
    EXPECT_TRUE(game->ClickCell(Grid::computerGrid, 0));
    EXPECT_TRUE(game->TickComputer());
    const Texts left = GridTexts(*game, Grid::computerGrid);
    const Texts right = GridTexts(*game, Grid::playerGrid);
    const std::string status = game->Caption("lblEstado");
    const std::string message = game->Caption("lblMensajes");
    game->Forget();

    game->AnswerQuestion(false);
    EXPECT_TRUE(game->Menu("mnuReiniciar"));
    EXPECT_EQ(game->Notices(), Texts{"¿Está seguro?"});
    EXPECT_EQ(GridTexts(*game, Grid::computerGrid), left);
    EXPECT_EQ(GridTexts(*game, Grid::playerGrid), right);
    EXPECT_EQ(game->CellBack(Grid::computerGrid, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(game->Caption("lblEstado"), status);
    EXPECT_EQ(game->Caption("lblMensajes"), message);
    EXPECT_EQ(game->OptionsSeen(), "-----");
    // The turn goes on from where it stood.
    EXPECT_EQ(game->FinishComputerTurn(), 3);

    game->Forget();
    game->AnswerQuestion(true);
    EXPECT_TRUE(game->Click("cmdReset"));
    EXPECT_EQ(game->Caption("Label1", 0), "");
    EXPECT_EQ(game->Caption("Label2", 0), "");
    EXPECT_EQ(game->OptionsSeen(), "1....");
    EXPECT_TRUE(game->ClickCell(Grid::playerGrid, 0));
    EXPECT_EQ(game->Caption("Label2", 0), " 1");
}

TEST_F(Form1Scenario, MisBarcosShowsTrucosWhoseCodeRevealsTheFleet) {
    StartBattle();
    EXPECT_FALSE(game->Menu("mnuCheats"));
    EXPECT_TRUE(game->Click("Label4"));
    EXPECT_TRUE(game->Menu("mnuCheats"));
    EXPECT_TRUE(game->Type("Text1", "no es"));
    EXPECT_TRUE(game->Click("Command1"));
    EXPECT_EQ(game->Caption("Label1", 84), "");
    EXPECT_TRUE(game->Type("Text1", RevealCode()));
    EXPECT_TRUE(game->Click("Command1"));
    EXPECT_EQ(game->Caption("Label1", 84), "5");
    EXPECT_EQ(game->Caption("Label1", 99), "0");
    EXPECT_FALSE(game->Click("Command1"));  // the panel is gone
}

TEST_F(Form1Scenario, HelpAndHistoryAreSequencesOfBoxesThatLeaveTheGameAsItWas) {
    for (const auto& [menu, boxes] : {std::pair("mnuAyuda", 6u), std::pair("mnuEvolucion", 10u)}) {
        SCOPED_TRACE(menu);
        game->Forget();
        EXPECT_TRUE(game->Menu(menu));
        const Texts shown = game->Notices();
        ASSERT_EQ(shown.size(), boxes);
        EXPECT_NE(shown.back().find(MakerWebAddress()), std::string::npos);
        EXPECT_EQ(game->Caption("lblEstado"), "");
        EXPECT_TRUE(game->form().PlacementTimer().IsRunning());
    }
}

TEST_F(Form1Scenario, TheAboutWindowOpensOnceAtATimeAndItsOkClosesIt) {
    EXPECT_TRUE(game->Menu("mnuAcerca"));
    ASSERT_TRUE(game->IsOpen("frmAbout"));
    EXPECT_EQ(game->Title("frmAbout"), "Acerca del autor");
    EXPECT_TRUE(game->Menu("mnuAcerca"));
    EXPECT_TRUE(game->IsOpen("frmAbout"));
    EXPECT_TRUE(game->ClickIn("frmAbout", "cmdOK"));
    EXPECT_FALSE(game->IsOpen("frmAbout"));
    EXPECT_TRUE(game->IsOpen());
    EXPECT_TRUE(game->form().PlacementTimer().IsRunning());
}

TEST_F(Form1Scenario, TheHallOfFameListsTheRecordsAsTheyStoodWhenItOpened) {
    AppendFameRecord(game->FameFolder(), "Marinero", 23);
    AppendFameRecord(game->FameFolder(), "Iñaki", 15);
    EXPECT_TRUE(game->Menu("mnuFama"));
    ASSERT_TRUE(game->IsOpen("frmFame"));
    EXPECT_EQ(game->Title("frmFame"), "Salón de la fama");
    EXPECT_EQ(game->ListIn("frmFame", "List1"), (Texts{"Marinero", "Iñaki"}));
    EXPECT_EQ(game->ListIn("frmFame", "List2"), (Texts{" 23", " 15"}));

    // Open, it only comes to the front; the next opening reads the file anew.
    AppendFameRecord(game->FameFolder(), "Ana", 9);
    EXPECT_TRUE(game->Menu("mnuFama"));
    EXPECT_EQ(game->ListIn("frmFame", "List1"), (Texts{"Marinero", "Iñaki"}));
}

// A ship that would leave the board, or touch another, is refused with its notice and changes
// nothing: neither the grid, nor the size offered, nor the count of ships.
TEST(Form1Refusal, ARefusedShipShowsItsNoticeAndChangesNothing) {
    const char offBoard[] = "El barco no entra";
    const char touching[] = "Barco mal ubicado: se toca con otros o están muy cerca";
    struct RefusalCase {
        const char* name;
        int firstShip;       // where the ship of size 1 goes first
        const char* option;  // the size chosen next, or none for the one offered
        bool vertical;       // "Horizontal" unticked
        int cell;
        const char* notice;
    };
    const RefusalCase cases[] = {
        {"size 5 from column 6", 0, "Option5", false, 6, offBoard},
        {"size 5 down from row 6", 0, "Option5", true, 60, offBoard},
        {"size 2 at the corner 9,9", 0, nullptr, false, 99, offBoard},
        {"corner to corner", 0, nullptr, false, 11, touching},
        {"beside, in the next row", 0, nullptr, true, 10, touching},
        {"on the placed ship", 0, nullptr, true, 0, touching},
        {"off the board beats touching", 8, nullptr, false, 9, offBoard},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Form1Driver> game = MakeForm1Driver(kSeed);
        EXPECT_TRUE(game->ClickCell(Grid::playerGrid, c.firstShip));
        if (c.option) {
            EXPECT_TRUE(game->Click(c.option));
        }
        if (c.vertical) {
            EXPECT_TRUE(game->Click("Check1"));
        }
        const Texts grid = GridTexts(*game, Grid::playerGrid);
        const std::string options = game->OptionsSeen();
        game->Forget();

        EXPECT_TRUE(game->ClickCell(Grid::playerGrid, c.cell));

        EXPECT_EQ(game->Notices(), Texts{c.notice});
        EXPECT_EQ(GridTexts(*game, Grid::playerGrid), grid);
        EXPECT_EQ(game->OptionsSeen(), options);
        EXPECT_EQ(game->form().Session().State().shipsPlaced, 1);
    }
}

// A tick that falls due while a notice is open is dropped, and its timer keeps its interval:
// the placement's prompt waits for the next tick, and the computer's turn goes on as it stood.
TEST_F(Form1Scenario, APlacementTickDueUnderANoticeIsDroppedAndTheTimerRunsOn) {
    EXPECT_TRUE(game->ClickCell(Grid::playerGrid, 0));
    game->TickUnderNotice("Barco mal ubicado: se toca con otros o están muy cerca", false);
    EXPECT_TRUE(game->ClickCell(Grid::playerGrid, 1));  // touches the first ship: refused
    EXPECT_EQ(game->Notices().size(), 1u);
    EXPECT_EQ(game->Caption("lblEstado"), "");
    EXPECT_TRUE(game->TickPlacement());
    EXPECT_EQ(game->Caption("lblEstado"), "Ubique los cinco barcos en el tablero de la derecha");
}

TEST_F(Form1Scenario, AComputerTickDueUnderANoticeIsDroppedAndTheTurnGoesOn) {
    StartBattle();
    game->random().PushCell(0, 0);  // the player's ship of size 1: "Te dí"
    game->TickUnderNotice("Te dí", true);
    EXPECT_TRUE(game->ClickCell(Grid::computerGrid, 99));
    EXPECT_TRUE(game->TickComputer());
    EXPECT_TRUE(game->TickComputer());
    EXPECT_EQ(game->form().Session().State().computerTick, 2);
    EXPECT_EQ(game->Caption("Label2", 0), "H 1");
    EXPECT_EQ(game->FinishComputerTurn(), 2);
    EXPECT_EQ(game->Caption("lblEstado"), "Tu turno");
}

// A notice holds every window of the program: a menu's command that reaches the main window
// while it is open is held back, and the shot goes on to its end.
TEST_F(Form1Scenario, AMenusCommandUnderANoticeIsHeldBackAndTheShotGoesOn) {
    StartBattle();
    game->Forget();
    game->MenuUnderNotice("Le diste a mi barco", "mnuSalir");
    EXPECT_TRUE(game->ClickCell(Grid::computerGrid, 0));  // its ship of 1
    EXPECT_TRUE(game->IsOpen());
    EXPECT_FALSE(game->form().Session().State().gameOver);
    EXPECT_EQ(game->Notices(), (Texts{"Le diste a mi barco", "y encima lo hundiste"}));
    EXPECT_TRUE(game->TickComputer());
}

struct EndingCase {
    const char* name;
    // Brings the game to where it ends, then ends it.
    std::function<void(Form1Scenario&, Form1Driver&)> end;
};

void PrintTo(const EndingCase& ending, std::ostream* out) { *out << ending.name; }

class Endings : public Form1Scenario, public testing::WithParamInterface<EndingCase> {};

TEST_P(Endings, CloseEveryWindowAndNothingRunsAfter) {
    EXPECT_TRUE(game->Menu("mnuAcerca"));
    EXPECT_TRUE(game->Menu("mnuFama"));
    GetParam().end(*this, *game);
    EXPECT_FALSE(game->IsOpen());
    EXPECT_FALSE(game->IsOpen("frmAbout"));
    EXPECT_FALSE(game->IsOpen("frmFame"));
    EXPECT_FALSE(game->form().PlacementTimer().IsRunning());
    EXPECT_FALSE(game->form().ComputerTimer().IsRunning());
    // A tick the toolkit still delivers, and one called outright, do nothing.
    game->Forget();
    const GameState before = game->form().Session().State();
    const Window& window = game->form().GetWindow();
    const std::string status = window.Caption({"lblEstado"});
    const std::string message = window.Caption({"lblMensajes"});
    EXPECT_FALSE(game->TickPlacement());
    EXPECT_FALSE(game->TickComputer());
    game->form().PlacementTimer().Tick();
    game->form().ComputerTimer().Tick();
    EXPECT_TRUE(game->form().Session().State() == before);
    EXPECT_EQ(window.Caption({"lblEstado"}), status);
    EXPECT_EQ(window.Caption({"lblMensajes"}), message);
    EXPECT_TRUE(game->Notices().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Form1Scenario, Endings,
    testing::Values(EndingCase{"closeButtonBeforeTheFirstTick",
                               [](Form1Scenario&, Form1Driver& game) { game.CloseButton(); }},
                    EndingCase{"salirBetweenTheComputersTicks",
                               [](Form1Scenario& scenario, Form1Driver& game) {
                                   scenario.StartBattle();
                                   game.ClickCell(Grid::computerGrid, 99);
                                   game.TickComputer();
                                   game.TickComputer();
                                   EXPECT_TRUE(game.Menu("mnuSalir"));
                               }},
                    EndingCase{"f4BetweenTheComputersTicks",
                               [](Form1Scenario& scenario, Form1Driver& game) {
                                   scenario.StartBattle();
                                   game.random().PushCell(5, 5);
                                   game.ClickCell(Grid::computerGrid, 99);
                                   game.TickComputer();
                                   game.TickComputer();
                                   EXPECT_EQ(game.Caption("lblMensajes"),
                                             "Mi tiro es: 5,5. Le erré");
                                   EXPECT_TRUE(game.FunctionKey(4));
                                   EXPECT_EQ(game.form().Session().State().computerTick, 2);
                               }},
                    EndingCase{"closeButtonWhileTheComputerSearchesItsTarget",
                               [](Form1Scenario& scenario, Form1Driver& game) {
                                   scenario.StartBattle();
                                   game.ClickCell(Grid::computerGrid, 99);
                                   EXPECT_TRUE(game.TickComputer());  // "Mi turno"
                                   game.random().PushCell(5, 5);
                                   game.CloseButtonWhileBusy();
                                   game.TickComputer();  // the search lets the press run
                                   // The tick began before the end; its search ended after it.
                                   EXPECT_EQ(game.form().Session().State().computerTick, 2);
                                   // Read from the window, as its code would: none is on screen.
                                   EXPECT_EQ(game.form().GetWindow().Caption({"lblMensajes"}),
                                             "Mi tiro es: 5,5. Le erré");
                               }},
                    EndingCase{"closeButtonDuringThePlacement",
                               [](Form1Scenario&, Form1Driver& game) {
                                   game.ClickCell(Grid::playerGrid, 0);
                                   game.TickPlacement();
                                   game.CloseButton();
                               }}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

}  // namespace
