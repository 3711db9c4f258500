#include "game/world/WorldView.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/AvatarController.h"
#include "game/world/BuildingController.h"
#include "game/world/BuildingLooks.h"
#include "game/world/CameraControl.h"
#include "game/world/WorldContext.h"
#include "game/world/WorldMapClient.h"
#include "game/world/ZoomToComponent.h"
#include "map/OrbitCamera.h"
#include "map/look/Backdrop.h"
#include "protocol/messages/FConfig.h"
#include "shell/GameContext.h"
#include "shell/boot/WorldInitializer.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "state/UserProfile.h"

namespace KorvelithGo {

namespace {

maps::OrbitSettings OrbitOf(const FConfig& config) {
    return {.distance = config.goOrbitDistance,
            .heightMinLimit = config.goOrbitHeightMinLimit,
            .heightMaxLimit = config.goOrbitHeightMaxLimit,
            .distanceMin = config.goOrbitDistanceMin,
            .distanceMax = config.goOrbitDistanceMax,
            .offsetMin = config.goOrbitOffsetMin,
            .offsetMax = config.goOrbitOffsetMax};
}

void BuildCamera(GameObject& root, WorldContext& world, AvatarController& avatar) {
    GameObject& object = root.AddChild("Camera");
    object.SetTag("MainCamera");
    auto& camera = object.Add<Camera>();
    camera.fog.color = world.mapClient->style.fog;
    auto& orbit = object.Add<maps::OrbitCamera>(OrbitOf(*UserProfile::config));
    orbit.Follow(avatar);
    orbit.mayUpdate = [] { return !GameContext::i || GameContext::i->CanShowSuddenDialog(); };
    world.goOrbit = orbit;
    auto& control = object.Add<CameraControl>();
    control.goOrbit = orbit;
    control.zoomTo = object.Add<ZoomToComponent>();
    root.AddChild("Backdrop").Add<maps::Backdrop>(world.mapClient->style, camera);
}

void BuildWorldObjects(GameObject& root, WorldContext& world) {
    GameObject& objects = root.AddChild("WorldObjects");
    world.worldObjects = objects;
    auto& buildings = objects.AddChild("Buildings").Add<BuildingController>();
    FillBuildingLooks(buildings);
    world.buildingController = buildings;
    // The chests and the wild creatures stand under these two, each under its controller.
    objects.AddChild("Chests");
    objects.AddChild("Creatures");
}

kit::Node TooFastDialog(WorldContext& world) {
    return kit::Layers({kit::Column({
                                        kit::Title("world.tooFast.title"),
                                        kit::Body("world.tooFast.text"),
                                        kit::PrimaryButton("world.tooFast.ok")
                                            .Named("TooFastOk")
                                            .OnClick(Bind(&world, &WorldContext::CloseToMachSpeedDialog)),
                                    })
                            .Spacing(kit::gap)
                            .Padding(kit::margin)
                            .Backed(kit::paper)
                            .Raised()
                            .Aligned(anchor::center)
                            .Width(900)})
        .Backed(kit::night.WithAlpha(0.6f), 0)
        .Blocking()
        .Filling()
        .Named("TooFastDialog")
        .Hidden()
        .Into(world.toMachSpeedDialog);
}

void BuildCanvas(GameObject& root, WorldContext& world) {
    GameObject& canvas = kit::ScreenCanvas(root, "WorldCanvas");
    world.worldCanvas = canvas;
    kit::Hud(canvas,
             {
                 kit::Area().Filling().Named("WorldWidgets").Into(world.worldWidgetContainer),
                 kit::Column()
                     .Spacing(kit::gap)
                     .Pinned(anchor::topRight, {-kit::margin, -120})
                     .Named("RightWidgets")
                     .Into(world.rightWidgetContainer),
                 kit::Column().Pinned(anchor::topLeft, {kit::margin, -120}).Named("Buffs").Into(world.buffWidget),
                 kit::Caption()
                     .Outlined()
                     .FontSize(32)
                     .Pinned(anchor::bottomRight, {-kit::gap, kit::gap})
                     .Named("MapCredit")
                     .Hidden()
                     .Into(world.mapCredit),
                 kit::Area().Filling().Named("WorldPanels").Into(world.worldPanelsContainer),
                 TooFastDialog(world),
             });
}

void BuildWorldScreen(GameObject& root) {
    auto& world = root.Add<WorldContext>();
    root.Add<WorldInitializer>();

    GameObject& map = root.AddChild("Map");
    auto& client = map.Add<WorldMapClient>();
    client.world = world;
    world.map3d = map;
    world.mapClient = client;

    GameObject& avatar = root.AddChild("Avatar");
    auto& avatarController = avatar.Add<AvatarController>();
    world.avatar = avatar;
    world.avatarController = avatarController;
    client.figure = avatar;

    BuildCamera(root, world, avatarController);
    auto& clouds = root.AddChild("Clouds").Add<MeshRenderer>(maps::Backdrop::Clouds(), client.style.sky);
    clouds.Pose().SetLocalScale(UserProfile::config->fogEndDistance);
    world.clouds = clouds.Object();

    BuildWorldObjects(root, world);
    BuildCanvas(root, world);
}

} // namespace

void RegisterWorldView() {
    Prefabs::screens[ClientScreen::WORLD].Register(BuildWorldScreen);
}

} // namespace KorvelithGo
