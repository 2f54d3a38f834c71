#pragma once
// The game's one source of chance, injected so tests and the self-play can script or seed it.

#include <cstdint>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double RandomUnit() = 0;
};

class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed);
    double RandomUnit() override;

private:
    std::mt19937_64 generator_;
    std::uniform_real_distribution<double> unit_{0.0, 1.0};
};
