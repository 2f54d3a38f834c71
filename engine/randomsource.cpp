#include "randomsource.h"

SeededRandomSource::SeededRandomSource(std::uint64_t seed) : generator_(seed) {}

double SeededRandomSource::RandomUnit() {
    // uniform_real_distribution may return its upper bound through rounding; keep [0, 1).
    double value = unit_(generator_);
    return value < 1.0 ? value : 0.0;
}
