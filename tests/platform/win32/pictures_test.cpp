// Pins the pictures as the windows draw them at every DPI, stretched or not: an opaque one
// covers its whole size, and one with transparent parts (the about window's emblem, whose
// corners are clear) lets what lies under them show there and covers the rest.

#include <gtest/gtest.h>

#include "pictures.h"
#include "twips.h"

namespace {

constexpr COLORREF kUnder = RGB(255, 0, 255);

// The picture drawn over a ground of kUnder; the colours at the corners and the centre.
struct Drawn {
    COLORREF corner[4];
    COLORREF centre;
    SIZE size;
};

Drawn DrawOverGround(const Picture& picture) {
    const SIZE size = picture.Size();
    const HDC screen = ::GetDC(nullptr);
    const HDC dc = ::CreateCompatibleDC(screen);
    const HBITMAP target = ::CreateCompatibleBitmap(screen, size.cx, size.cy);
    ::ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = ::SelectObject(dc, target);
    const HBRUSH ground = ::CreateSolidBrush(kUnder);
    const RECT all{0, 0, size.cx, size.cy};
    ::FillRect(dc, &all, ground);
    ::DeleteObject(ground);
    picture.Draw(dc, 0, 0);
    const int right = size.cx - 1;
    const int bottom = size.cy - 1;
    Drawn drawn{{::GetPixel(dc, 0, 0), ::GetPixel(dc, right, 0), ::GetPixel(dc, 0, bottom),
                 ::GetPixel(dc, right, bottom)},
                ::GetPixel(dc, size.cx / 2, size.cy / 2),
                size};
    ::SelectObject(dc, previous);
    ::DeleteObject(target);
    ::DeleteDC(dc);
    return drawn;
}

class PicturesTest : public testing::TestWithParam<int> {
protected:
    PictureCodecs codecs;
};

TEST_P(PicturesTest, AnOpaquePictureCoversItsWholeSize) {
    for (const char* name : {"title.gif", "strip.jpg", "logo.png"}) {
        const auto picture = Picture::Load(name, codecs, GetParam());
        ASSERT_NE(picture, nullptr) << name;
        const Drawn drawn = DrawOverGround(*picture);
        for (const COLORREF corner : drawn.corner) EXPECT_NE(corner, kUnder) << name;
        EXPECT_NE(drawn.centre, kUnder) << name;
    }
}

TEST_P(PicturesTest, APictureWithClearPartsLetsTheGroundShowThere) {
    const auto picture = Picture::Load("aboutpic.png", codecs, GetParam());
    ASSERT_NE(picture, nullptr);
    const Drawn drawn = DrawOverGround(*picture);
    for (const COLORREF corner : drawn.corner) EXPECT_EQ(corner, kUnder);
    EXPECT_NE(drawn.centre, kUnder);
}

TEST_P(PicturesTest, APictureKeepsItsSizeOnTheScreenOrTakesTheSizeAsked) {
    const auto own = Picture::Load("logo.png", codecs, GetParam());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Size().cx, PicturePixels(121, GetParam()));
    EXPECT_EQ(own->Size().cy, PicturePixels(159, GetParam()));
    const auto asked = Picture::Load("logo.png", codecs, GetParam(), SIZE{200, 90});
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->Size().cx, 200);
    EXPECT_EQ(asked->Size().cy, 90);
    const Drawn drawn = DrawOverGround(*asked);
    for (const COLORREF corner : drawn.corner) EXPECT_NE(corner, kUnder);
}

INSTANTIATE_TEST_SUITE_P(Dpi, PicturesTest, testing::Values(96, 120, 144));

}  // namespace
