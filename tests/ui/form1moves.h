#pragma once
// The moves of a scripted game that the main window's tests share on every toolkit: where the
// player's fleet goes, the computer's fleet laid in the same cells, and where the computer's
// ships and water lie.

#include <array>
#include <vector>

#include "gamesession.h"
#include "scriptedrandom.h"

namespace form1moves {

// The player's ships of sizes 1 to 5, taken as offered and lying horizontally, start at rows
// 0, 2, 4, 6 and 8 of column 0.
inline constexpr std::array<int, 15> kPlayerShipCells = {0,  20, 21, 40, 41, 42, 60, 61,
                                                         62, 63, 80, 81, 82, 83, 84};

// The computer's fleet laid by the script like the player's, in the same cells; largest
// first, as the computer places them.
inline void ScriptComputerFleet(ScriptedRandom& random) {
    for (int size = 5; size >= 1; --size) random.PushShip(2 * (size - 1), 0, true);
}

inline std::vector<int> ComputerShipCells(const GameSession& session) {
    std::vector<int> cells;
    for (int i = 0; i < 100; ++i) {
        if (session.ComputerCell(i / 10, i % 10) != 0) cells.push_back(i);
    }
    return cells;
}

inline int ComputerWaterCell(const GameSession& session) {
    for (int i = 0; i < 100; ++i) {
        if (session.ComputerCell(i / 10, i % 10) == 0) return i;
    }
    return -1;
}

}  // namespace form1moves
