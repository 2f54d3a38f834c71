// The player's placement: what fits, what is refused and how, the next size offered, and
// the start of the player's turn after the fifth ship.

#include <ostream>

#include "gamefixture.h"

using Placement = GameFixture;

// turnState is 0 while the ships are being placed, since the player gets the turn, value 7, after
// the fifth ship.
TEST_F(Placement, BeginSelectsSizeOneAndStartsThePlacementTimer) {
    EXPECT_EQ(state().selectedSize, 1);
    EXPECT_EQ(state().turnState, 0);
    EXPECT_FALSE(state().gameOver);
    EXPECT_TRUE(view.placementTimer);
}

// A cell index is row times 10 plus column, so 42 is row 4, column 2, and size 3 takes 42, 43 and
// 44. The caption is a blank and the digit; the empty cell 45 shows the ship stops at its size.
TEST_F(Placement, AHorizontalShipGoesRightAndIsCaptionedWithItsSize) {
    session.SelectSize(3);
    session.PlacePlayerShip(42);
    EXPECT_TRUE(view.notices.empty());
    for (int index : {42, 43, 44}) EXPECT_EQ(view.playerText[index], " 3") << index;
    EXPECT_EQ(view.playerText[45], "");
    // The board keeps the ship's size in its cells. At takes row, then column, so (4, 4) is cell
    // 44, the last one of this ship.
    EXPECT_EQ(state().playerBoard.At(4, 4), 3);
    EXPECT_EQ(state().shipsPlaced, 1);
}

// One row down adds 10 to the index: size 4 from 59 takes 59, 69, 79 and 89, and 99 must stay
// blank.
TEST_F(Placement, AVerticalShipGoesDown) {
    view.horizontal = false;
    session.SelectSize(4);
    session.PlacePlayerShip(59);
    for (int index : {59, 69, 79, 89}) EXPECT_EQ(view.playerText[index], " 4") << index;
    EXPECT_EQ(view.playerText[99], "");
}

// One placement tried on an empty board. It fits when the first cell's column (horizontal) or row
// (vertical) plus the size is at most 10: size 5 across from cell 5 gives 10 and fits, from cell 6
// it gives 11 and is refused.
struct FitCase {
    int size;
    bool horizontal;
    int index;
    bool fits;
};

// Failure messages and test listings show the cases in words, not as object bytes.
void PrintTo(const FitCase& c, std::ostream* out) {
    *out << "size " << c.size << (c.horizontal ? " horizontal" : " vertical") << " at cell "
         << c.index << (c.fits ? ", fits" : ", does not fit");
}

class PlacementFits : public GameFixture, public testing::WithParamInterface<FitCase> {};

TEST_P(PlacementFits, FitsInsideThePlayAreaOrIsRefused) {
    const FitCase& c = GetParam();
    view.horizontal = c.horizontal;
    session.SelectSize(static_cast<std::int16_t>(c.size));
    session.PlacePlayerShip(c.index);
    if (c.fits) {
        EXPECT_TRUE(view.notices.empty());
        EXPECT_EQ(state().shipsPlaced, 1);
    } else {
        // ASSERT rather than EXPECT, because the next check reads the first notice and must not
        // run on an empty list.
        ASSERT_EQ(view.notices.size(), 1u);
        EXPECT_EQ(view.notices[0],
                  (RecordedNotice{"El barco no entra", "Ondamar", NoticeStyle::critical}));
        EXPECT_EQ(state().shipsPlaced, 0);
        // A refusal must leave no part of the ship behind, so the board still equals a newly built
        // one.
        EXPECT_EQ(state().playerBoard, Board{});
    }
}

// The cases sit on both sides of the limit: size 3 down from 79 ends at 99 and fits, from 89 it
// would need a row 10. Cell 99 takes size 1 in both directions and refuses size 2 in both.
INSTANTIATE_TEST_SUITE_P(EdgesAndCorners, PlacementFits,
                         testing::Values(FitCase{1, true, 99, true}, FitCase{1, false, 99, true},
                                         FitCase{2, true, 99, false}, FitCase{2, false, 99, false},
                                         FitCase{5, true, 5, true}, FitCase{5, true, 6, false},
                                         FitCase{5, false, 50, true}, FitCase{5, false, 60, false},
                                         FitCase{5, true, 95, true}, FitCase{5, false, 59, true},
                                         FitCase{4, true, 0, true}, FitCase{4, false, 0, true},
                                         FitCase{3, true, 97, true}, FitCase{3, false, 79, true},
                                         FitCase{3, false, 89, false}));

TEST_F(Placement, TouchingShipsAreRefusedAndNothingChanges) {
    session.SelectSize(3);
    session.PlacePlayerShip(42);  // cells 42..44
    view.ClearRecords();
    const Board before = state().playerBoard;
    // Ways to touch the ship at 42 to 44: 45 and 40 meet its ends, 52 and 31 lie along its sides,
    // 55 meets 44 at a corner, and 43 is on the ship itself.
    const std::pair<int, int> refused[] = {{2, 45}, {2, 52}, {2, 31}, {1, 43}, {2, 55}, {2, 40}};
    for (const auto& [size, index] : refused) {
        session.SelectSize(static_cast<std::int16_t>(size));
        session.PlacePlayerShip(index);
        ASSERT_FALSE(view.notices.empty());
        EXPECT_EQ(view.notices.back(),
                  (RecordedNotice{"Barco mal ubicado: se toca con otros o están muy cerca",
                                  "Ondamar", NoticeStyle::critical}))
            << index;
    }
    EXPECT_EQ(state().playerBoard, before);
    EXPECT_EQ(state().shipsPlaced, 1);
    // A refused size has not been used up, so its option must still be enabled.
    EXPECT_TRUE(view.optionEnabled[1] && view.optionEnabled[2]);
}

// The closest legal neighbours: 46 leaves cell 45 as water, 60 and 61 leave row 5, and 26 to 29
// leave row 3.
TEST_F(Placement, OneWaterCellBetweenShipsIsEnough) {
    session.SelectSize(3);
    session.PlacePlayerShip(42);  // row 4, columns 2..4
    session.SelectSize(1);
    session.PlacePlayerShip(46);  // same row, one cell apart
    session.SelectSize(2);
    session.PlacePlayerShip(60);  // two rows below
    session.SelectSize(4);
    session.PlacePlayerShip(26);  // diagonal gap of one row above the end
    EXPECT_TRUE(view.notices.empty());
    EXPECT_EQ(state().shipsPlaced, 4);
}

// Size 5 at 18 breaks both rules: column 8 plus 5 is 13, and 18 meets cell 9 at a corner. Exactly
// one notice, about fitting, pins the order of the tests.
TEST_F(Placement, TheFitsTestComesBeforeTheClearanceTest) {
    session.SelectSize(1);
    session.PlacePlayerShip(9);
    session.SelectSize(5);
    session.PlacePlayerShip(18);  // would leave the area and touch the ship at 9
    ASSERT_EQ(view.notices.size(), 1u);
    EXPECT_EQ(view.notices[0].text, "El barco no entra");
}

// The log must match in full: the notice first, then the captions of the two occupied cells
// written again, and nothing for the empty cells the refused ship would have covered.
TEST_F(Placement, ARefusalRewritesTheSameCaptions) {
    session.SelectSize(2);
    session.PlacePlayerShip(0);
    view.ClearRecords();
    session.SelectSize(3);
    session.PlacePlayerShip(1);
    const std::vector<std::string> expected = {
        "notice:Barco mal ubicado: se toca con otros o están muy cerca", "text:player:0: 2",
        "text:player:1: 2"};
    EXPECT_EQ(view.log, expected);
}

// The two lists run in parallel, and an offer of 0 means no option is left to turn on.
struct OfferCase {
    std::vector<int> placed;   // sizes in the order placed
    std::vector<int> offered;  // the option turned on after each
};

void PrintTo(const OfferCase& c, std::ostream* out) {
    *out << "sizes placed";
    for (int size : c.placed) *out << ' ' << size;
    *out << ", offered";
    for (int size : c.offered) *out << ' ' << size;
}

class NextSizeOffered : public GameFixture, public testing::WithParamInterface<OfferCase> {};

// The cases agree with one rule: offer the first unplaced size in the order 2, 1, 3, 4, 5. After 5
// that is 2, not 1; after 5 and 2 it is 1.
TEST_P(NextSizeOffered, FollowsTheCandidateOrder) {
    const OfferCase& c = GetParam();
    int row = 0;
    for (std::size_t k = 0; k < c.placed.size(); ++k) {
        session.SelectSize(static_cast<std::int16_t>(c.placed[k]));
        // Leaves just the size being placed turned on, so a different option found on afterwards
        // was turned on by the placement.
        view.optionOn.fill(false);
        view.optionOn[static_cast<std::size_t>(c.placed[k])] = true;
        session.PlacePlayerShip(row * 10);
        // Skipping a row keeps the ships on rows 0, 2, 4, 6 and 8, so no placement is refused for
        // touching.
        row += 2;
        EXPECT_FALSE(view.optionEnabled[static_cast<std::size_t>(c.placed[k])]);
        const int on = c.offered[k];
        if (on == 0) {
            EXPECT_EQ(view.optionOn, (std::array<bool, 6>{})) << "after size " << c.placed[k];
            // With nothing left to offer, the selected size stays at the last one placed.
            EXPECT_EQ(state().selectedSize, c.placed[k]);
        } else {
            EXPECT_TRUE(view.optionOn[static_cast<std::size_t>(on)])
                << "after size " << c.placed[k];
            EXPECT_EQ(state().selectedSize, on);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachSizeFirst, NextSizeOffered,
                         testing::Values(OfferCase{{1, 2, 3, 4, 5}, {2, 3, 4, 5, 0}},
                                         OfferCase{{2, 1, 3, 4, 5}, {1, 3, 4, 5, 0}},
                                         OfferCase{{3, 2, 1, 4, 5}, {2, 1, 4, 5, 0}},
                                         OfferCase{{4, 2, 3, 1, 5}, {2, 1, 1, 5, 0}},
                                         OfferCase{{5, 2, 3, 4, 1}, {2, 1, 1, 1, 0}},
                                         OfferCase{{5, 4, 3, 2, 1}, {2, 2, 2, 1, 0}}));

// Looks at the last cell of each ship, column size - 1 of its row: size 4 must show its caption in
// column 3.
TEST_F(Placement, TakingTheOfferedSizesPlacesOneToFive) {
    PlacePlayerFleet();
    for (int size = 1; size <= 5; ++size)
        EXPECT_EQ(view.playerText[PlayerShipRow(size) * 10 + size - 1], " " + std::to_string(size));
    EXPECT_EQ(view.optionOn, (std::array<bool, 6>{}));
    EXPECT_EQ(view.optionEnabled, (std::array<bool, 6>{}));
}

// The player has the turn while the computer's board is still empty; that fleet is not placed by
// the fifth click.
TEST_F(Placement, TheFifthShipGivesThePlayerTheTurnAtOnce) {
    PlacePlayerFleet();
    EXPECT_EQ(state().shipsPlaced, 5);
    EXPECT_EQ(state().turnState, 7);
    EXPECT_EQ(view.status, "Tu turno");
    EXPECT_EQ(state().computerBoard, Board{});
}

// An ordinary refusal would log a notice, so an empty log shows that these clicks are dropped
// without one.
TEST_F(Placement, ClicksAfterTheFifthShipChangeAndShowNothing) {
    PlacePlayerFleet();
    view.ClearRecords();
    const Board before = state().playerBoard;
    session.PlacePlayerShip(99);
    session.PlacePlayerShip(1);
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(state().playerBoard, before);
}
