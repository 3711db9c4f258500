// A behaviour on an object. The scene calls its hooks, catching and logging what they throw.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/core/Timer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class GameObject;
class Transform;

/// The hooks that recur. A component is listed only for those it overrides, so idle ones cost nothing.
enum class Beat : uint8_t { PhysicsStep, Frame, LateFrame, EndOfFrame };
inline constexpr size_t beatCount = 4;

class Component : public Tracked {
public:
    ~Component() override;

    /// Not yet known in the constructor.
    GameObject& Object() const { return *_object; }
    Transform& Pose() const;

    /// Shows or hides the whole object.
    void SetActive(bool active);
    /// Whether the object and all its ancestors are active.
    bool IsActive() const;

    /// Switches this component's recurring hooks alone. Its routines and timers go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Between OnEnable and OnDisable.
    bool IsLive() const { return _live; }

    /// Takes it off its object at the end of the frame.
    void Remove();

    /// Runs the first step inside this call. On an inactive object nothing starts and the handle is empty;
    /// deactivating the object ends its routines.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Timers run in game time, also while the object is inactive, and end with the component; so `action` may capture
    /// `this`.
    Timer After(double seconds, Action action);
    Timer Every(double interval, Action action, double firstDelay = 0);
    void CancelTimers();

    /// Once, when the object is first active. All components that wake together are created, parents first, before
    /// any of them is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first recurring hook and after the call that enabled it has returned.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After every OnFrame, the routines and the animations.
    virtual void OnLateFrame() {}
    /// After drawing.
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// The object or one of its ancestors got another parent. Both of these also reach inactive objects.
    virtual void OnParentChanged() {}
    /// A child came, went, changed place among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend class RoutineState;
    friend class Scene;

    enum class Stage : uint8_t { New, Creating, Created, Started, Destroyed };
    static constexpr int unlisted = -1;

    /// Each brings the component in line with its object's activity, and is safe to repeat from inside a hook.
    void CreateIfDue();
    void UpdateLiveness();
    void StartIfDue();
    void Destroy();
    Timer StartTimer(double delay, Timer timer);

    GameObject* _object = nullptr;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    std::vector<Timer> _timers;
    std::array<int, beatCount> _slots{unlisted, unlisted, unlisted, unlisted}; // places in the scene's lists
    std::array<bool, beatCount> _beats{};
    Stage _stage = Stage::New;
    bool _enabled = true;
    bool _live = false;
};

} // namespace engine
