// The hidden "Trucos" item, shown for good by a click on "Mis barcos", and the reveal panel it
// opens: only the exact code writes the computer's fleet into the left grid's empty cells and
// hides the panel; any other text changes nothing and leaves the panel open with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

#include "form1game.h"
#include "programinfo.h"

namespace {

// The panel's two controls are shown and hidden together; a test fails when they disagree.
bool PanelShown(const Form1Game& game) {
    const bool text = game.window().IsVisible({"Text1"});
    const bool button = game.window().IsVisible({"Command1"});
    if (text != button) ADD_FAILURE() << "Text1 and Command1 disagree";
    return text && button;
}

void TypeCode(Form1Game& game, const std::string& code) {
    EXPECT_TRUE(game.Menu("mnuCheats"));
    EXPECT_TRUE(game.window().UserType("Text1", code));
}

bool PressEnter(Form1Game& game) { return game.window().UserClick("Command1"); }

void ShowTrucos(Form1Game& game) { EXPECT_TRUE(game.window().UserClick("Label4")); }

const std::vector<std::string> kAllWater(100, "0");

TEST(Form1Reveal, TrucosShowsOnlyOnceMisBarcosIsClickedAndStays) {
    Form1Game game;
    EXPECT_FALSE(game.window().IsMenuVisible("mnuCheats"));
    EXPECT_FALSE(game.Menu("mnuCheats"));
    for (const char* other :
         {"Label5", "Label6", "lblEstado", "lblMensajes", "lblVersion", "Image1"}) {
        game.window().UserClick(other);
        EXPECT_FALSE(game.window().IsMenuVisible("mnuCheats")) << other;
    }
    game.window().UserClick("Label3", 0);
    EXPECT_FALSE(game.window().IsMenuVisible("mnuCheats"));

    ShowTrucos(game);
    EXPECT_TRUE(game.window().IsMenuVisible("mnuCheats"));
    EXPECT_FALSE(PanelShown(game));

    // It stays: neither another click, a reveal nor a reset hides it.
    ShowTrucos(game);
    TypeCode(game, RevealCode());
    PressEnter(game);
    game.Answer(MessageBoxResult::yes);
    EXPECT_TRUE(game.Menu("mnuReiniciar"));
    EXPECT_EQ(game.NoticeTexts().size(), 2u) << "the reset was asked and went through";
    EXPECT_TRUE(game.window().IsMenuVisible("mnuCheats"));
}

TEST(Form1Reveal, TrucosShowsThePanelInAnyState) {
    Form1Game game;
    game.StartBattle();
    ShowTrucos(game);
    EXPECT_FALSE(game.window().UserType("Text1", "x")) << "hidden, it takes no typing";
    EXPECT_TRUE(game.Menu("mnuCheats"));
    EXPECT_TRUE(PanelShown(game));
    EXPECT_TRUE(game.window().Caption({"Text1"}).empty());
    // Enter is not the panel's button.
    EXPECT_FALSE(game.window().Control("Command1").design->isDefault);
}

TEST(Form1Reveal, ACodeThatDiffersInAnyCharacterRevealsNothing) {
    const std::string code = RevealCode();
    ASSERT_GE(code.size(), 2u);
    std::string upperFirst = code;
    upperFirst[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upperFirst[0])));
    std::string upperAll = code;
    std::transform(upperAll.begin(), upperAll.end(), upperAll.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const struct {
        const char* name;
        std::string typed;
    } cases[] = {
        {"first letter in the other case", upperFirst},
        {"all in the other case", upperAll},
        {"blank before", " " + code},
        {"blank after", code + " "},
        {"one letter short", code.substr(0, code.size() - 1)},
        {"nothing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.typed, code);
        Form1Game game;
        game.StartBattle();
        ShowTrucos(game);
        TypeCode(game, c.typed);
        game.Forget();
        EXPECT_TRUE(PressEnter(game));
        EXPECT_TRUE(PanelShown(game));
        EXPECT_EQ(game.window().Caption({"Text1"}), c.typed);
        EXPECT_EQ(game.GridTexts(Grid::computerGrid), std::vector<std::string>(100));
        EXPECT_TRUE(game.services.messages.empty());
    }
}

TEST(Form1Reveal, BeforeTheFleetExistsItWritesWaterEverywhere) {
    Form1Game game;
    ShowTrucos(game);
    TypeCode(game, RevealCode());
    EXPECT_TRUE(PressEnter(game));
    EXPECT_EQ(game.GridTexts(Grid::computerGrid), kAllWater);
    EXPECT_FALSE(PanelShown(game));

    // The fleet laid afterwards stays hidden from a second reveal: no caption is empty.
    game.StartBattle();
    EXPECT_EQ(game.ComputerShipCells().size(), 15u);
    EXPECT_TRUE(game.Menu("mnuCheats"));
    EXPECT_EQ(game.window().Caption({"Text1"}), RevealCode()) << "the code stays typed";
    PressEnter(game);
    EXPECT_EQ(game.GridTexts(Grid::computerGrid), kAllWater);
}

TEST(Form1Reveal, ItFillsOnlyTheCellsNotFiredAtAndChangesNoColourOrState) {
    Form1Game game;
    game.ScriptComputerFleet();
    game.StartBattle();
    for (int shot : {0, 37, 80}) {  // a sunk size 1, water, a hit on size 5
        game.ClickCell(Grid::computerGrid, shot);
        game.FinishComputerTurn();
    }
    std::vector<Colour> backs;
    for (int i = 0; i < 100; ++i) backs.push_back(game.CellBack(Grid::computerGrid, i));
    const GameState before = game.State();
    ShowTrucos(game);
    TypeCode(game, RevealCode());
    PressEnter(game);

    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i) {
        expected.push_back(std::to_string(game.form().Session().ComputerCell(i / 10, i % 10)));
    }
    expected[0] = "X";
    expected[37] = ".";
    expected[80] = "X";
    EXPECT_EQ(game.GridTexts(Grid::computerGrid), expected);
    EXPECT_EQ(expected[81], "5");
    EXPECT_EQ(expected[20], "2");
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(game.CellBack(Grid::computerGrid, i), backs[static_cast<std::size_t>(i)]) << i;
    EXPECT_TRUE(game.State() == before);

    // Twice changes nothing; after a reset it fills the grid again.
    EXPECT_TRUE(game.Menu("mnuCheats"));
    PressEnter(game);
    EXPECT_EQ(game.GridTexts(Grid::computerGrid), expected);
    game.Answer(MessageBoxResult::yes);
    game.Menu("mnuReiniciar");
    EXPECT_TRUE(game.Menu("mnuCheats"));
    PressEnter(game);
    EXPECT_EQ(game.GridTexts(Grid::computerGrid), kAllWater);
}

TEST(Form1Reveal, AShotAtARevealedCellReplacesTheDigit) {
    Form1Game game;
    game.ScriptComputerFleet();
    game.StartBattle();
    ShowTrucos(game);
    TypeCode(game, RevealCode());
    PressEnter(game);
    EXPECT_EQ(game.CellText(Grid::computerGrid, 42), "3");
    game.ClickCell(Grid::computerGrid, 42);
    EXPECT_EQ(game.CellText(Grid::computerGrid, 42), "X");
    ASSERT_FALSE(game.NoticeTexts().empty());
    EXPECT_EQ(game.NoticeTexts()[0], "Le diste a mi barco");
}

TEST(Form1Reveal, ItWorksAfterTheGameIsOver) {
    Form1Game game;
    game.ScriptComputerFleet();
    game.StartBattle();
    game.AnswerName("Marinero");
    for (int cell : Form1Game::kPlayerShipCells) {  // the fleets lie alike
        game.ClickCell(Grid::computerGrid, cell);
        game.FinishComputerTurn();
    }
    ASSERT_TRUE(game.State().gameOver);
    ShowTrucos(game);
    TypeCode(game, RevealCode());
    PressEnter(game);
    EXPECT_FALSE(PanelShown(game));
    for (int i = 0; i < 100; ++i) {
        const bool fired =
            std::find(Form1Game::kPlayerShipCells.begin(), Form1Game::kPlayerShipCells.end(), i) !=
            Form1Game::kPlayerShipCells.end();
        EXPECT_EQ(game.CellText(Grid::computerGrid, i), fired ? "X" : "0") << i;
    }
}

}  // namespace
