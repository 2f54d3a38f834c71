#pragma once
// The windows are laid out in twips, as their designs were drawn: 15 twips to the pixel
// at 96 dots per inch; Qt's logical pixels take care of denser screens.

#include <QPoint>
#include <QRect>
#include <QSize>

constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QPoint TwipsPoint(int x, int y) { return {TwipsToPixels(x), TwipsToPixels(y)}; }
constexpr QSize TwipsSize(int width, int height) {
    return {TwipsToPixels(width), TwipsToPixels(height)};
}
constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsPoint(left, top), TwipsSize(width, height)};
}
