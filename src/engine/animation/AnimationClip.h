// Keyframed changes to an object and its descendants.
#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class Channel {
    Position,
    Rotation, ///< a quaternion as (x, y, z, w)
    Euler,
    Scale,
    Active,           ///< x above 0.5
    Color,            ///< of the object's Graphic, or else of its mesh's own material
    Alpha,            ///< x; of the object's GroupAlpha, or else of its Graphic
    AnchoredPosition, ///< x and y
};

enum class Interpolation { Step, Linear, Smooth };

/// From one value of a channel to another; rotations take the shorter arc.
Vec4 Interpolate(Channel channel, Vec4 from, Vec4 to, float t);

struct AnimationTrack {
    struct Key {
        float time;
        Vec4 value;
    };

    std::string target; ///< the name of a descendant; empty for the animator's own object
    Channel channel = Channel::Position;
    std::vector<Key> keys; ///< in ascending time
    Interpolation interpolation = Interpolation::Linear;

    /// Holds the first value before the first key and the last after the last; zero when there are no keys.
    Vec4 Sample(float time) const;
};

struct AnimationEvent {
    float time;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace engine
