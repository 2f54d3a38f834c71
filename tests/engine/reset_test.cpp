// The reset: its confirmation (No changes nothing), its two closing messages, and a fresh
// placement from any state, with the grids cleared only after the message is read.

#include "gamefixture.h"

class Reset : public GameFixture {
protected:
    void AnswerYes() { view.answers.push_back(NoticeAnswer::yes); }
    void ExpectFreshPlacement() {
        GameState fresh;
        fresh.selectedSize = 1;
        fresh.huntRow = state().huntRow;
        fresh.huntCol = state().huntCol;
        EXPECT_EQ(state(), fresh);
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(view.computerText[i], "") << i;
            EXPECT_EQ(view.playerText[i], "") << i;
            EXPECT_EQ(view.computerColour[i], CellColour::menuBackground) << i;
            EXPECT_EQ(view.playerColour[i], CellColour::menuBackground) << i;
        }
        EXPECT_EQ(view.optionEnabled, (std::array<bool, 6>{false, true, true, true, true, true}));
        EXPECT_EQ(view.optionOn, (std::array<bool, 6>{false, true, false, false, false, false}));
        EXPECT_TRUE(view.horizontalEnabled);
        EXPECT_TRUE(view.showSizesEnabled);
        EXPECT_TRUE(view.placementTimer);
        EXPECT_FALSE(view.computerTimer);
        EXPECT_EQ(view.status, "");
        EXPECT_EQ(view.message, "");
    }
    void WinTheGame() {
        StartPlaying();
        int turn = 0;
        for (int size = 5; size >= 1; --size)
            for (int k = 0; k < size && !state().gameOver; ++k) {
                session.FirePlayerShot(ComputerShipRow(size) * 10 + k);
                if (!state().gameOver) ComputerTurnAt(1 + 2 * (turn / 10), turn % 10);
                ++turn;
            }
        ASSERT_TRUE(state().gameOver);
    }
};

const char* const kUndecided =
    "¿Qué pasa? ¿Le tenés miedo a una inerte computadora que ni siquiera sabe que está diciendo?";

TEST_F(Reset, AnsweringNoChangesNothing) {
    StartPlaying();
    session.FirePlayerShot(0);
    session.ComputerTurnTick();
    const GameState before = state();
    const FakeView shown = view;
    view.ClearRecords();
    session.ConfirmReset();
    EXPECT_EQ(view.notices,
              (std::vector<RecordedNotice>{{"¿Está seguro?", "Reiniciar partida", NoticeStyle::yesNo}}));
    EXPECT_EQ(view.log.size(), 1u);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(view.computerTimer);
    EXPECT_EQ(view.computerText, shown.computerText);
    EXPECT_EQ(view.playerText, shown.playerText);
}

TEST_F(Reset, DuringPlacement) {
    view.showSizes = true;
    session.SelectSize(3);
    session.PlacePlayerShip(0);
    AnswerYes();
    session.ConfirmReset();
    EXPECT_EQ(view.notices.back(), (RecordedNotice{kUndecided, "La computadora dice:", NoticeStyle::plain}));
    ExpectFreshPlacement();
    EXPECT_TRUE(view.horizontal);
    EXPECT_TRUE(view.showSizes);
}

TEST_F(Reset, DuringThePlayersTurnAndBeforeTheComputersFleet) {
    PlacePlayerFleet();
    AnswerYes();
    session.ConfirmReset();
    ExpectFreshPlacement();
    view.ClearRecords();
    session.FirePlayerShot(0);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(Reset, DuringTheComputersTurnStopsItsTimer) {
    StartPlaying();
    Exchange(99, 4, 0);
    Shoot(98);
    session.ComputerTurnTick();
    random.PushCell(4, 1);
    session.ComputerTurnTick();  // the turn is half done, the hunt is on around (4, 1)
    ASSERT_TRUE(state().huntMode);
    ASSERT_TRUE(view.computerTimer);
    view.highDifficulty = true;
    AnswerYes();
    session.ConfirmReset();
    ExpectFreshPlacement();
    EXPECT_EQ(state().huntRow, 4);
    EXPECT_EQ(state().huntCol, 1);
    EXPECT_TRUE(view.highDifficulty);
}

TEST_F(Reset, AfterAWinPromisesARematch) {
    WinTheGame();
    AnswerYes();
    session.ConfirmReset();
    EXPECT_EQ(view.notices.back(),
              (RecordedNotice{"De acuerdo. Habrá revancha", "La computadora dice:", NoticeStyle::plain}));
    ExpectFreshPlacement();
}

TEST_F(Reset, TheClosingMessageIsReadWhileTheOldGridsAreShown) {
    StartPlaying();
    session.FirePlayerShot(0);
    std::vector<std::string> captionsWhileOpen;
    view.onNotice = [&](const RecordedNotice&) { captionsWhileOpen.push_back(view.computerText[0]); };
    AnswerYes();
    session.ConfirmReset();
    EXPECT_EQ(captionsWhileOpen, (std::vector<std::string>{"X", "X"}));
    EXPECT_EQ(view.computerText[0], "");
}

TEST_F(Reset, TheNextGameStartsWithSizeOne) {
    PlacePlayerFleet();
    AnswerYes();
    session.ConfirmReset();
    session.PlacePlayerShip(55);
    EXPECT_EQ(view.playerText[55], " 1");
    EXPECT_EQ(view.playerText[56], "");
    EXPECT_EQ(state().shipsPlaced, 1);
}
