// The reset: its confirmation (No changes nothing), its two closing messages, and a fresh
// placement from any state: the boxes enabled, the counters cleared and the computer's turn
// stopped before the message is read, the grids and options only after; the next hunt counts
// its misses from nothing.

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
    EXPECT_EQ(
        view.notices,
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
    EXPECT_EQ(view.notices.back(),
              (RecordedNotice{kUndecided, "La computadora dice:", NoticeStyle::plain}));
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
    EXPECT_EQ(view.notices.back(), (RecordedNotice{"De acuerdo. Habrá revancha",
                                                   "La computadora dice:", NoticeStyle::plain}));
    ExpectFreshPlacement();
}

TEST_F(Reset, TheClosingMessageIsReadWhileTheOldGridsAreShown) {
    StartPlaying();
    session.FirePlayerShot(0);
    std::vector<std::string> captionsWhileOpen;
    view.onNotice = [&](const RecordedNotice&) {
        captionsWhileOpen.push_back(view.computerText[0]);
    };
    AnswerYes();
    session.ConfirmReset();
    EXPECT_EQ(captionsWhileOpen, (std::vector<std::string>{"X", "X"}));
    EXPECT_EQ(view.computerText[0], "");
}

// Before the closing message: the two boxes enabled again, the game's counters cleared and the
// computer's turn stopped. After it: the grids, the options, the lines and the placement timer.
TEST_F(Reset, TheClosingMessageComesBetweenTheTwoHalves) {
    StartPlaying();
    Exchange(0, 4, 0);   // the player sinks the ship of size 1, the computer hits size 3
    Exchange(99, 5, 5);  // a miss counted by the hunt
    Shoot(98);
    session.ComputerTurnTick();  // a computer turn under way
    ASSERT_TRUE(view.computerTimer);
    ASSERT_FALSE(view.horizontalEnabled);
    ASSERT_FALSE(view.showSizesEnabled);
    ASSERT_EQ(state().huntMisses, 1);
    GameState atClosing;
    FakeView shownAtClosing;
    view.onNotice = [&](const RecordedNotice& notice) {
        if (notice.title != "La computadora dice:") return;
        atClosing = state();
        shownAtClosing = view;
    };
    view.ClearRecords();
    AnswerYes();
    session.ConfirmReset();

    GameState cleared;
    cleared.selectedSize = 1;
    cleared.huntRow = 4;
    cleared.huntCol = 0;
    EXPECT_EQ(atClosing, cleared);
    EXPECT_FALSE(shownAtClosing.computerTimer);
    EXPECT_TRUE(shownAtClosing.horizontalEnabled);
    EXPECT_TRUE(shownAtClosing.showSizesEnabled);
    EXPECT_FALSE(shownAtClosing.placementTimer);

    std::vector<std::string> expected = {"notice:¿Está seguro?", "horizontalEnabled:on",
                                         "showSizesEnabled:on", "computerTimer:off",
                                         std::string("notice:") + kUndecided};
    for (int i = 0; i < 100; ++i) {
        const std::string cell = std::to_string(i);
        expected.insert(expected.end(), {"text:computer:" + cell + ":", "text:player:" + cell + ":",
                                         "colour:computer:" + cell, "colour:player:" + cell});
    }
    expected.insert(expected.end(),
                    {"enable:1:on", "message:", "status:", "enable:2:on", "enable:3:on",
                     "enable:4:on", "enable:5:on", "option:1:on", "placementTimer:on"});
    EXPECT_EQ(view.log, expected);
    ExpectFreshPlacement();
}

// The misses of the old game's hunt are gone: the next game's hunt gives up after six.
TEST_F(Reset, TheNextHuntCountsItsMissesFromNothing) {
    StartPlaying();
    Exchange(99, 4, 0);  // a hit on size 3: the hunt is on
    Exchange(98, 5, 5);
    Exchange(97, 5, 6);
    Exchange(96, 5, 7);  // three misses counted
    ASSERT_EQ(state().huntMisses, 3);
    AnswerYes();
    session.ConfirmReset();

    StartPlaying();
    view.highDifficulty = true;
    Exchange(99, 6, 2);  // a hit on size 4, whose block holds six water cells
    const std::pair<int, int> around[] = {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}};
    for (const auto& [dr, dc] : around) {
        Shoot(98);
        random.Push({ScriptedRandom::Offset(dr), ScriptedRandom::Offset(dc)});
        for (int tick = 0; tick < 4; ++tick) session.ComputerTurnTick();
        // Still hunting, the shot lands beside the hit; a hunt given up draws at random.
        EXPECT_EQ(view.playerText[static_cast<std::size_t>((6 + dr) * 10 + 2 + dc)], ".")
            << "offset " << dr << "," << dc;
    }
    EXPECT_FALSE(state().huntMode);
    EXPECT_EQ(state().huntMisses, 0);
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
