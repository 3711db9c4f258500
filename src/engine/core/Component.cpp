/*
 * Moves a component through its stages and calls its hooks. CreateIfDue, UpdateLiveness and
 * StartIfDue each check the stage and activity first and do only what is due. Being live decides
 * whether the scene lists the component for recurring hooks, and Destroy ends its routines and
 * liveness before the last hook.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {

Component::~Component() {
    CancelTimers();
}

Transform& Component::Pose() const {
    return _object->Pose();
}

void Component::SetActive(bool active) {
    _object->SetActive(active);
}

bool Component::IsActive() const {
    return _object && _object->IsActive();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateLiveness();
}

void Component::Remove() {
    Scene::Current().RemoveLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine || !IsActive() || _stage == Stage::Destroyed) return {};
    const auto state = std::make_shared<RoutineState>(std::move(routine), *this);
    // Stored before the first step, so that a step which stops the component's routines finds this
    // one too.
    _routines.push_back(state);
    state->Step();
    return RoutineHandle(state);
}

void Component::StopRoutines() {
    for (const auto& routine : std::exchange(_routines, {}))
        routine->Stop();
}

Timer Component::After(double seconds, Action action) {
    return StartTimer(seconds, Timer(std::move(action), std::nullopt));
}

Timer Component::Every(double interval, Action action, double firstDelay) {
    return StartTimer(firstDelay, Timer(std::move(action), interval));
}

Timer Component::StartTimer(double delay, Timer timer) {
    // Timers that have ended are cleared out here, so the list does not grow with each one
    // started.
    std::erase_if(_timers, [](const Timer& old) { return !old.IsRunning(); });
    _timers.push_back(timer);
    Scene::Current().GetScheduler().StartTimer(delay, timer);
    return timer;
}

void Component::CancelTimers() {
    for (const Timer& timer : std::exchange(_timers, {}))
        timer.Cancel();
}

void Component::CreateIfDue() {
    if (_stage != Stage::New || !IsActive()) return;
    // In this stage the component cannot go live, so SetEnabled called from OnCreate only sets the
    // flag.
    _stage = Stage::Creating;
    Guarded([this] { OnCreate(); });
    _stage = Stage::Created;
}

void Component::UpdateLiveness() {
    const bool live = _enabled && IsActive() && (_stage == Stage::Created || _stage == Stage::Started);
    // The new value is stored before the hook runs, so a nested call that finds no change returns
    // at once.
    if (std::exchange(_live, live) == live) return;

    Scene& scene = Scene::Current();
    if (!live)
        scene.Unlist(*this);
    else if (_stage == Stage::Started)
        scene.List(*this);
    else
        scene.StartLater(*this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::StartIfDue() {
    if (!_live || _stage != Stage::Created) return;
    _stage = Stage::Started;
    Scene::Current().List(*this);
    Guarded([this] { OnStart(); });
}

void Component::Destroy() {
    // With this stage set, UpdateLiveness finds the component no longer live, so OnDisable runs
    // before OnDestroy, and StartRoutine refuses new routines.
    const Stage before = std::exchange(_stage, Stage::Destroyed);
    if (before == Stage::Destroyed) return;
    StopRoutines();
    UpdateLiveness();
    if (before != Stage::New) Guarded([this] { OnDestroy(); });
}

} // namespace engine
