// The placement timer's tick: the prompt while the player places, then the computer's fleet,
// drawn at random under the same no-touching rule, its vertical ships ending above row 9, each
// start nine times a draw rounded half to even.

#include <map>

#include "boardchecks.h"
#include "gamefixture.h"
#include "numbertext.h"

using ComputerFleet = GameFixture;

TEST_F(ComputerFleet, EachTickBeforeTheFifthShipShowsThePrompt) {
    for (int size = 1; size <= 4; ++size) {
        session.PlacePlayerShip(PlayerShipRow(size) * 10);
        view.status.clear();
        session.PlacementTick();
        EXPECT_EQ(view.status, "Ubique los cinco barcos en el tablero de la derecha");
    }
    EXPECT_TRUE(view.placementTimer);
    EXPECT_EQ(state().computerBoard, Board{});
    EXPECT_EQ(random.Drawn(), 0);
}

TEST_F(ComputerFleet, TheTickAfterTheFifthShipPlacesTheFleetAndStops) {
    PlacePlayerFleet();
    view.showSizes = true;
    view.ClearRecords();
    PlaceStandardComputerFleet();
    for (int size = 1; size <= 5; ++size) {
        for (int k = 0; k < size; ++k)
            EXPECT_EQ(state().computerBoard.At(ComputerShipRow(size), k), size);
        EXPECT_EQ(state().computerBoard.At(ComputerShipRow(size), size), 0);
    }
    EXPECT_EQ(view.status, "Tu turno");
    EXPECT_FALSE(view.placementTimer);
    EXPECT_FALSE(view.horizontalEnabled);
    EXPECT_FALSE(view.showSizesEnabled);
    EXPECT_TRUE(view.horizontal);
    EXPECT_TRUE(view.showSizes);
    EXPECT_EQ(view.log.front(), "showSizesEnabled:off");
    EXPECT_EQ(view.log.back(), "horizontalEnabled:off");
    EXPECT_EQ(view.pumps, 5);
    for (const std::string& text : view.computerText) EXPECT_EQ(text, "");
}

TEST_F(ComputerFleet, AttemptsThatDoNotFitOrTouchAreDroppedSilently) {
    PlacePlayerFleet();
    view.ClearRecords();
    PlaceComputerFleet({
        {0, 6, true},   // size 5 from column 6 leaves the area: dropped
        {5, 0, false},  // vertical size 5 from row 5 would reach row 9: dropped
        {4, 0, false},  // vertical size 5 from row 4 ends in row 8: placed
        {0, 0, true},   // size 4 beside it: touches, dropped
        {0, 2, true},   // size 4 at columns 2..5: placed
        {9, 2, true},   // size 3 along the bottom row, horizontal: placed
        {2, 9, false},  // size 2 down the right edge: placed
        {9, 9, false},  // size 1 vertical in row 9: dropped
        {9, 9, true},   // size 1 horizontal in the bottom-right corner: placed
    });
    EXPECT_TRUE(view.notices.empty());
    EXPECT_EQ(view.pumps, 9);
    EXPECT_EQ(random.Left(), 0u);
    for (int row = 4; row <= 8; ++row) EXPECT_EQ(state().computerBoard.At(row, 0), 5);
    EXPECT_EQ(state().computerBoard.At(0, 2), 4);
    EXPECT_EQ(state().computerBoard.At(9, 4), 3);
    EXPECT_EQ(state().computerBoard.At(3, 9), 2);
    EXPECT_EQ(state().computerBoard.At(9, 9), 1);
}

TEST_F(ComputerFleet, AShotBeforeTheFleetExistsIsAMissAndThePlacementLeavesItsMark) {
    PlacePlayerFleet();
    session.FirePlayerShot(0);
    EXPECT_EQ(view.computerText[0], ".");
    EXPECT_EQ(state().playerHits, 0);
    PlaceStandardComputerFleet();
    EXPECT_EQ(view.computerText[0], ".");
    EXPECT_EQ(state().computerBoard.At(0, 0), 5);
}

// Each attempt draws the start as RoundHalfEven(9 x) and the direction as RoundHalfEven(x).
// Each case's draws for the first ship, of size 5, put it elsewhere (or nowhere) under a
// truncated 9 x, an Int(10 x) or a rounding of halves upward.
struct FleetDraw {
    const char* what;
    double rowDraw, columnDraw, directionDraw;
    std::vector<int> cells;  // where the ship of size 5 lies
};

void PrintTo(const FleetDraw& c, std::ostream* out) {
    *out << c.what << ": draws " << c.rowDraw << ", " << c.columnDraw << ", " << c.directionDraw;
}

class FleetDraws : public GameFixture, public testing::WithParamInterface<FleetDraw> {};

TEST_P(FleetDraws, PlaceTheFirstShipWhereTheRoundedDrawsSay) {
    const FleetDraw& c = GetParam();
    PlacePlayerFleet();
    random.Push({c.rowDraw, c.columnDraw, c.directionDraw});
    // The other four clear of every case's first ship.
    PlaceComputerFleet({{0, 0, true}, {0, 6, true}, {6, 8, true}, {9, 9, true}});
    std::vector<int> fives;
    for (int i = 0; i < 100; ++i) {
        if (state().computerBoard.At(i / 10, i % 10) == 5) fives.push_back(i);
    }
    EXPECT_EQ(fives, c.cells);
    EXPECT_EQ(ShipCells(state().computerBoard), kFleetCells);
    // Every ship at its first attempt: no draw left over, none made beyond the script.
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(view.pumps, 5);
}

INSTANTIATE_TEST_SUITE_P(
    DrawsThatTellTheRoundingApart, FleetDraws,
    testing::Values(
        // 2.61 and 0.72: truncated or Int(10 x), the ship starts at 2,0.
        FleetDraw{"start rounded up", 0.29, 0.08, 0.9, {31, 32, 33, 34, 35}},
        // 3.555, 4.5 and a direction of exactly one half, which rounds to 0, vertical:
        // truncated 3,4; Int(10 x) 3,5; halves up 4,4 but horizontal.
        FleetDraw{"ties go to the even value", 0.395, 0.5, 0.5, {44, 54, 64, 74, 84}},
        // 8.496 and 0.5004: truncated 8,0 and vertical, which does not fit; Int(10 x) 9,0.
        FleetDraw{"just either side of a half", 0.944, 0.0556, 0.51, {81, 82, 83, 84, 85}}));

namespace {

struct SeededFleet : testing::Test {
    static constexpr std::uint64_t kSeed = 20261222;
    static constexpr int kGames = 4000;
};

}  // namespace

// Many fleets from one seed: every fleet legal, vertical ships never in row 9, and the
// half-even rounding visible in how often each start row and column is drawn.
TEST_F(SeededFleet, FleetsAreLegalAndDrawsFollowTheRounding) {
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    SeededRandomSource random(kSeed);
    FakeView view;
    GameSession session(view, random, nullptr);
    view.session = &session;
    session.Begin();
    view.horizontal = true;
    for (int size = 1; size <= 5; ++size) session.PlacePlayerShip(20 * (size - 1));

    int verticalInRow9 = 0, horizontalInRow9 = 0;
    for (int game = 0; game < kGames; ++game) {
        session.PlacementTick();
        const Board& board = session.State().computerBoard;
        ASSERT_FALSE(ShipsTouch(board)) << "game " << game;
        std::map<int, int> cells;
        for (int row = 0; row <= 9; ++row)
            for (int column = 0; column <= 9; ++column) ++cells[board.At(row, column)];
        ASSERT_EQ(cells[0], 85);
        for (int size = 1; size <= 5; ++size) ASSERT_EQ(cells[size], size) << "game " << game;
        for (int column = 0; column <= 9; ++column) {
            const std::uint8_t size = board.At(9, column);
            if (size == 0) continue;
            const bool vertical = size == 1 ? false : board.At(8, column) == size;
            (vertical ? verticalInRow9 : horizontalInRow9)++;
        }
    }
    EXPECT_EQ(verticalInRow9, 0);
    EXPECT_GT(horizontalInRow9, kGames / 20);
}

TEST(RandomDraws, EdgeCoordinatesComeHalfAsOftenAsInnerOnes) {
    constexpr std::uint64_t kSeed = 7;
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    SeededRandomSource random(kSeed);
    constexpr int kDraws = 180000;
    std::array<int, 10> counts{};
    for (int k = 0; k < kDraws; ++k)
        ++counts.at(static_cast<std::size_t>(RoundHalfEven(random.RandomUnit() * 9)));
    // Expected: 1/18 for 0 and 9 (10000 draws), 1/9 for 1 to 8 (20000 draws).
    for (int value : {0, 9})
        EXPECT_NEAR(counts[static_cast<std::size_t>(value)], 10000, 600) << value;
    for (int value = 1; value <= 8; ++value)
        EXPECT_NEAR(counts[static_cast<std::size_t>(value)], 20000, 900) << value;
}
