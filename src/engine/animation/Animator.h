// Plays clips on its object, moving between named states as triggers and switches ask.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <optional>
#include <string_view>

namespace engine {

struct AnimatorState {
    std::string name;
    /// One clip, or several that the animator's blend value mixes: 0 is the first and 1 the last.
    std::vector<AnimationClipPtr> clips;
    /// The state that follows once the clip has ended; with none, the last pose stays.
    std::string next;
    float speed = 1;
};

struct AnimatorTransition {
    std::string from; ///< empty for any state
    std::string to;
    /// Taken when this trigger is pending, which consumes it; or, with `whenBool`, when this switch has that value.
    std::string parameter;
    std::optional<bool> whenBool;
    float fadeSeconds = 0.12f;
};

class Animator : public Component {
public:
    /// Replaces a state of the same name. The first state added is where it starts, each time it is enabled.
    void AddState(AnimatorState state);
    void SetStartState(std::string_view name);
    void AddTransition(AnimatorTransition transition);

    /// Stays pending until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetBlend(float blend);
    void Play(std::string_view state, float normalizedTime = 0);

    std::string_view CurrentState() const;
    /// 1 at the clip's end; it keeps growing in a loop.
    float NormalizedTime() const;
    std::vector<AnimationClipPtr> Clips() const;
    /// Null when no state has such a clip.
    AnimationClipPtr FindClip(std::string_view name) const;

    float speed = 1;
    /// Raised with the name of each clip event that playing passes.
    Event<const std::string&> onClipEvent;
};

} // namespace engine
