/*
 * Converts numbers to 16-bit integers and to decimal text; std::to_string already supplies the
 * minus sign.
 */
#include "numbertext.h"

#include <cmath>
#include <limits>

std::int16_t RoundHalfEven(double value) {
    const double lowest = std::numeric_limits<std::int16_t>::min();
    const double highest = std::numeric_limits<std::int16_t>::max();
    // NaN would slip through both clamps, as its comparisons are false, and converting it to an
    // integer is undefined.
    if (std::isnan(value)) return 0;
    double rounded = std::floor(value);
    const double fraction = value - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
    if (rounded < lowest) rounded = lowest;
    if (rounded > highest) rounded = highest;
    return static_cast<std::int16_t>(rounded);
}

std::string PlainNumberText(long value) { return std::to_string(value); }

std::string SignSlotText(std::int16_t value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}
