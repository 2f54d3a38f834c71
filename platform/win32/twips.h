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
