/*
 * Builds the world screen as a tree of game objects and registers it as the template for
 * ClientScreen::WORLD; the position banner is built separately under the global canvas.
 * BuildWorldScreen runs the helpers in order, and they share one WorldContext: each step writes
 * the objects it makes into its fields, and later steps read them from there. The map client comes
 * first because the camera, fog and clouds take their look from its style. UserProfile::config
 * must be loaded before the screen is built, since the orbit and the clouds' size read it.
 */
#include "game/world/WorldView.h"

#include "game/quests/QuestController.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/magic/DungeonController.h"
#include "game/magic/RadarController.h"
#include "game/world/AvatarController.h"
#include "game/world/BuildingController.h"
#include "game/world/BuildingLooks.h"
#include "game/world/CameraControl.h"
#include "game/world/CameraShake.h"
#include "game/world/CloudsController.h"
#include "game/world/ControllerEnvtMats.h"
#include "game/world/DayNightSwitcher.h"
#include "game/world/EffectController.h"
#include "game/world/LocationManager.h"
#include "game/world/MapClickListener.h"
#include "game/world/WorldContext.h"
#include "game/world/WorldMapClient.h"
#include "game/world/WorldObjectViews.h"
#include "game/world/ZoomToComponent.h"
#include "game/world/player/FigureView.h"
#include "game/world/player/PlayerViews.h"
#include "map/OrbitCamera.h"
#include "map/look/Backdrop.h"
#include "map/look/MapStyle.h"
#include "protocol/messages/FConfig.h"
#include "shell/GameContext.h"
#include "shell/boot/WorldInitializer.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "state/UserProfile.h"

namespace KorvelithGo {

namespace {

constexpr float tapRingSize = 14, scoutWaveSeconds = 3; // map units, and seconds

/// A glowing ring on the ground that spreads and fades.
Template GroundRing(std::string name, float size, float seconds) {
    // Size and seconds are captured by value because the template runs this function when it is
    // instantiated, long after GroundRing has returned.
    return Template(std::move(name), [size, seconds](GameObject& root) {
        auto material = Material::Create("Unlit", Blend::Alpha);
        material->SetTexture("_MainTex", Texture::Load("World/TapRing"));
        GameObject& ring = root.AddChild("Ring");
        ring.Add<MeshRenderer>(Mesh::GroundQuad(), material);
        // Lifted 0.3 above the root, so the ring does not lie in the same plane as the ground and
        // flicker against it.
        ring.Pose().SetLocalPosition({0, 0.3f, 0});
        ring.Pose().SetLocalScale(Vec3(size));
        root.Add<GroundPulse>().seconds = seconds;
    });
}

// Picks the materials that the day and night switcher swaps. Fog and fresnel are not among them;
// BuildDayAndNight hands those over in fields of their own.
DayNightSwitcher::WorldSceneSettings SettingsOf(const maps::MapStyle& style) {
    return {.ground = style.ground,
            .roadsOutline = style.roadsOutline,
            .roads = style.roads,
            .sky = style.sky,
            .grass = style.grass,
            .roof = style.roof,
            .water = style.water};
}

// Gives the switcher three sets: the style the map has now as the default, and freshly made day
// and night styles. The height component gets the ground, grass and water of the current style,
// and the switcher keeps a reference to it as well as to the camera.
void BuildDayAndNight(GameObject& root, Camera& camera, const maps::MapStyle& style) {
    auto& heights = camera.Object().Add<ControllerEnvtMats>();
    heights.materials = {style.ground, style.grass, style.water};
    heights.fresnelCol = style.fresnel;
    const maps::MapStyle day = maps::MapStyle::Day(), night = maps::MapStyle::Night();
    auto& switcher = root.AddChild("DayNight").Add<DayNightSwitcher>();
    switcher.camera = camera;
    switcher.envMats = heights;
    switcher.defaultSettings = SettingsOf(style);
    switcher.day = SettingsOf(day);
    switcher.nigth = SettingsOf(night);
    switcher.dayFog = day.fog;
    switcher.dayFrenel = day.fresnel;
    switcher.nightFog = night.fog;
    switcher.nightFrenel = night.fresnel;
}

maps::OrbitSettings OrbitOf(const FConfig& config) {
    return {.distance = config.goOrbitDistance,
            .heightMinLimit = config.goOrbitHeightMinLimit,
            .heightMaxLimit = config.goOrbitHeightMaxLimit,
            .distanceMin = config.goOrbitDistanceMin,
            .distanceMax = config.goOrbitDistanceMax,
            .offsetMin = config.goOrbitOffsetMin,
            .offsetMax = config.goOrbitOffsetMax};
}

// Needs world.mapClient to be set already, for the fog colour, the backdrop and the day and night
// looks. The orbit camera, the shake, the control and the zoom all sit on one object, so they move
// the same pose; that is why a zoom has to keep the orbit from working against it.
void BuildCamera(GameObject& root, WorldContext& world, AvatarController& avatar) {
    GameObject& object = root.AddChild("Camera");
    object.SetTag("MainCamera");
    auto& camera = object.Add<Camera>();
    camera.fog.color = world.mapClient->style.fog;
    auto& orbit = object.Add<maps::OrbitCamera>(OrbitOf(*UserProfile::config));
    orbit.Follow(avatar);
    // The orbit may move freely when there is no GameContext. With one, it rests whenever a sudden
    // dialog could not be shown, the same test that AvaSmallPanel uses before it opens the account
    // screen.
    orbit.mayUpdate = [] { return !GameContext::i || GameContext::i->CanShowSuddenDialog(); };
    world.goOrbit = orbit;
    object.Add<CameraShake>();
    auto& control = object.Add<CameraControl>();
    control.goOrbit = orbit;
    control.zoomTo = object.Add<ZoomToComponent>();
    root.AddChild("Backdrop").Add<maps::Backdrop>(world.mapClient->style, camera);
    BuildDayAndNight(root, camera, world.mapClient->style);
}

// Stores the parent object and the building controller in the world before the chest, creature and
// dungeon builders receive it, so those builders can already rely on both.
void BuildWorldObjects(GameObject& root, WorldContext& world) {
    GameObject& objects = root.AddChild("WorldObjects");
    world.worldObjects = objects;
    auto& buildings = objects.AddChild("Buildings").Add<BuildingController>();
    FillBuildingLooks(buildings);
    world.buildingController = buildings;
    // The chests and the wild creatures stand under these two, each under its controller.
    BuildWorldObjectControllers(world, objects.AddChild("Chests"), objects.AddChild("Creatures"));
    BuildDungeons(objects, world);
}

// Built once with the canvas and kept hidden; world.toMachSpeedDialog is the handle for showing it
// later. The outer layer fills the screen, dims it and blocks input to what lies beneath, so the
// button, bound to CloseToMachSpeedDialog, is the way out.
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

// Fills the world's container fields through Into, so later builders can add widgets without
// searching by name. The list order matters: the panels come after the widgets, and the too-fast
// dialog comes last so that it lies over both.
void BuildCanvas(GameObject& root, WorldContext& world) {
    GameObject& canvas = kit::ScreenCanvas(root, "WorldCanvas");
    world.worldCanvas = canvas;
    kit::Hud(canvas, {
                         kit::Area().Filling().Named("WorldWidgets").Into(world.worldWidgetContainer),
                         kit::Column()
                             .Spacing(kit::gap)
                             .Pinned(anchor::topRight, {-kit::margin, -120})
                             .Named("RightWidgets")
                             .Into(world.rightWidgetContainer),
                         kit::Column()
                             .Pinned(anchor::topLeft, {kit::margin, -120})
                             .Named("BuffWidget")
                             .Into(world.buffWidget)
                             .Then([](GameObject& column) {
                                 // The buff template is optional: without it the column stays
                                 // empty. The copy is switched on explicitly, so it shows even if
                                 // the template itself is inactive.
                                 if (const Template buffs = Prefabs::ui.worldBuffs.Get())
                                     buffs.Instantiate(&column).SetActive(true);
                             }),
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

// The order of the steps is part of the contract. The context is added first, as every later step
// writes to it; the map client precedes the camera; the avatar precedes the camera that follows
// it; and the canvas precedes the widgets that are placed in it.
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
    BuildFigure(avatar, avatarController);
    world.avatar = avatar;
    world.avatarController = avatarController;
    client.figure = avatar;

    BuildCamera(root, world, avatarController);
    auto& clouds = root.AddChild("Clouds").Add<MeshRenderer>(maps::Backdrop::Clouds(), client.style.sky);
    // The cloud mesh is scaled by the configured fog end distance, so the clouds reach as far as
    // the fog does and grow with that setting.
    clouds.Pose().SetLocalScale(UserProfile::config->fogEndDistance);
    clouds.Object().Add<CloudsController>();
    clouds.Object().Add<RotateClouds>();
    world.clouds = clouds.Object();

    auto& effects = root.AddChild("Effects").Add<EffectController>();
    // The ring's pulse lasts exactly as long as the effect controller shows a tap, so changing
    // tapShownFor keeps the two in step. The radar ring starts far smaller, 0.5 against 14, and
    // pulses for 3 seconds.
    effects.MapTapPrefab = GroundRing("MapTap", tapRingSize, EffectController::tapShownFor);
    effects.radarEffectPrefab = GroundRing("RadarRing", 0.5f, scoutWaveSeconds);
    world.effectController = effects;
    root.AddChild("MapClicks").Add<MapClickListener>();
    world.questController = root.AddChild("QuestPath").Add<QuestController>();

    BuildWorldObjects(root, world);
    BuildCanvas(root, world);
    BuildPlayerWidgets(world);
    // Must follow BuildCanvas: worldWidgetContainer is dereferenced here, and it is BuildCanvas
    // that fills it.
    BuildRadar(*world.worldWidgetContainer, world);
}

} // namespace

// Creates the banner once, under the global canvas, so it does not belong to a single screen. The
// banner and its settings button both start hidden, and the LocationManager receives references to
// the banner, the text and the button, so it can show the text with or without the button. It is
// also the target of the click, so it must outlive the banner.
void BuildLocationBanner(GameContext& context, LocationManager& locations) {
    kit::Node("LocationBanner")
        .Holding({kit::Row({kit::Body().Bold().Into(locations.bannerText).Grow(),
                            kit::SecondaryButton("world.gps.settings")
                                .Named("LocationSettings")
                                .OnClick(Bind(&locations, &LocationManager::OpenAndroidSettings))
                                .Hidden()
                                .Into(locations.bannerButton)})
                      .Spacing(kit::gap)
                      .Padding(kit::gap)
                      .Backed(kit::card)
                      .Raised()
                      .Docked(anchor::top, kit::margin, kit::margin)})
        .Filling()
        .Hidden()
        .Into(locations.banner)
        .BuildUnder(*context.globalCanvas);
}

// Hands over the function and not a finished screen, so nothing is built here. Call it before the
// world screen is asked for.
void RegisterWorldView() {
    Prefabs::screens[ClientScreen::WORLD].Register(BuildWorldScreen);
}

} // namespace KorvelithGo
