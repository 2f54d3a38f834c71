#pragma once
// The moves of a scripted game that the main window's tests make on every toolkit, written once
// over whatever hand a harness has (its ClickCell, TickPlacement and TickComputer, its random
// source and its Form1): where the player's fleet goes, the computer's fleet laid in the same
// cells, the battle started, a computer's turn ticked to its end, and where the computer's
// ships and water lie.

#include <array>
#include <vector>

#include "form1.h"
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

template <typename Game>
class Form1Moves {
public:
    static constexpr const std::array<int, 15>& kPlayerShipCells = form1moves::kPlayerShipCells;

    // True when the grid took every click.
    bool PlacePlayerFleet() {
        bool placed = true;
        for (int size = 1; size <= 5; ++size) {
            placed = game().ClickCell(Grid::playerGrid, 20 * (size - 1)) && placed;
        }
        return placed;
    }
    void ScriptComputerFleet() { form1moves::ScriptComputerFleet(game().random()); }
    // The player's fleet placed and, at the next placement tick, the computer's; true when the
    // tick came.
    bool StartBattle() { return PlacePlayerFleet() && game().TickPlacement(); }
    // Ticks the computer's turn to its end; the ticks it took.
    int FinishComputerTurn() {
        int ticks = 0;
        while (ticks < 10 && game().TickComputer()) ++ticks;
        return ticks;
    }
    std::vector<int> ComputerShipCells() {
        return form1moves::ComputerShipCells(game().form().Session());
    }
    int ComputerWaterCell() { return form1moves::ComputerWaterCell(game().form().Session()); }

private:
    Game& game() { return static_cast<Game&>(*this); }
};
