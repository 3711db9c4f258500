/*
 * Runs a state machine over clips and shows the resulting pose through a Rig. Triggers and
 * switches are only recorded when set; once a frame Players calls Advance, which takes at most one
 * transition, moves the clock, shows the pose and then raises the events passed. Time counts in
 * lengths of the clip, so that clips of different lengths mix in step. Once an unlooped clip and
 * its fade are over the animator rests, and Advance does no more than look for a transition.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Used when a state gives way to its `next`; transitions bring their own fade.
constexpr float followOnFadeSeconds = 0.12f;
/// Frame times are floats, so a clip may fall short of its end by this share in the frame that ends it.
constexpr double rounding = 1e-5;

/// The events after `from` and up to `to`, both in lengths of the clip.
std::vector<std::string> EventsPassed(const AnimationClip& clip, double from, double to) {
    std::vector<std::string> passed;
    if (clip.events.empty()) return passed;
    // A looped clip's events recur every turn. From 1.9 to 2.1, turns 1 and 2 are searched, which
    // finds an event at 0.95 of the clip as 1.95 and one at 0.05 as 2.05. `from` may lie just
    // below 0, hence the max.
    const int firstTurn = clip.loop ? std::max(FloorToInt(from), 0) : 0;
    const int lastTurn = clip.loop ? FloorToInt(to) : 0;
    for (int turn = firstTurn; turn <= lastTurn; ++turn) {
        for (const AnimationEvent& event : clip.events) {
            const double at = turn + double(InverseLerp(0, clip.length, event.time));
            // Open at the start and closed at the end, so an event on the border of two frames is
            // raised in just one of them.
            if (at > from && at <= to) passed.push_back(event.name);
        }
    }
    return passed;
}

} // namespace

/// Advances the scene's live animators, once a frame.
class Animator::Players final : public Tracked {
public:
    Players() { Scene::Current().Join(Phase::Animation, Bind(this, &Players::Advance)); }

    void Add(Animator& animator) {
        // An animator switched off and on again between two frames is still listed, and must not
        // be advanced twice.
        if (!std::exchange(animator._listed, true)) _animators.emplace_back(animator);
    }

private:
    void Advance() {
        std::erase_if(_animators, [](const Ref<Animator>& animator) {
            // Clears the mark of an animator that leaves the list, or its next OnEnable would not
            // add it again.
            if (animator) animator->_listed = animator->IsLive();
            return !animator || !animator->_listed;
        });
        // By index, since a clip may wake further animators.
        for (size_t i = 0; i < _animators.size(); ++i)
            if (Animator* animator = _animators[i].Get(); animator && animator->IsLive())
                Guarded([&] { animator->Advance(Time::Delta()); });
    }

    std::vector<Ref<Animator>> _animators;
};

// Clips of 1 and 3 seconds with a share of 0.25 last 1.5 seconds.
float Animator::Mix::Length() const {
    return first ? Lerp(first->length, second->length, share) : 0;
}

void Animator::AddState(AnimatorState state) {
    // The rest of the class dereferences clips unchecked, and relies on nulls being dropped here.
    std::erase(state.clips, nullptr);
    const std::optional<size_t> known = FindState(state.name);
    if (!known) return _states.push_back(std::move(state));

    _states[*known] = std::move(state);
    // Entering anew makes the next Advance attach the new clips to the rig, which may still hold
    // the old ones.
    if (*known == StateIndex()) Enter(_states[*known].name, 0);
}

void Animator::SetStartState(std::string_view name) {
    const std::optional<size_t> state = FindState(name);
    if (!state) return Logger::Warning(fmt::format("{} has no animator state \"{}\"", Object().Path(), name));
    // An animator already playing its start state is pinned to it, so the new start counts only
    // from the next enabling. One that hasn't advanced yet begins in the new start at once.
    if (!_current && !_justEntered) _current = _start;
    _start = *state;
}

void Animator::AddTransition(AnimatorTransition transition) {
    _transitions.push_back(std::move(transition));
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger set twice before it is consumed counts once.
    if (!_triggers.contains(name)) _triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto found = _triggers.find(name); found != _triggers.end()) _triggers.erase(found);
}

void Animator::SetBool(std::string_view name, bool value) {
    const auto found = _switchedOn.find(name);
    if (value && found == _switchedOn.end()) _switchedOn.emplace(name);
    if (!value && found != _switchedOn.end()) _switchedOn.erase(found);
}

bool Animator::GetBool(std::string_view name) const {
    return _switchedOn.contains(name);
}

void Animator::SetBlend(float blend) {
    if (std::exchange(_blend, Clamp01(blend)) != _blend) _atRest = false;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(state, 0);
    // Enter leaves everything as it was when the state is unknown, and this test then keeps the
    // playing state's time too. A negative time becomes 0.
    if (CurrentState() == state) _time = normalizedTime > 0 ? normalizedTime : 0;
}

// The view points into the state's own name, so it must not be kept across AddState.
std::string_view Animator::CurrentState() const {
    return _states.empty() ? std::string_view() : _states[StateIndex()].name;
}

float Animator::NormalizedTime() const {
    return float(_time);
}

std::vector<AnimationClipPtr> Animator::Clips() const {
    std::vector<AnimationClipPtr> clips;
    for (const AnimatorState& state : _states)
        for (const AnimationClipPtr& clip : state.clips)
            if (std::ranges::count(clips, clip) == 0) clips.push_back(clip);
    return clips;
}

AnimationClipPtr Animator::FindClip(std::string_view name) const {
    for (const AnimatorState& state : _states)
        for (const AnimationClipPtr& clip : state.clips)
            if (clip->name == name) return clip;
    return nullptr;
}

void Animator::OnEnable() {
    Scene::Current().Service<Players>().Add(*this);
}

// Rewound here rather than on enabling, so that a state asked for while it is off is the one it wakes in.
void Animator::OnDisable() {
    // Enter sets `_current`, so the reset has to follow it. `_justEntered` stays true, and
    // SetStartState can still change where it wakes.
    if (!_states.empty()) Enter(_states[_start].name, 0);
    _current.reset();
}

std::optional<size_t> Animator::FindState(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &AnimatorState::name);
    return found == _states.end() ? std::nullopt : std::optional(size_t(found - _states.begin()));
}

// Needs at least one state. With three clips and a blend of 0.75 the place is 1.5: the second and
// third clips, half each.
Animator::Mix Animator::CurrentMix() const {
    const std::vector<AnimationClipPtr>& clips = _states[StateIndex()].clips;
    if (clips.empty()) return {};
    const float place = _blend * float(clips.size() - 1);
    const auto first = size_t(place);
    // At a blend of 1, `first` is already the last clip; the min keeps the second within range,
    // and its share is 0.
    return {clips[first].get(), clips[std::min(first + 1, clips.size() - 1)].get(), place - float(first)};
}

void Animator::Enter(std::string_view state, float fadeSeconds) {
    const std::optional<size_t> index = FindState(state);
    if (!index) return Logger::Warning(fmt::format("{} has no animator state \"{}\"", Object().Path(), state));
    _current = index;
    _time = 0;
    _fadeSeconds = fadeSeconds;
    _fadeElapsed = 0;
    _justEntered = true;
    _atRest = false;
}

// The transition added first wins when several are due.
void Animator::TakeTransition() {
    const std::string_view current = CurrentState();
    for (const AnimatorTransition& transition : _transitions) {
        if (!transition.from.empty() && transition.from != current) continue;
        // A switch isn't consumed, so without the test against `current` it would enter the same
        // state again every frame. Erasing a trigger both tests and consumes it, and happens only
        // for transitions that may leave this state.
        const bool due = transition.whenBool
                             ? GetBool(transition.parameter) == *transition.whenBool && transition.to != current
                             : _triggers.erase(transition.parameter) > 0;
        if (due) return Enter(transition.to, transition.fadeSeconds);
    }
    const AnimatorState& state = _states[StateIndex()];
    // A state that Play entered at its end is shown for one frame before it gives way. A looping
    // clip with a `next` leaves after its first turn.
    if (_time >= 1 && !_justEntered && !state.next.empty()) Enter(state.next, followOnFadeSeconds);
}

void Animator::Advance(float seconds) {
    if (_states.empty()) return;
    // Comes before the test for rest, so that a trigger can wake an animator whose clip is over.
    TakeTransition();
    if (_atRest) return;

    const AnimatorState& state = _states[StateIndex()];
    const bool entered = std::exchange(_justEntered, false);
    if (entered) _rig.Attach(Object(), state.clips);

    const Mix mix = CurrentMix();
    const bool loops = mix.Length() > 0 && mix.Leader()->loop;
    // Starting a little early lets an event at time 0 pass the strict test in EventsPassed.
    const double from = entered ? _time - rounding : _time;
    // Half a second at normal speed moves a clip of 2 seconds by 0.25. A state without length is
    // over at once, which also avoids dividing by 0.
    _time = mix.Length() > 0 ? _time + Clamp(seconds * speed * state.speed, 0, 1000) / mix.Length() : 1;
    if (!loops && _time >= 1 - rounding) _time = 1;
    _fadeElapsed += seconds;
    // Resting before the fade is over would freeze the object between two poses.
    _atRest = !loops && _time == 1 && _fadeElapsed >= _fadeSeconds;

    // Last, and from a copy: hooks and listeners may do anything to this animator.
    const auto events = mix.Leader() ? EventsPassed(*mix.Leader(), from, _time) : std::vector<std::string>();
    ShowPose(mix);
    for (const std::string& name : events)
        onClipEvent.Invoke(name);
}

void Animator::ShowPose(const Mix& mix) {
    _rig.BeginPose();
    if (mix.first) {
        // A loop at 2.25 shows its phase 0.25. An unlooped clip keeps its time, since taking the
        // fraction at 1 would jump back to the first pose.
        const auto phase = float(mix.Leader()->loop ? _time - std::floor(_time) : _time);
        _rig.MixIn(*mix.first, phase * mix.first->length, 1);
        if (mix.share > 0) _rig.MixIn(*mix.second, phase * mix.second->length, mix.share);
    }
    // Without a fade the test is false from the start, so nothing is divided by 0.
    _rig.ShowPose(_fadeElapsed < _fadeSeconds ? _fadeElapsed / _fadeSeconds : 1);
}

} // namespace engine
