// The properties that an animator's clips move, with the values they rest at while no clip does.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

#include <span>
#include <vector>

namespace engine {

class GameObject;

class Rig {
public:
    /// Takes up the clips of a new state, finding their targets below `root`. What only the last state moved goes back
    /// to rest, and is then left to the game.
    void Attach(GameObject& root, std::span<const AnimationClipPtr> clips);

    /// A pose is made by starting at rest and mixing in one or two of the attached clips.
    void BeginPose();
    void MixIn(const AnimationClip& clip, float time, float weight);
    /// Writes it to the objects. `fade` runs from 0, the pose that they had at Attach, to 1.
    void ShowPose(float fade);

private:
    struct Property {
        Ref<GameObject> object;
        Channel channel;
        Vec4 rest;
        Vec4 fadeFrom{0};
        Vec4 value{0};
        bool tracked = false;
    };
    struct AttachedClip {
        AnimationClipPtr clip;
        std::vector<int> properties; ///< of each track; -1 for one whose target is missing
    };

    int PropertyOf(GameObject& root, const AnimationTrack& track);

    std::vector<Property> _properties;
    std::vector<AttachedClip> _clips;
};

} // namespace engine
