// The player's shot: the message line, hits, sunk ships, water, a second shot at a hit cell,
// the hand-over to the computer, and the win with its hall-of-fame record.

#include "gamefixture.h"

using PlayerShot = GameFixture;

namespace {
// Water cells of the player's standard fleet, in the order the computer fires at them.
std::pair<int, int> PlayerWater(int k) { return {1 + 2 * (k / 10), k % 10}; }
}  // namespace

TEST_F(PlayerShot, IsIgnoredOutsideThePlayersTurn) {
    view.ClearRecords();
    session.FirePlayerShot(0);  // during placement
    EXPECT_TRUE(view.log.empty());
    StartPlaying();
    session.FirePlayerShot(99);
    view.ClearRecords();
    session.FirePlayerShot(0);  // during the computer's turn
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(state().computerBoard.At(0, 0), 5);
}

TEST_F(PlayerShot, TheMessageLineGivesRowAndColumn) {
    StartPlaying();
    const std::pair<int, const char*> cases[] = {{0, "Tu tiro fue: 0,0"},
                                                 {9, "Tu tiro fue: 0,9"},
                                                 {90, "Tu tiro fue: 9,0"},
                                                 {37, "Tu tiro fue: 3,7"}};
    int turn = 0;
    for (const auto& [index, line] : cases) {
        session.FirePlayerShot(index);
        EXPECT_EQ(view.message, line);
        const auto [row, column] = PlayerWater(turn++);
        ComputerTurnAt(row, column);
    }
}

TEST_F(PlayerShot, WaterIsMarkedBlueAndHandsTheTurnOver) {
    StartPlaying();
    session.FirePlayerShot(99);
    EXPECT_TRUE(view.notices.empty());
    EXPECT_EQ(view.computerText[99], ".");
    EXPECT_EQ(view.computerColour[99], CellColour::blue);
    EXPECT_EQ(state().turnState, 0);
    EXPECT_TRUE(view.computerTimer);
}

TEST_F(PlayerShot, HittingTheSingleCellShipSinksItAtOnce) {
    StartPlaying();
    session.FirePlayerShot(80);
    const std::vector<RecordedNotice> expected = {
        {"Le diste a mi barco", "La maquina te habla", NoticeStyle::plain},
        {"y encima lo hundiste", "La máquina te habla", NoticeStyle::plain}};
    EXPECT_EQ(view.notices, expected);
    EXPECT_EQ(view.computerText[80], "X");
    EXPECT_EQ(view.computerColour[80], CellColour::red);
    EXPECT_EQ(state().computerBoard.At(8, 0), 0);
    EXPECT_EQ(state().playerHits, 1);
    EXPECT_TRUE(view.computerTimer);
}

TEST_F(PlayerShot, OnlyTheHitThatCompletesAShipSinksIt) {
    StartPlaying();
    const std::vector<std::string> hitOnly = {"Le diste a mi barco"};
    const std::vector<std::string> hitAndSunk = {"Le diste a mi barco", "y encima lo hundiste"};
    for (int k = 0; k < 3; ++k) {
        view.ClearRecords();
        Exchange(40 + k, 1, k);
        EXPECT_EQ(view.NoticeTexts(), k == 2 ? hitAndSunk : hitOnly) << "hit " << k;
    }
    EXPECT_EQ(state().playerHitsOnSize[1], 3);
}

TEST_F(PlayerShot, TheShowSizesBoxShowsTheSizeInsteadOfAnX) {
    StartPlaying();
    view.showSizes = true;
    Exchange(20, 1, 0);
    view.showSizes = false;
    Exchange(21, 1, 1);
    EXPECT_EQ(view.computerText[20], "4");
    EXPECT_EQ(view.computerText[21], "X");
}

TEST_F(PlayerShot, ASecondShotAtAHitCellIsWater) {
    StartPlaying();
    Exchange(0, 1, 0);
    view.ClearRecords();
    session.FirePlayerShot(0);
    EXPECT_TRUE(view.notices.empty());
    EXPECT_EQ(view.computerText[0], ".");
    EXPECT_EQ(view.computerColour[0], CellColour::blue);
    EXPECT_EQ(state().playerHits, 1);
    EXPECT_TRUE(view.computerTimer);
}

class PlayerWin : public GameFixture {
protected:
    // Fourteen hits, each followed by a computer turn at water: the next shot at 80 wins.
    void HitAllButTheLast() {
        StartPlaying();
        int turn = 0;
        for (int size = 5; size >= 2; --size)
            for (int k = 0; k < size; ++k) {
                const auto [row, column] = PlayerWater(turn++);
                Exchange(ComputerShipRow(size) * 10 + k, row, column);
            }
        ASSERT_EQ(state().playerHits, 14);
        ASSERT_EQ(state().computerTurns, 14);
        view.ClearRecords();
    }
};

TEST_F(PlayerWin, TheFifteenthShotWinsAndRecordsThirteen) {
    HitAllButTheLast();
    view.names.push_back("Marinero");
    session.FirePlayerShot(80);
    const std::vector<std::string> expected = {
        "message:Tu tiro fue: 8,0",
        "notice:Le diste a mi barco",
        "text:computer:80:X",
        "colour:computer:80",
        "notice:y encima lo hundiste",
        "computerTimer:on",
        "computerTimer:off",
        "notice:He perdido. Pero la próxima me esforzaré más.",
        "ask:Ingrese su nombre para ingresar en el salón de la fama"};
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(view.notices[2].title, "HAS GANADO!!!!!!");
    EXPECT_EQ(view.notices[2].style, NoticeStyle::information);
    EXPECT_EQ(saved, (std::vector<SavedRecord>{{"Marinero", 13}}));
    EXPECT_TRUE(state().gameOver);
    EXPECT_EQ(state().turnState, 0);
    EXPECT_FALSE(view.computerTimer);
}

TEST_F(PlayerWin, ACancelledPromptRecordsAnEmptyName) {
    HitAllButTheLast();
    session.FirePlayerShot(80);
    EXPECT_EQ(saved, (std::vector<SavedRecord>{{"", 13}}));
}

TEST_F(PlayerWin, ClicksAfterTheWinDoNothing) {
    HitAllButTheLast();
    session.FirePlayerShot(80);
    view.ClearRecords();
    for (int index : {0, 55, 99}) session.FirePlayerShot(index);
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(saved.size(), 1u);
}

// The save may run the window's events while it waits for the file: the game's own commands
// among them do nothing then, as while the computer places its fleet.
TEST_F(PlayerWin, TheGamesCommandsDoNothingWhileTheRecordIsSaved) {
    HitAllButTheLast();
    view.names.push_back("Ana");
    std::size_t logged = 0;
    whileSaving = [&] {
        logged = view.log.size();
        session.ConfirmReset();
        session.FirePlayerShot(81);
        session.PlacePlayerShip(95);
        session.PlacementTick();
        session.ComputerTurnTick();
        EXPECT_EQ(view.log.size(), logged) << view.log.back();
    };
    session.FirePlayerShot(80);
    EXPECT_EQ(saved, (std::vector<SavedRecord>{{"Ana", 13}}));
    EXPECT_TRUE(state().gameOver);
    EXPECT_EQ(state().computerTurns, 14);
    whileSaving = nullptr;
    view.ClearRecords();
    session.ConfirmReset();
    ASSERT_FALSE(view.notices.empty()) << "the game answers again once saved";
    EXPECT_EQ(view.notices.front().text, "¿Está seguro?");
}

TEST_F(PlayerWin, ARecordThatCannotBeSavedIsToldAndTheWinStands) {
    HitAllButTheLast();
    saveResult = {false, "permiso denegado"};
    view.names.push_back("Ana");
    session.FirePlayerShot(80);
    ASSERT_FALSE(view.notices.empty());
    EXPECT_EQ(
        view.notices.back(),
        (RecordedNotice{"No se pudo guardar tu nombre en el salón de la fama: permiso denegado",
                        "Ondamar", NoticeStyle::exclamation}));
    EXPECT_TRUE(state().gameOver);
    EXPECT_FALSE(view.computerTimer);
}
