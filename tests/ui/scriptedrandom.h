#pragma once
// A random source that gives scripted values first and seeded ones after them.

#include <cstdint>
#include <deque>

#include "randomsource.h"

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::uint64_t seed) : rest_(seed) {}

    void Push(double value) { script_.push_back(value); }
    // A value that the game's draws round to the coordinate 0 to 9.
    void PushCoordinate(int coordinate) { Push((coordinate + 0.1) / 9.0); }
    // A computer ship: row, column and direction, placed at its first attempt when clear.
    void PushShip(int row, int column, bool horizontal) {
        PushCoordinate(row);
        PushCoordinate(column);
        Push(horizontal ? 0.9 : 0.1);
    }
    // The target of a computer shot drawn at random: row, then column.
    void PushTarget(int row, int column) {
        PushCoordinate(row);
        PushCoordinate(column);
    }

    double RandomUnit() override {
        if (script_.empty()) return rest_.RandomUnit();
        const double value = script_.front();
        script_.pop_front();
        return value;
    }

private:
    std::deque<double> script_;
    SeededRandomSource rest_;
};
