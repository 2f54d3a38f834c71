#pragma once
// One fleet: 12 x 12 cells, rows and columns -1 to 10. Only 0 to 9 are played; the outer
// ring stays water so the clearance tests can look one cell past the edge without a special case.

#include <array>
#include <cstdint>

class Board {
public:
    static constexpr int kFirst = 0;
    static constexpr int kLast = 9;

    // row and column may be -1 to 10.
    std::uint8_t At(int row, int column) const;
    // row and column must be 0 to 9; the outer ring is never written.
    void Set(int row, int column, std::uint8_t value);
    // Sets rows 0 to 9 x columns 0 to 9 to water.
    void Clear();

    bool operator==(const Board&) const = default;

private:
    std::array<std::array<std::uint8_t, 12>, 12> cells_{};
};
