// Plays clips on its object, moving between named states as triggers and switches ask.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Rig.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <optional>
#include <set>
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

    void OnEnable() override;
    void OnDisable() override;

    /// Clips never run backwards.
    float speed = 1;
    /// Raised with the name of each clip event that playing passes.
    Event<const std::string&> onClipEvent;

private:
    class Players;
    using Names = std::set<std::string, std::less<>>;

    /// The two clips that the blend value lies between, and the share of the second.
    struct Mix {
        const AnimationClip *first = nullptr, *second = nullptr;
        float share = 0;

        float Length() const;
        /// The one whose events and looping count; null for a state without clips.
        const AnimationClip* Leader() const { return share > 0.5f ? second : first; }
    };

    std::optional<size_t> FindState(std::string_view name) const;
    size_t StateIndex() const { return _current.value_or(_start); }
    Mix CurrentMix() const;
    void Enter(std::string_view state, float fadeSeconds);
    void TakeTransition();
    void Advance(float seconds);
    void ShowPose(const Mix& mix);

    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    Names _triggers, _switchedOn;
    Rig _rig;
    size_t _start = 0;
    std::optional<size_t> _current; // none until it has left its start
    double _time = 0;               // in lengths of the clip
    float _blend = 0;
    float _fadeSeconds = 0, _fadeElapsed = 0;
    bool _justEntered = true;
    bool _atRest = false; // the last pose is shown, and there is nothing more to do
    bool _listed = false;
};

} // namespace engine
