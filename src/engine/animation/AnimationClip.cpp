/*
 * Turns a track's keys and a time into one value: Sample finds the keys on either side, and
 * Interpolate blends them, by slerp for rotations and linearly for other channels.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

Vec4 Interpolate(Channel channel, Vec4 from, Vec4 to, float t) {
    if (channel != Channel::Rotation) return Lerp(from, to, t);
    // Quat takes w first, while the channel's Vec4 keeps it last.
    const Quat turn = Slerp(Quat(from.w, from.x, from.y, from.z), Quat(to.w, to.x, to.y, to.z), t);
    return {turn.x, turn.y, turn.z, turn.w};
}

Vec4 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return Vec4(0);
    // The first key later than `time`. Of several keys at one time the last counts, and the two
    // keys blended below always differ in time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || interpolation == Interpolation::Step || channel == Channel::Active) return last.value;

    // With keys at 1 and 3 seconds, a time of 2.5 gives 0.75.
    const float t = InverseLerp(last.time, next->time, time);
    return Interpolate(channel, last.value, next->value, interpolation == Interpolation::Smooth ? SmoothStep(t) : t);
}

} // namespace engine
