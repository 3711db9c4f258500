/*
 * Builds the catching screen offscreen and times its frames, once with scenery and once with the
 * camera's picture, as the benchmark's argument chooses. The shell and the catching game are
 * registered before the screen is made from its prefab, and the creature, ring, ball and camera
 * are then set through the screen's controller. Ten untimed frames follow, and after them each
 * frame gives one sample towards the 95th percentile.
 */
#include "benchmarks/support/Target.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "game/catching/CatchBall.h"
#include "game/catching/CatchCreatureController.h"
#include "game/catching/CatchEnvironment.h"
#include "game/catching/Catching.h"
#include "game/catching/SightComponent.h"
#include "phone/BackCamera.h"
#include "phone/desktop/DesktopBackCamera.h"
#include "protocol/messages/FCatchingConfig.h"
#include "shell/GameContext.h"
#include "shell/Shell.h"
#include "shell/creatures/CreatureModel.h"
#include "shell/resources/Prefabs.h"

#include <algorithm>

namespace {

using namespace engine;
using namespace KorvelithGo;

/// The camera view: the phone's picture in place of the scenery, seen as the phone is held.
void ShowCameraPicture(CatchCreatureController& controller) {
    // Permission is granted before the camera is asked to start.
    phone::Get<phone::DesktopBackCamera>().permission = true;
    controller.environment->SetActive(false);
    controller.augmentedBg->SetActive(true);
    if (!controller.backCamera->StartCamera()) throw std::runtime_error("the desktop camera gave no picture");
    // The part of the picture to show is read from the camera's texture, so this comes after the
    // start has succeeded.
    controller.augmentedBg->Get<Image>().uv = GameContext::WebCamTexture()->View();
    // The main camera's own background is dropped, since the picture now stands behind the
    // creature.
    Camera::Main()->background.reset();
}

/// The catching scene as a player sees it while aiming: the day's scenery (or the camera's picture), a creature, its
/// shrinking ring, the ball in hand and the interface, at 540 x 960.
void DrawCatchingScene(benchmark::State& state) {
    // Argument 0 draws the scenery and 1 the camera's picture; the rest of the setup is the same
    // for both, so the two figures can be compared.
    const bool cameraView = state.range(0) != 0;
    const Window window({.offscreen = true});
    Scene scene;
    RegisterShell();
    RegisterCatching();
    const ModelPtr model = Model::Load("monsters/models/MONSTER_FIRE_2");
    if (!model) return state.SkipWithError("the resources have not been built");

    GameObject& screen = Prefabs::screens[ClientScreen::GOTCHA].Instantiate();
    auto& controller = screen.Get<CatchCreatureController>();
    controller.environment->Show(CatchEnvironment::Look::Day, 20);
    // The ring is later made under this same container, so creature and ring share its place and
    // its scale of 1.2.
    controller.creatureContainer->Pose().SetLocalPosition({0, 0, 3.2f});
    controller.creatureContainer->Pose().SetLocalScale(1.2f);
    GameObject& creature = CreatureTemplate(model).Instantiate(controller.creatureContainer.Get());
    creature.Pose().SetLocalEuler({0, 180, 0});
    auto catching = New<FCatchingConfig>();
    // The ring's limits: a radius from 1.05 down to 0.2, with 1.6 s given for the decrease. Setup
    // receives them together with the creature, so they are filled in before it is called.
    catching->sightRadiusMax = 1.05f;
    catching->sightRadiusMin = 0.2f;
    catching->sightRadiusDecreaseTimeSeconds = 1.6f;
    catching->scale = 1.2f;
    auto& sight =
        Prefabs::particles.catchCreature.Instantiate(controller.creatureContainer.Get()).Get<SightComponent>();
    sight.Setup(creature, *catching, std::nullopt);
    sight.Dragging = true;
    Camera& camera = *Camera::Main();
    camera.Pose().SetPosition({0, 1.3f, -1.6f});
    camera.Pose().LookAt({0, 0.45f, 3.2f});
    controller.ball->SetBallType(ItemType::MAGIC_BALL_SIMPLE);
    // The switch comes after the scene is complete and before the warm-up frames, so the first use
    // of the camera's picture is not timed either.
    if (cameraView) ShowCameraPicture(controller);
    for (int i = 0; i < 10; ++i)
        scene.Tick(); // compiles the shaders and loads the pictures

    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        const bench::Stopwatch stopwatch;
        scene.Tick();
        gpu::Device::Finish();
        milliseconds.push_back(stopwatch.Milliseconds());
    }
    std::ranges::sort(milliseconds);
    const Renderer& renderer = Renderer::Current();
    state.counters["draw calls"] = renderer.LastCounts().drawCalls;
    state.counters["triangles"] = renderer.LastCounts().triangles;
    // The two variants need different texts, because a later figure with the same text replaces
    // the earlier one. With 300 samples the index is 285.
    bench::AtMost(cameraView ? "the catching scene's camera view at 540 x 960, 95th percentile of frames"
                             : "the catching scene at 540 x 960, 95th percentile of frames",
                  milliseconds[milliseconds.size() * 95 / 100], 20, "ms");
}
BENCHMARK(DrawCatchingScene)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
