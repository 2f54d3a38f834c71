#pragma once
// A random source that plays back a list of values, so a test decides every draw. Plain C++,
// for the engine's tests and the windows' tests alike.

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "randomsource.h"

class ScriptedRandom final : public RandomSource {
public:
    // Without a seed, running dry means the code drew more than the test expected: RanDry()
    // tells, and the draws go on from a fixed seed so the code under test still ends.
    ScriptedRandom() = default;
    // With a seed, running dry is expected: the draws go on from that seed.
    explicit ScriptedRandom(std::uint64_t seed) : fallback_(seed), dryIsExpected_(true) {}

    void Push(std::initializer_list<double> values) { values_.insert(values_.end(), values); }
    void Push(double value) { values_.push_back(value); }
    // The draws that give a coordinate k (0 to 9) through RoundHalfEven(9 * x).
    static double Coordinate(int k) { return k == 9 ? 0.99 : k / 9.0; }
    // The draws that give an offset -1, 0 or +1 through RoundHalfEven(2 * x) - 1.
    static double Offset(int d) { return d < 0 ? 0.1 : d == 0 ? 0.5 : 0.9; }
    static double Direction(bool horizontal) { return horizontal ? 0.9 : 0.1; }

    // A target drawn at random: row, then column.
    void PushCell(int row, int column) { Push({Coordinate(row), Coordinate(column)}); }
    // A computer ship: row, column and direction, placed at its first attempt when clear.
    void PushShip(int row, int column, bool horizontal) {
        Push({Coordinate(row), Coordinate(column), Direction(horizontal)});
    }

    double RandomUnit() override {
        ++drawn_;
        if (values_.empty()) {
            ranDry_ = ranDry_ || !dryIsExpected_;
            return fallback_.RandomUnit();
        }
        const double value = values_.front();
        values_.pop_front();
        return value;
    }
    std::size_t Left() const { return values_.size(); }
    int Drawn() const { return drawn_; }
    bool RanDry() const { return ranDry_; }

private:
    std::deque<double> values_;
    SeededRandomSource fallback_{1};
    bool dryIsExpected_ = false;
    bool ranDry_ = false;
    int drawn_ = 0;
};
