// The board keeps its outer ring as water, and the clearance tests read one cell around a ship.

#include <gtest/gtest.h>

#include <ostream>

#include "board.h"
#include "gamesession.h"

// Also covers the water ring around the play area, which the clearance tests read for ships at the
// edge.
TEST(Board, StartsAsWaterAndClearsThePlayArea) {
    Board board;
    // The play area is 0 to 9; -1 and 10 are the ring on either side of it.
    for (int row = -1; row <= 10; ++row)
        for (int column = -1; column <= 10; ++column) EXPECT_EQ(board.At(row, column), 0);
    // Opposite corners are set, so a Clear that stopped short of either end would leave a ship
    // behind.
    board.Set(0, 0, 5);
    board.Set(9, 9, 1);
    EXPECT_EQ(board.At(0, 0), 5);
    EXPECT_EQ(board.At(9, 9), 1);
    board.Clear();
    EXPECT_EQ(board, Board{});
}

// One ship already on the board and one to be tried. The tried ship runs from row, column to the
// right or downwards, and clear is the expected answer.
struct ClearanceCase {
    const char* what;
    int otherRow, otherColumn;  // a size-1 ship already on the board
    bool horizontal;
    int size, row, column;
    bool clear;
};

// Failure messages and test listings show the case in words, not as object bytes.
void PrintTo(const ClearanceCase& c, std::ostream* out) {
    *out << c.what << ": size " << c.size << (c.horizontal ? " horizontal" : " vertical") << " at "
         << c.row << "," << c.column << ", a ship at " << c.otherRow << "," << c.otherColumn
         << (c.clear ? ", clear" : ", not clear");
}

class Clearance : public testing::TestWithParam<ClearanceCase> {};

TEST_P(Clearance, ReadsTheShipAndItsRing) {
    const ClearanceCase& c = GetParam();
    Board board;
    board.Set(c.otherRow, c.otherColumn, 1);
    // The cases hold plain ints for short listings; the casts make the narrowing to the parameter
    // types explicit.
    const auto size = static_cast<std::int16_t>(c.size);
    const auto row = static_cast<std::uint8_t>(c.row);
    const auto column = static_cast<std::uint8_t>(c.column);
    EXPECT_EQ(c.horizontal ? GameSession::IsClearHorizontal(board, size, row, column)
                           : GameSession::IsClearVertical(board, size, row, column),
              c.clear)
        << c.what;
}

// Size 3 horizontal at 4,2 covers columns 2 to 4, so rows 3 to 5 and columns 1 to 5 must be free:
// a ship at 4,5 blocks it, one at 4,6 does not. Size 3 vertical at 4,4 needs rows 3 to 7 and
// columns 3 to 5, so 7,5 blocks it and 8,4 does not. The corner and edge cases have neighbours at
// -1 or 10, in the board's ring.
INSTANTIATE_TEST_SUITE_P(
    EdgesCornersAndNeighbours, Clearance,
    testing::Values(ClearanceCase{"top-left corner, far ship", 9, 9, true, 5, 0, 0, true},
                    ClearanceCase{"bottom-right corner horizontal", 0, 0, true, 3, 9, 7, true},
                    ClearanceCase{"bottom-right corner vertical", 0, 0, false, 3, 7, 9, true},
                    ClearanceCase{"right edge vertical", 0, 0, false, 5, 5, 9, true},
                    ClearanceCase{"touching end to end", 4, 5, true, 3, 4, 2, false},
                    ClearanceCase{"touching at the start", 4, 1, true, 3, 4, 2, false},
                    ClearanceCase{"diagonal above the start", 3, 1, true, 3, 4, 2, false},
                    ClearanceCase{"diagonal below the end", 5, 5, true, 3, 4, 2, false},
                    ClearanceCase{"one water cell along the row", 4, 6, true, 3, 4, 2, true},
                    ClearanceCase{"one water row above", 2, 3, true, 3, 4, 2, true},
                    ClearanceCase{"vertical diagonal below the end", 7, 5, false, 3, 4, 4, false},
                    ClearanceCase{"vertical one water row below", 8, 4, false, 3, 4, 4, true},
                    ClearanceCase{"vertical one water column aside", 5, 6, false, 3, 4, 4, true},
                    ClearanceCase{"on the other ship", 4, 4, false, 1, 4, 4, false}));
