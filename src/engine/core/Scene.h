// Owns every object and runs the frames. There is one at a time.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

#include <array>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Scheduler;

/// Where the engine's systems join a frame:
///
///     Devices, Replies, Input
///     for each physics step that is due: OnPhysicsStep, Physics, routines waiting for it
///     OnFrame, timers, routines
///     Animation, OnLateFrame, destruction
///     Effects, Layout, Draw
///     OnEndOfFrame, routines waiting for it, destruction
///
/// Started hooks run ahead of each of the recurring ones.
enum class Phase { Devices, Replies, Input, Physics, Animation, Effects, Layout, Draw };

class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    /// Destroys the objects, with their hooks, and then the services.
    ~Scene();

    /// Throws when there is none.
    static Scene& Current();
    static bool Exists();

    /// One frame, covering the time that the clock has moved since the last one.
    void Tick();

    /// The scene's one T, made on first use. Engine systems live here, and join phases from their constructors.
    template <std::derived_from<Tracked> T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        auto made = std::make_unique<T>();
        T& service = *made;
        _services.emplace_back(typeid(T), std::move(made));
        return service;
    }

    template <std::derived_from<Tracked> T>
    T* FindService() const {
        for (const auto& [type, service] : _services)
            if (type == typeid(T)) return static_cast<T*>(service.get());
        return nullptr;
    }

    void Join(Phase phase, Action step) { _systems.at(size_t(phase)).push_back(std::move(step)); }
    Scheduler& GetScheduler() { return *_scheduler; }
    /// The game seconds since the last physics step.
    double PhysicsLag() const { return _physicsBacklog; }

    std::vector<GameObject*> Roots() const;
    /// The first object of that name, depth first.
    GameObject* Find(std::string_view name, Search search = Search::Active) const;
    int ObjectCount() const;

    /// Each tells the components of the active objects, when it is a change.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Asks the program's loop to end after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Called by that loop once it has ended.
    void NotifyQuit();

    /// The process may not run again: raised after the pause hooks and after the quit hooks.
    Event<> onSuspend;

private:
    friend class Component;
    friend class GameObject;

    /// The started, live components that override one recurring hook. One that leaves makes a gap until the next run.
    struct BeatList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    void List(Component& component);
    void Unlist(Component& component);
    void StartLater(Component& component) { _starting.emplace_back(component); }
    void DestroyLater(GameObject& object) { _doomedObjects.emplace_back(object); }
    void RemoveLater(Component& component) { _doomedComponents.emplace_back(component); }

    void AdvanceTime();
    void RunPhysicsSteps();
    void Run(Phase phase);
    void Run(Beat beat, void (Component::*hook)());
    void CloseGaps(Beat beat);
    void StartComponents();
    void DestroyDoomed();
    void Broadcast(const Callback<void(Component&)>& hook) const;

    std::unique_ptr<Scheduler> _scheduler;
    std::vector<std::pair<std::type_index, std::unique_ptr<Tracked>>> _services;
    std::array<std::vector<Action>, size_t(Phase::Draw) + 1> _systems;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::array<BeatList, beatCount> _beats;
    std::vector<Ref<Component>> _starting, _doomedComponents;
    std::vector<Ref<GameObject>> _doomedObjects;
    double _lastTick = 0;
    double _physicsBacklog = 0; // game seconds not yet simulated
    bool _focused = true;
    bool _paused = false;
    bool _quitRequested = false;
};

} // namespace engine
