// The number conversions: half-even rounding of every draw and the two number texts.

#include <gtest/gtest.h>

#include "numbertext.h"

TEST(RoundHalfEven, RoundsToNearestWithTiesToEven) {
    // Ties separate this rule from others: 2.5 gives 2 where rounding halves up gives 3, and -0.7
    // gives -1 where truncation gives 0.
    const std::pair<double, int> cases[] = {
        {0.0, 0},    {0.4999, 0}, {0.5, 0},  {0.5001, 1}, {1.5, 2},   {2.5, 2}, {8.5, 8},
        {8.5001, 9}, {8.9999, 9}, {-0.5, 0}, {-1.5, -2},  {-0.7, -1}, {3.2, 3},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
    }
}

TEST(RoundHalfEven, ClampsToSixteenBits) {
    // Out-of-range values stop at the nearest 16-bit limit and do not wrap.
    EXPECT_EQ(RoundHalfEven(1e9), 32767);
    EXPECT_EQ(RoundHalfEven(-1e9), -32768);
}

TEST(NumberText, PlainAndSignSlot) {
    EXPECT_EQ(PlainNumberText(37), "37");
    EXPECT_EQ(PlainNumberText(0), "0");
    EXPECT_EQ(PlainNumberText(-4), "-4");
    // Zero and positive numbers get a leading space where a negative one has its minus, so 23
    // becomes " 23".
    const std::pair<std::int16_t, const char*> slots[] = {
        {3, " 3"}, {23, " 23"}, {0, " 0"}, {-1, "-1"}, {100, " 100"}, {-32768, "-32768"}};
    for (const auto& [value, text] : slots) EXPECT_EQ(SignSlotText(value), text);
}
