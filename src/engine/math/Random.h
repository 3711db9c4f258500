// Random numbers that follow from a seed, the same on every machine. Not for secrets.
#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <ranges>
#include <stdexcept>
#include <string_view>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    /// The game's own, for the main thread: seeded by chance, until another is assigned to it.
    static Random& Shared();

    /// Another sequence, which depends only on this one's state and on `salt`.
    Random Fork(uint64_t salt) const { return Random(Random(Random(_state).Next() ^ salt).Next()); }
    Random Fork(std::string_view salt) const;

    uint64_t Next();
    /// In [0, 1).
    float Value() { return float(Next() >> 40) * 0x1p-24f; }
    bool Chance(float probability) { return Value() < probability; }
    /// The upper bound is left out; an empty range gives `min`.
    int Int(int min, int maxExclusive);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

    /// Throws for an empty list.
    template <std::ranges::random_access_range List>
    std::ranges::range_value_t<List> Pick(const List& list) {
        if (std::ranges::empty(list)) throw std::out_of_range("there is nothing to pick from");
        return std::ranges::begin(list)[Int(0, int(std::ranges::size(list)))];
    }

    template <std::ranges::random_access_range List>
    void Shuffle(List& list) {
        for (int last = int(std::ranges::size(list)) - 1; last > 0; --last)
            std::ranges::iter_swap(list.begin() + last, list.begin() + Int(0, last + 1));
    }

private:
    uint64_t _state;
};

} // namespace engine
