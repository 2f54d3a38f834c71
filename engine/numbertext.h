#pragma once
// The number conversions the game's texts and random draws share.

#include <cstdint>
#include <string>

// Nearest integer, ties to the even one (0.5 -> 0, 1.5 -> 2, 8.5 -> 8), clamped to 16 bits.
std::int16_t RoundHalfEven(double value);

// Decimal digits with a minus sign for negatives and no leading blank: "37", "-1".
std::string PlainNumberText(long value);

// Decimal digits behind a sign slot: a blank for 0 or more, a minus otherwise (" 3", "-1").
std::string SignSlotText(std::int16_t value);
