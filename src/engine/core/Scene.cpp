/*
 * Drives the game frame by frame. Tick moves the clock, lets the scheduler admit what waits, then
 * runs system phases, physics steps, component hooks and routines in a fixed order. Components
 * with a recurring hook sit in one list per beat and remember their index there; leaving only
 * blanks the slot, and the gaps are closed before that beat's next run. Starting and deferred
 * destruction are queued and carried out at set points of the frame.
 */
#include "engine/core/Scene.h"

#include "engine/core/Logger.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {

Scene* currentScene = nullptr;

int CountTree(const GameObject& object) {
    int count = 1;
    for (const GameObject& child : object.Children())
        count += CountTree(child);
    return count;
}

} // namespace

Scene::Scene() : _scheduler(std::make_unique<Scheduler>()), _lastTick(Time::Real()) {
    if (currentScene) throw std::logic_error("there is a scene already");
    currentScene = this;
    Time::_game = Time::_delta = 0;
    Time::_frameCount = 0;
    onSuspend.AddListener(Settings::Save);
}

Scene::~Scene() {
    // Newest first, so that what the first scene holds is there to the end.
    while (!_roots.empty())
        _roots.back()->DestroyNow();
    while (!_services.empty()) {
        // Taken off the list before it is destroyed, so that a lookup from its destructor does not
        // find it.
        const std::unique_ptr<Tracked> last = std::move(_services.back().second);
        _services.pop_back();
    }
    // Cleared only now, since hooks and services that are being destroyed may still call Current.
    currentScene = nullptr;
}

Scene& Scene::Current() {
    if (!currentScene) throw std::logic_error("there is no scene");
    return *currentScene;
}

bool Scene::Exists() {
    return currentScene != nullptr;
}

void Scene::Tick() {
    AdvanceTime();
    _scheduler->BeginFrame();
    StartComponents();

    Run(Phase::Devices);
    Run(Phase::Replies);
    Run(Phase::Input);
    RunPhysicsSteps();

    Run(Beat::Frame, &Component::OnFrame);
    _scheduler->RunFrame();
    Run(Phase::Animation);
    Run(Beat::LateFrame, &Component::OnLateFrame);
    StartComponents(); // nothing is drawn before it has started
    // What was doomed up to here is gone before Effects, Layout and Draw; the call at the end of
    // the frame takes what was doomed since.
    DestroyDoomed();

    Run(Phase::Effects);
    Run(Phase::Layout);
    Run(Phase::Draw);
    Run(Beat::EndOfFrame, &Component::OnEndOfFrame);
    _scheduler->RunEndOfFrame();
    DestroyDoomed();
}

void Scene::AdvanceTime() {
    const double now = Time::Real();
    // A stall of 2 s counts as 1/3 s, and a clock that went back counts as 0. The last tick moves
    // to now either way, so the time cut off is dropped, not made up later.
    const double delta = std::clamp(now - std::exchange(_lastTick, now), 0.0, Time::longestFrame);
    Time::_game += delta;
    Time::_delta = float(delta);
    ++Time::_frameCount;
    _physicsBacklog += delta;
}

void Scene::RunPhysicsSteps() {
    // A backlog of 0.05 s gives two steps of 0.02 s and leaves about 0.01 s for a later frame.
    while (_physicsBacklog >= Time::physicsStep) {
        _physicsBacklog -= Time::physicsStep;
        Run(Beat::PhysicsStep, &Component::OnPhysicsStep);
        Run(Phase::Physics);
        _scheduler->RunPhysicsStep();
    }
}

void Scene::Run(Phase phase) {
    // By index, since a step may bring another system to life.
    const std::vector<Action>& steps = _systems.at(size_t(phase));
    for (size_t i = 0; i < steps.size(); ++i)
        Guarded(steps[i]);
}

void Scene::Run(Beat beat, void (Component::*hook)()) {
    StartComponents();
    CloseGaps(beat);
    // Those enabled along the way have their turn next time.
    const std::vector<Component*>& components = _beats[size_t(beat)].components;
    for (size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i]) Guarded([&] { (component->*hook)(); });
}

void Scene::CloseGaps(Beat beat) {
    BeatList& list = _beats[size_t(beat)];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.components, nullptr);
    // With A, a gap and C in the list, C moves from slot 2 to slot 1 and has to be told, or Unlist
    // would blank the wrong entry.
    for (int slot = 0; Component * component : list.components)
        component->_slots[size_t(beat)] = slot++;
}

void Scene::List(Component& component) {
    for (size_t beat = 0; beat < beatCount; ++beat) {
        if (!component._beats[beat]) continue;
        component._slots[beat] = int(_beats[beat].components.size());
        _beats[beat].components.push_back(&component);
    }
}

void Scene::Unlist(Component& component) {
    for (size_t beat = 0; beat < beatCount; ++beat) {
        const int slot = std::exchange(component._slots[beat], Component::unlisted);
        if (slot == Component::unlisted) continue;
        // Blanked, not erased: Run may be looping over this list, and erasing would shift the
        // slots of those behind.
        _beats[beat].components[size_t(slot)] = nullptr;
        _beats[beat].hasGaps = true;
    }
}

void Scene::StartComponents() {
    // The size is read anew each round, so components queued by one that starts get their turn in
    // this pass too.
    for (size_t i = 0; i < _starting.size(); ++i)
        if (Component* component = _starting[i].Get()) component->StartIfDue();
    _starting.clear();
}

void Scene::DestroyDoomed() {
    // Destroying can doom more, which lands in the emptied lists, so this goes on until both stay
    // empty.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {}))
            if (component) component->Object().RemoveNow(*component);
        for (const Ref<GameObject>& object : std::exchange(_doomedObjects, {}))
            if (object) object->DestroyNow();
    }
}

// The list is a snapshot: roots added later are missing from it, and its pointers do not keep the
// objects alive.
std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

GameObject* Scene::Find(std::string_view name, Search search) const {
    for (const auto& root : _roots) {
        // A root that does not match the search is skipped with its whole tree.
        if (!root->Matches(search)) continue;
        if (root->Name() == name) return root.get();
        if (GameObject* found = root->Find(name, search)) return found;
    }
    return nullptr;
}

int Scene::ObjectCount() const {
    int count = 0;
    for (const auto& root : _roots)
        count += CountTree(*root);
    return count;
}

void Scene::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        Broadcast([&](Component& component) { component.OnFocus(focused); });
}

void Scene::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    Broadcast([&](Component& component) { component.OnPause(paused); });
    if (paused) Guarded([this] { onSuspend.Invoke(); });
}

void Scene::NotifyQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
    Guarded([this] { onSuspend.Invoke(); });
}

void Scene::Broadcast(const Callback<void(Component&)>& hook) const {
    for (GameObject* root : Roots())
        for (Component* component : root->FindAllInChildren<Component>())
            if (component->IsActive()) Guarded([&] { hook(*component); });
}

} // namespace engine
