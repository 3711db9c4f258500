/*
 * Keeps a record for each object property that the clips move, blends a pose in those records and
 * then writes it to the objects. Attach ties a state's clips to the records and notes the values
 * to fade from. For each frame BeginPose then returns the records to rest, MixIn lays clips over
 * them, and ShowPose writes the result. A property that the new clips don't track fades back to
 * its rest value and is then let go.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Channels.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Angles are mixed as rotations, or a fade from 350 degrees to 0 would go the long way round.
Channel MixedAs(Channel channel) {
    return channel == Channel::Euler ? Channel::Rotation : channel;
}

// Brings Euler keys into the quaternion form that MixedAs promises for their property.
Vec4 SampleForMixing(const AnimationTrack& track, float time) {
    const Vec4 value = track.Sample(time);
    if (track.channel != Channel::Euler) return value;
    const Quat turn = FromEuler(Vec3(value));
    return {turn.x, turn.y, turn.z, turn.w};
}

} // namespace

void Rig::Attach(GameObject& root, std::span<const AnimationClipPtr> clips) {
    // Has to come before any index is taken, since the attached clips refer to properties by
    // index.
    std::erase_if(_properties, [](const Property& property) { return !property.object; });
    for (Property& property : _properties)
        property.tracked = false;

    _clips.clear();
    for (const AnimationClipPtr& clip : clips) {
        AttachedClip& attached = _clips.emplace_back(clip);
        for (const AnimationTrack& track : clip->tracks)
            attached.properties.push_back(PropertyOf(root, track));
    }
    // Reads what the objects show now, so a fade that is cut short by another goes on from where
    // it stood.
    for (Property& property : _properties)
        property.fadeFrom = ReadChannel(*property.object, property.channel);
}

// Gives -1 for a missing target or a track without keys, which keeps the indexes in line with the
// clip's tracks. Euler and Rotation tracks of one object share a property.
int Rig::PropertyOf(GameObject& root, const AnimationTrack& track) {
    GameObject* object = track.target.empty() ? &root : root.Find(track.target, Search::IncludeInactive);
    if (!object || track.keys.empty()) return -1;

    const Channel channel = MixedAs(track.channel);
    auto found = std::ranges::find_if(
        _properties, [&](const Property& known) { return known.object == object && known.channel == channel; });
    // The rest value is read only when a property is first met, so a known one doesn't take a
    // half-played pose for its rest. New ones go at the end, which leaves earlier indexes valid.
    if (found == _properties.end()) found = _properties.insert(found, {object, channel, ReadChannel(*object, channel)});
    found->tracked = true;
    return int(found - _properties.begin());
}

void Rig::BeginPose() {
    for (Property& property : _properties)
        property.value = property.rest;
}

void Rig::MixIn(const AnimationClip& clip, float time, float weight) {
    // Compares addresses, so only the very clips given to the last Attach are found.
    const auto attached = std::ranges::find(_clips, &clip, [](const AttachedClip& each) { return each.clip.get(); });
    if (attached == _clips.end()) return;

    // Where a clip has no track, it stands for the rest pose.
    const bool partly = weight < 1;
    // A rest scale of 1 that an earlier clip has brought to 3 becomes 2.5 under a weight of 0.25.
    // At full weight this is skipped, and untracked properties keep the value they have.
    if (partly)
        for (int i = 0; Property & property : _properties)
            if (std::ranges::count(attached->properties, i++) == 0)
                property.value = Interpolate(property.channel, property.value, property.rest, weight);

    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        if (attached->properties[i] < 0) continue;
        Property& property = _properties[size_t(attached->properties[i])];
        const Vec4 sample = SampleForMixing(clip.tracks[i], time);
        property.value = partly ? Interpolate(property.channel, property.value, sample, weight) : sample;
    }
}

void Rig::ShowPose(float fade) {
    for (Property& property : _properties) {
        GameObject* object = property.object.Get();
        if (!object) continue;
        // On and off have nothing between them, so the new state applies from the first frame of a
        // fade.
        const bool fading = fade < 1 && property.channel != Channel::Active;
        WriteChannel(*object, property.channel,
                     fading ? Interpolate(property.channel, property.fadeFrom, property.value, fade) : property.value);
        // The rest value has just been written in full. Only the reference is cleared, since
        // erasing the record would shift the indexes; the next Attach removes it.
        if (fade >= 1 && !property.tracked) property.object = nullptr;
    }
}

} // namespace engine
