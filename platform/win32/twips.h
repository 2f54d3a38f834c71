#pragma once
// The windows are laid out in twips, as their designs were drawn: 1440 to the inch, so the
// layout keeps its proportions at whatever DPI the system runs (15 twips to the pixel at 96).

constexpr int kTwipsPerInch = 1440;

// Rounded to the nearest pixel, halves away from zero, as the Qt build rounds at 96 DPI.
constexpr int TwipsToPixels(int twips, int dpi) {
    const long long scaled = static_cast<long long>(twips) * dpi;
    const long long half = kTwipsPerInch / 2;
    return static_cast<int>((scaled >= 0 ? scaled + half : scaled - half) / kTwipsPerInch);
}

// An edge of a place, from its twips: halves go to the top-left, so that places that overlap
// by 15 twips overlap by one pixel at 96, 120 and 144 DPI alike, and places of one size stay
// one size wherever they stand. A place runs from the edge of its left to that of its right.
constexpr int TwipsEdge(int twips, int dpi) {
    // The ceiling of (twips × dpi − 720) / 1440, in integers.
    const long long doubled = 2LL * twips * dpi - kTwipsPerInch;
    const long long step = 2LL * kTwipsPerInch;
    const long long shifted = doubled + step - 1;
    return static_cast<int>(shifted >= 0 ? shifted / step : -((-shifted + step - 1) / step));
}

// A picture's size in pixels at that DPI, from its pixels at 96: its physical size kept.
constexpr int PicturePixels(int pixelsAt96, int dpi) {
    constexpr int kTwipsPerPixelAt96 = kTwipsPerInch / 96;
    return TwipsEdge(pixelsAt96 * kTwipsPerPixelAt96, dpi);
}
