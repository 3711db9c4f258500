/*
 * Times frames of a scene holding a hundred physics bodies, either bobbing in place or with one of
 * them moved about. A manual clock advances each frame by a sixtieth of a second, so the motion
 * depends on the number of frames and not on the speed of the machine.
 */
#include "benchmarks/support/Target.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

/// A hundred tap areas and a hundred bodies that bob in place; with the argument 1, one of them is carried about.
void MapPhysics(benchmark::State& state) {
    const auto clock = std::make_shared<ManualClock>();
    Clock::Install(clock);
    {
        // The inner block ends the scene before the manual clock is taken away.
        Scene scene;
        std::vector<GameObject*> bellies;
        for (int i = 0; i < 100; ++i) {
            GameObject& object = GameObject::Create("Creature");
            // A grid of ten by ten, 3 apart: body 57 stands at x 21, z 15.
            object.Pose().SetPosition({i % 10 * 3, 0, i / 10 * 3});
            auto& body = object.Add<RigidBody>();
            body.useGravity = false;
            body.drag = 100;
            body.frozenAxes.y = body.frozenRotation = true;
            object.AddChild("TapArea").Add<BoxCollider>().rayOnly = true;
            bellies.push_back(&object.AddChild("Belly").Add<SphereCollider>().Object());
        }

        const bool carried = state.range(0) == 1;
        const bench::Stopwatch stopwatch;
        for (auto _ : state) {
            const auto wave = float(std::sin(Time::Game()));
            for (GameObject* belly : bellies)
                belly->Pose().SetLocalPosition({0, wave / 10, 0});
            // Carries the first body between x -3 and 3, while the others keep their places in the
            // grid.
            if (carried) bellies[0]->Parent()->Pose().SetPosition({wave * 3, 0, 0.5f});
            clock->Advance(1.0 / 60);
            scene.Tick();
        }
        bench::AtMost(carried ? "a frame of 100 map bodies, some sliding" : "a frame of 100 map bodies at rest",
                      stopwatch.MillisecondsEach(state), carried ? 0.3 : 0.1, "ms");
    }
    Clock::Install(nullptr);
}
BENCHMARK(MapPhysics)->Arg(0)->Arg(1);

} // namespace
} // namespace engine
