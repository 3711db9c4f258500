// Random numbers that follow from a key alone, so that a place looks the same on every visit and every machine.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace maps {

class Dice {
public:
    constexpr Dice(std::initializer_list<uint64_t> keys) {
        for (const uint64_t key : keys)
            _state = Next() ^ key;
    }

    /// SplitMix64.
    constexpr uint64_t Next() {
        uint64_t z = _state += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    constexpr double Between(double min, double max) { return min + (max - min) * double(Next() >> 11) * 0x1p-53; }
    constexpr bool Chance(double probability) { return Between(0, 1) < probability; }
    constexpr int Below(int count) { return int(Next() % uint64_t(count)); }
    constexpr const auto& Pick(const auto& choices) { return choices[Next() % std::size(choices)]; }

private:
    uint64_t _state = 0;
};

} // namespace maps
