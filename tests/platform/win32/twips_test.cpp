// Pins the conversions that keep the layout's proportions at any DPI: twips to pixels at 96,
// 120 and 144 dots per inch, rounded to the nearest pixel, and font sizes in points to
// character heights.

#include <gtest/gtest.h>

#include "fonts.h"
#include "twips.h"

namespace {

struct TwipsCase {
    int twips;
    int dpi;
    int pixels;
};

class TwipsToPixelsTest : public testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsToPixelsTest, RoundsToTheNearestPixel) {
    const TwipsCase& c = GetParam();
    EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
}

INSTANTIATE_TEST_SUITE_P(
    AtEachDpi, TwipsToPixelsTest,
    testing::Values(
        // 96 DPI: 15 twips a pixel, as the Qt build rounds.
        TwipsCase{375, 96, 25}, TwipsCase{10650, 96, 710}, TwipsCase{9555, 96, 637},
        TwipsCase{5654, 96, 377}, TwipsCase{5663, 96, 378}, TwipsCase{0, 96, 0},
        TwipsCase{7, 96, 0}, TwipsCase{8, 96, 1}, TwipsCase{-23, 96, -2}, TwipsCase{-22, 96, -1},
        // 120 DPI: 12 twips a pixel, halves away from zero.
        TwipsCase{375, 120, 31}, TwipsCase{10650, 120, 888}, TwipsCase{9555, 120, 796},
        TwipsCase{6, 120, 1}, TwipsCase{5, 120, 0}, TwipsCase{-6, 120, -1},
        // 144 DPI: 10 twips a pixel.
        TwipsCase{375, 144, 38}, TwipsCase{10650, 144, 1065}, TwipsCase{9555, 144, 956},
        TwipsCase{3600, 144, 360}, TwipsCase{-3600, 144, -360}));

TEST(TwipsToPixels, KeepsTheGridsPitchAtEveryDpi) {
    // Ten cells 360 twips apart span 3600 twips, two and a half inches, at any density.
    for (const int dpi : {96, 120, 144}) {
        EXPECT_EQ(TwipsToPixels(3600, dpi), dpi * 5 / 2) << dpi;
    }
}

// Edges round their halves towards the top-left, negative places too; pictures keep their
// size on the screen.
TEST(TwipsEdge, RoundsHalvesTowardsTheTopLeft) {
    const TwipsCase cases[] = {
        {735, 144, 73},   {720, 144, 72}, {745, 144, 74}, {755, 144, 75},
        {756, 144, 76},   {735, 120, 61}, {735, 96, 49},  {-735, 144, -74},
        {-720, 144, -72}, {7, 96, 0},     {8, 96, 1},     {0, 144, 0},
    };
    for (const TwipsCase& c : cases) {
        EXPECT_EQ(TwipsEdge(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
    }
    EXPECT_EQ(PicturePixels(239, 96), 239);
    EXPECT_EQ(PicturePixels(239, 144), 358);
    EXPECT_EQ(PicturePixels(637, 144), 955);
    EXPECT_EQ(PicturePixels(32, 144), 48);
    EXPECT_EQ(PicturePixels(32, 120), 40);
}

struct FontCase {
    double points;
    int dpi;
    long height;
};

class FontHeightTest : public testing::TestWithParam<FontCase> {};

TEST_P(FontHeightTest, IsTheCharacterHeightInPixels) {
    const FontCase& c = GetParam();
    EXPECT_EQ(FontHeight(c.points, c.dpi), c.height) << c.points << " pt at " << c.dpi;
}

INSTANTIATE_TEST_SUITE_P(AtEachDpi, FontHeightTest,
                         testing::Values(FontCase{9.75, 96, -13}, FontCase{27.75, 96, -37},
                                         FontCase{8.25, 96, -11}, FontCase{18, 96, -24},
                                         FontCase{9.75, 120, -16}, FontCase{9.75, 144, -20},
                                         FontCase{27.75, 144, -56}));

}  // namespace
