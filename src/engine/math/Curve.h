// A function given by keyframes: Curve({{0, 0}, {0.2f, 1}, {1, 0}}). Beyond its ends it stays level.
#pragma once

#include <vector>

namespace engine {

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    /// Zero everywhere.
    Curve() = default;
    /// Straight from key to key, in whatever order they are given.
    explicit Curve(std::vector<Key> keys);
    /// Without corners, level at its ends, and never beyond the two keys around a time.
    static Curve Smooth(std::vector<Key> keys);
    static Curve Constant(float value) { return Curve(std::vector{Key{0, value}}); }

    float Evaluate(float time) const;
    float Highest() const;
    /// The time of the last key.
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Key> _keys;
    std::vector<float> _slopes; // at each key; empty for straight lines
};

} // namespace engine
