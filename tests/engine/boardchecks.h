#pragma once
// What the tests check of a whole fleet.

#include "board.h"

// Whether any two ships of a board touch, sideways or diagonally.
inline bool ShipsTouch(const Board& board) {
    for (int row = 0; row <= 9; ++row)
        for (int column = 0; column <= 9; ++column) {
            const std::uint8_t here = board.At(row, column);
            if (here == 0) continue;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const std::uint8_t there = board.At(row + dr, column + dc);
                    if (there != 0 && there != here) return true;
                }
        }
    return false;
}

inline int ShipCells(const Board& board) {
    int cells = 0;
    for (int row = 0; row <= 9; ++row)
        for (int column = 0; column <= 9; ++column) cells += board.At(row, column) != 0;
    return cells;
}
