#include "engine/math/Random.h"

#include <random>

namespace engine {

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

Random Random::Fork(std::string_view salt) const {
    Random forked = Fork(salt.size());
    for (const char letter : salt)
        forked = forked.Fork(uint8_t(letter));
    return forked;
}

// SplitMix64: one word of state, so a generator for each tile or each creature costs nothing to make.
uint64_t Random::Next() {
    uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Random::Int(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return int(min + int64_t(Next() % uint64_t(int64_t(maxExclusive) - min)));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0, 2 * pi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float angle = Range(0, 2 * pi);
    const float height = Range(-1, 1);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

} // namespace engine
