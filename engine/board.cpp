/*
 * Shifts each coordinate by one to reach the 12 x 12 storage, so row -1 is index 0 and row 10 is
 * index 11; Clear goes through Set and therefore leaves the ring alone.
 */
#include "board.h"

#include <cassert>

std::uint8_t Board::At(int row, int column) const {
    assert(row >= -1 && row <= 10 && column >= -1 && column <= 10);
    return cells_[static_cast<std::size_t>(row + 1)][static_cast<std::size_t>(column + 1)];
}

void Board::Set(int row, int column, std::uint8_t value) {
    assert(row >= kFirst && row <= kLast && column >= kFirst && column <= kLast);
    cells_[static_cast<std::size_t>(row + 1)][static_cast<std::size_t>(column + 1)] = value;
}

void Board::Clear() {
    for (int row = kFirst; row <= kLast; ++row) {
        for (int column = kFirst; column <= kLast; ++column) {
            Set(row, column, 0);
        }
    }
}
