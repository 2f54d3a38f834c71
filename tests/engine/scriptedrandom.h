#pragma once
// A random source that plays back a list of values, so a test decides every draw.

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "randomsource.h"

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    // With a seed, running dry is expected: the draws go on from that seed.
    explicit ScriptedRandom(std::uint64_t seed) : fallback_(seed), failWhenDry_(false) {}

    void Push(std::initializer_list<double> values) { values_.insert(values_.end(), values); }
    void Push(double value) { values_.push_back(value); }
    // The draws that give a coordinate k (0 to 9) through RoundHalfEven(9 * x).
    static double Coordinate(int k) { return k == 9 ? 0.99 : k / 9.0; }
    // The draws that give an offset -1, 0 or +1 through RoundHalfEven(2 * x) - 1.
    static double Offset(int d) { return d < 0 ? 0.1 : d == 0 ? 0.5 : 0.9; }
    static double Direction(bool horizontal) { return horizontal ? 0.9 : 0.1; }

    void PushCell(int row, int column) { Push({Coordinate(row), Coordinate(column)}); }
    void PushShip(int row, int column, bool horizontal) {
        Push({Coordinate(row), Coordinate(column), Direction(horizontal)});
    }

    double RandomUnit() override {
        ++drawn_;
        if (values_.empty()) {
            // Running dry means the code drew more than the test expected; fail, then keep going.
            if (failWhenDry_ && !reportedEmpty_) ADD_FAILURE() << "scripted random source ran out";
            reportedEmpty_ = true;
            return fallback_.RandomUnit();
        }
        const double value = values_.front();
        values_.pop_front();
        return value;
    }
    std::size_t Left() const { return values_.size(); }
    int Drawn() const { return drawn_; }

private:
    std::deque<double> values_;
    SeededRandomSource fallback_{1};
    bool failWhenDry_ = true;
    bool reportedEmpty_ = false;
    int drawn_ = 0;
};
