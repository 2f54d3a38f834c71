// The computer's four-tick turn: its lines and marks, hits judged by the player's captions,
// the hunt state around the last hit, the target search with its rounded draws, and the defeat.

#include <stdexcept>

#include "gamefixture.h"

class ComputerTurn : public GameFixture {
protected:
    void SetUp() override {
        StartPlaying();
        // A search that never returns would hang the test; fail it instead.
        view.onPump = [this] {
            if (view.pumps > 100000) throw std::runtime_error("the target search does not end");
        };
    }
    void Tick() { session.ComputerTurnTick(); }
    struct Hunt {
        bool mode;
        std::int16_t misses;
        bool operator==(const Hunt&) const = default;
    };
    Hunt HuntNow() const { return {state().huntMode, state().huntMisses}; }
    // The player shoots at water so that the computer's turn can come.
    int playerWater_ = 90;
    void ComputerFiresAt(int row, int column) {
        session.FirePlayerShot(playerWater_ < 99 ? playerWater_++ : 99);
        ComputerTurnAt(row, column);
    }
};

TEST_F(ComputerTurn, FourTicksMakeOneTurn) {
    session.FirePlayerShot(99);
    random.PushCell(5, 5);
    Tick();
    EXPECT_EQ(view.status, "Mi turno");
    EXPECT_EQ(view.message, "Mi tiro es: ");
    EXPECT_EQ(state().computerTurns, 1);
    EXPECT_EQ(state().computerTick, 1);
    EXPECT_EQ(random.Left(), 2u);
    Tick();
    EXPECT_EQ(view.message, "Mi tiro es: 5,5. Le erré");
    EXPECT_EQ(view.playerText[55], ".");
    EXPECT_EQ(view.playerColour[55], CellColour::blue);
    EXPECT_EQ(state().shotHistory[1], (ShotCell{5, 5}));
    EXPECT_EQ(state().shotHistory[0], (ShotCell{0, 0}));
    Tick();
    EXPECT_EQ(view.message, "Mi tiro es: 5,5. Le erré");
    EXPECT_TRUE(view.computerTimer);
    EXPECT_EQ(state().turnState, 0);
    Tick();
    EXPECT_EQ(view.status, "Tu turno");
    EXPECT_EQ(view.message, "");
    EXPECT_FALSE(view.computerTimer);
    EXPECT_EQ(state().turnState, 7);
    EXPECT_EQ(state().computerTick, 0);
}

TEST_F(ComputerTurn, AHitIsToldBeforeTheCellIsMarked) {
    session.FirePlayerShot(99);
    Tick();
    random.PushCell(4, 1);
    std::vector<std::string> captionsWhileOpen;
    view.onNotice = [&](const RecordedNotice&) {
        captionsWhileOpen.push_back(view.playerText[41]);
    };
    Tick();
    EXPECT_EQ(
        view.notices,
        (std::vector<RecordedNotice>{{"Te dí", "La máquina dice:", NoticeStyle::exclamation}}));
    EXPECT_EQ(captionsWhileOpen, (std::vector<std::string>{" 3"}));
    EXPECT_EQ(view.message, "Mi tiro es: 4,1");
    EXPECT_EQ(view.playerText[41], "H 3");
    EXPECT_EQ(view.playerColour[41], CellColour::red);
    EXPECT_EQ(state().computerHits, 1);
    EXPECT_EQ(state().computerHitsOnSize[1], 1);
}

TEST_F(ComputerTurn, TheCornerCellCanBeChosen) {
    ComputerFiresAt(0, 0);
    EXPECT_EQ(view.playerText[0], "H 1");
    EXPECT_EQ(state().shotHistory[1], (ShotCell{0, 0}));
}

TEST_F(ComputerTurn, TheSingleCellShipSinksAndLeavesTheHuntAlone) {
    ComputerFiresAt(4, 0);  // size 3: the hunt begins around (4, 0)
    ComputerFiresAt(5, 5);  // a miss while hunting
    view.ClearRecords();
    ComputerFiresAt(0, 0);
    EXPECT_EQ(view.NoticeTexts(), (std::vector<std::string>{"Te dí", "y encima te lo hundí"}));
    EXPECT_EQ(view.notices[1].title, "La máquina te habla");
    EXPECT_EQ(view.notices[1].style, NoticeStyle::plain);
    EXPECT_EQ(HuntNow(), (Hunt{true, 1}));
    EXPECT_EQ(state().huntRow, 4);
    EXPECT_EQ(state().huntCol, 0);
}

// The hunt state after each shot, row by row of its table.
TEST_F(ComputerTurn, HuntStateFollowsEachShot) {
    struct Step {
        int row, column;
        Hunt after;
    };
    const Step steps[] = {
        {5, 5, {false, 0}},  // miss with the hunt off: nothing changes
        {4, 0, {true, 0}},   // hit on size 3 that does not sink it: on
        {5, 6, {true, 1}},   // misses while on count...
        {5, 7, {true, 2}},  {5, 8, {true, 3}},  {5, 9, {true, 4}},
        {3, 5, {true, 5}},  {3, 6, {false, 0}},                     // ...and the sixth gives up
        {4, 1, {true, 0}},                                          // on again around (4, 1)
        {3, 7, {true, 1}},  {3, 8, {true, 2}},  {0, 0, {true, 2}},  // size 1: unchanged
        {4, 2, {false, 0}},  // sinking size 3 turns it off and clears the misses
        {3, 9, {false, 0}},
    };
    for (const Step& step : steps) {
        ComputerFiresAt(step.row, step.column);
        EXPECT_EQ(HuntNow(), step.after) << "after the shot at " << step.row << "," << step.column;
    }
}

TEST_F(ComputerTurn, SinkingTheShipOfSizeFiveKeepsTheMisses) {
    ComputerFiresAt(8, 0);  // size 5: on
    ComputerFiresAt(9, 0);
    ComputerFiresAt(9, 1);  // two misses counted
    for (int column = 1; column <= 4; ++column) ComputerFiresAt(8, column);
    EXPECT_EQ(HuntNow(), (Hunt{false, 2}));
    ComputerFiresAt(6, 0);  // size 4: a new hunt...
    ComputerFiresAt(9, 5);
    ComputerFiresAt(9, 6);
    ComputerFiresAt(9, 7);
    EXPECT_EQ(HuntNow(), (Hunt{true, 5}));
    ComputerFiresAt(9, 8);  // ...gives up after four new misses
    EXPECT_EQ(HuntNow(), (Hunt{false, 0}));
}

TEST_F(ComputerTurn, SinkingAShipOfSizeTwoToFourClearsTheMisses) {
    ComputerFiresAt(2, 0);  // size 2: on
    ComputerFiresAt(9, 0);
    ComputerFiresAt(2, 1);  // sunk
    EXPECT_EQ(HuntNow(), (Hunt{false, 0}));
}

TEST_F(ComputerTurn, AtHighDifficultyTheTargetIsDrawnAroundTheLastHit) {
    ComputerFiresAt(4, 0);  // the hunt's centre is (4, 0), at the left edge
    view.highDifficulty = true;
    session.FirePlayerShot(99);
    Tick();
    const int pumpsBefore = view.pumps;
    random.Push(
        {ScriptedRandom::Offset(0), ScriptedRandom::Offset(-1)});  // column -1: off the board
    random.Push(
        {ScriptedRandom::Offset(0), ScriptedRandom::Offset(0)});  // the centre: already fired at
    random.Push({ScriptedRandom::Offset(1), ScriptedRandom::Offset(1)});  // (5, 1), the diagonal
    Tick();
    EXPECT_EQ(state().shotHistory[2], (ShotCell{5, 1}));
    EXPECT_EQ(random.Left(), 0u);
    // A pump starts each pass and each draw: two passes, three draws.
    EXPECT_EQ(view.pumps - pumpsBefore, 5);
}

TEST_F(ComputerTurn, UntickingTheBoxLetsTheNextTurnDrawAtRandom) {
    ComputerFiresAt(4, 0);
    ComputerFiresAt(7, 7);  // drawn at random: the box is not ticked
    EXPECT_EQ(state().shotHistory[2], (ShotCell{7, 7}));
    view.highDifficulty = true;
    session.FirePlayerShot(98);
    Tick();
    random.Push({ScriptedRandom::Offset(-1), ScriptedRandom::Offset(0)});
    Tick();
    EXPECT_EQ(state().shotHistory[3], (ShotCell{3, 0}));
}

TEST_F(ComputerTurn, AHuntWithNothingLeftAroundItsCentreDrawsAtRandom) {
    // The player's ship of size 4 along the top edge; the cells below its first two are
    // fired at before the hunt begins.
    FakeView otherView;
    ScriptedRandom otherRandom;
    GameSession game(otherView, otherRandom, nullptr);
    otherView.session = &game;
    game.Begin();
    const struct {
        int size, index;
        bool horizontal;
    } fleet[] = {{1, 99, true}, {2, 90, true}, {3, 45, true}, {4, 0, true}, {5, 60, true}};
    for (const auto& ship : fleet) {
        otherView.horizontal = ship.horizontal;
        game.SelectSize(static_cast<std::int16_t>(ship.size));
        game.PlacePlayerShip(ship.index);
    }
    ASSERT_EQ(game.State().shipsPlaced, 5);
    otherRandom.PushShip(0, 0, true);
    otherRandom.PushShip(2, 0, true);
    otherRandom.PushShip(4, 0, true);
    otherRandom.PushShip(6, 0, true);
    otherRandom.PushShip(8, 0, true);
    game.PlacementTick();
    otherView.onPump = [&] {
        if (otherView.pumps > 100000) throw std::runtime_error("the target search does not end");
    };
    const auto turnAt = [&](int row, int column) {
        game.FirePlayerShot(99);
        otherRandom.PushCell(row, column);
        for (int tick = 0; tick < 4; ++tick) game.ComputerTurnTick();
    };
    turnAt(1, 0);
    turnAt(1, 1);
    turnAt(0, 1);
    turnAt(0, 0);  // the centre is (0, 0); its block on the board is all fired at
    ASSERT_TRUE(game.State().huntMode);
    otherView.highDifficulty = true;
    game.FirePlayerShot(99);
    game.ComputerTurnTick();
    otherRandom.PushCell(7, 7);
    game.ComputerTurnTick();
    EXPECT_EQ(game.State().shotHistory[5], (ShotCell{7, 7}));
    EXPECT_FALSE(otherRandom.RanDry());
}

// A random target is RoundHalfEven(9 x) in each coordinate. Each case's draws send a
// truncated 9 x, an Int(10 x) or a rounding of halves upward to another cell.
struct TargetDraw {
    const char* what;
    double rowDraw, columnDraw;
    int row, column;
};

void PrintTo(const TargetDraw& c, std::ostream* out) {
    *out << c.what << ": draws " << c.rowDraw << ", " << c.columnDraw << " -> " << c.row << ","
         << c.column;
}

class RandomTarget : public ComputerTurn, public testing::WithParamInterface<TargetDraw> {};

TEST_P(RandomTarget, IsTheDrawTimesNineRoundedHalfToEven) {
    const TargetDraw& c = GetParam();
    session.FirePlayerShot(99);
    Tick();
    const auto before = view.playerText;
    random.Push({c.rowDraw, c.columnDraw});
    Tick();
    const std::string shot =
        "Mi tiro es: " + std::to_string(c.row) + "," + std::to_string(c.column);
    EXPECT_EQ(view.message.substr(0, shot.size()), shot);
    std::vector<int> marked;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (view.playerText[i] != before[i]) marked.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(marked, std::vector<int>{c.row * 10 + c.column});
    EXPECT_EQ(random.Left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    DrawsThatTellTheRoundingApart, RandomTarget,
    testing::Values(
        // 2.61 and 4.5: truncated 2,4; Int(10 x) 2,5; halves up 3,5.
        TargetDraw{"a tie goes to the even row", 0.29, 0.5, 3, 4},
        // 3.555 and 8.496: truncated 3,8; Int(10 x) 3,9.
        TargetDraw{"just under 8.5 stays at 8", 0.395, 0.944, 4, 8},
        // 8.55 and 0.72: truncated 8,0; Int(10 x) 9,0.
        TargetDraw{"over 8.5 reaches the last row", 0.95, 0.08, 9, 1},
        // 8.1 and 1.62, a hit on the ship of size 5: truncated 8,1; Int(10 x) 9,1.
        TargetDraw{"a hit", 0.9, 0.18, 8, 2}));

TEST_F(ComputerTurn, ACellAlreadyFiredAtIsDrawnAgain) {
    ComputerFiresAt(5, 5);
    session.FirePlayerShot(99);
    Tick();
    random.PushCell(5, 5);
    random.PushCell(5, 6);
    Tick();
    EXPECT_EQ(state().shotHistory[2], (ShotCell{5, 6}));
}

TEST_F(ComputerTurn, TheHistoryHoldsEveryTurnOfALongGame) {
    // The player fires at one water cell again and again; the computer fires at every
    // water cell of the player's grid, 85 turns, and still refuses its first target.
    int turn = 0;
    for (int row = 0; row <= 9; ++row)
        for (int column = 0; column <= 9; ++column) {
            if (!view.playerText[static_cast<std::size_t>(row * 10 + column)].empty()) continue;
            ++turn;
            session.FirePlayerShot(99);
            Tick();
            if (turn == 80) {
                const ShotCell first = state().shotHistory[1];
                random.PushCell(first.row, first.column);
            }
            random.PushCell(row, column);
            Tick();
            Tick();
            Tick();
            ASSERT_EQ(
                state().shotHistory[static_cast<std::size_t>(turn)],
                (ShotCell{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column)}));
        }
    EXPECT_EQ(turn, 85);
    EXPECT_EQ(state().computerTurns, 85);
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_FALSE(state().gameOver);
}

TEST_F(ComputerTurn, TheFifteenthHitIsADefeat) {
    const int shipCells[] = {0, 20, 21, 40, 41, 42, 60, 61, 62, 63, 80, 81, 82, 83};
    for (int index : shipCells) ComputerFiresAt(index / 10, index % 10);
    ASSERT_EQ(state().computerHits, 14);
    session.FirePlayerShot(98);
    Tick();
    view.ClearRecords();
    random.PushCell(8, 4);
    Tick();
    EXPECT_EQ(view.NoticeTexts(),
              (std::vector<std::string>{"Te dí", "y encima te lo hundí", "Te gané, perdedor."}));
    EXPECT_EQ(view.notices[2].title, "La máquina te dice: LOSER");
    EXPECT_EQ(view.notices[2].style, NoticeStyle::information);
    EXPECT_EQ(view.playerText[84], "H 5");
    EXPECT_TRUE(state().gameOver);
    EXPECT_FALSE(view.computerTimer);
    EXPECT_EQ(state().turnState, 0);
    EXPECT_EQ(view.status, "Mi turno");
    EXPECT_EQ(view.message, "Mi tiro es: 8,4");
    view.ClearRecords();
    session.FirePlayerShot(50);
    EXPECT_TRUE(view.log.empty());
}

// Around the centre each coordinate moves by -1, 0, +1 with chances 1/4, 1/2, 1/4; the centre
// itself is always refused, which leaves each offset one time in three, and a diagonal one
// time in three. A uniform offset would give 3/8, 1/4, 3/8; a truncated one never +1.
TEST(HuntDraws, OffsetsAroundTheCentreFollowTheRounding) {
    constexpr std::uint64_t kSeed = 4242;
    constexpr int kSamples = 6000;
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    std::array<int, 3> rowOffsets{}, columnOffsets{};
    int diagonal = 0;
    ScriptedRandom random(kSeed);
    for (int sample = 0; sample < kSamples; ++sample) {
        FakeView view;
        GameSession game(view, random, nullptr);
        view.session = &game;
        game.Begin();
        for (int size = 1; size <= 5; ++size) game.PlacePlayerShip(20 * (size - 1));
        game.PlacementTick();
        game.FirePlayerShot(99);
        random.PushCell(4, 1);  // a hit on the player's size 3: the centre is (4, 1)
        for (int tick = 0; tick < 4; ++tick) game.ComputerTurnTick();
        view.highDifficulty = true;
        game.FirePlayerShot(98);
        game.ComputerTurnTick();
        game.ComputerTurnTick();
        const ShotCell target = game.State().shotHistory[2];
        const int dr = target.row - 4;
        const int dc = target.column - 1;
        ASSERT_TRUE(dr >= -1 && dr <= 1 && dc >= -1 && dc <= 1 && (dr != 0 || dc != 0));
        ++rowOffsets[static_cast<std::size_t>(dr + 1)];
        ++columnOffsets[static_cast<std::size_t>(dc + 1)];
        if (dr != 0 && dc != 0) ++diagonal;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(rowOffsets[k], kSamples / 3, 200) << "row offset " << static_cast<int>(k) - 1;
        EXPECT_NEAR(columnOffsets[k], kSamples / 3, 200)
            << "column offset " << static_cast<int>(k) - 1;
    }
    EXPECT_NEAR(diagonal, kSamples / 3, 200);
}
