/*
 * Builds the catching screen in code: a 3D world with camera, scenery, creature container and
 * ball, then the canvases with the controls, all tied to one CatchCreatureController. The helpers
 * describe widgets as kit nodes, whose Into and Then calls store the made objects in the
 * controller's fields, and taps come back through Bind. The reward panel has a component of its
 * own and starts hidden. RegisterGotchaView hands over the screen's builder and the particle
 * templates that it fetches.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catching/ActResultInfoComponent.h"
#include "game/catching/BallCatchEffect.h"
#include "game/catching/CatchBall.h"
#include "game/catching/CatchCreatureController.h"
#include "game/catching/CatchEnvironment.h"
#include "game/catching/CatchingFeed.h"
#include "game/catching/CatchingScenery.h"
#include "game/catching/CatchingViews.h"
#include "game/catching/GotchaPanel.h"
#include "game/collection/tile/CreatureTierController.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

/// One line of the reward panel: what was won, and how much.
kit::Node RewardRow(std::string key, Ref<Text>& value, Ref<GameObject>& row) {
    // The caption grows and so pushes the value to the right edge. Both the value and the whole
    // row are handed out, because GotchaPanel hides a row whose value is not above zero: a spin
    // worth 0 removes its line, one worth 100 reads "100 XP".
    return kit::Row({kit::Body(std::move(key)).Left().Grow(), kit::Body().Bold().Right().Into(value)}).Into(row);
}

// Only lays the panel out; GotchaPanel::Show writes the numbers later, through the fields that
// Into fills here. Show tests those fields for null, so a widget that loses its Into is passed
// over without an error.
kit::Node RewardPanel(GotchaPanel& panel) {
    // One size for both pictures, so that the numbers and captions under them stand on one line.
    constexpr float figure = 96;
    return kit::Node("GotchaPanel")
        .Backed(kit::night.WithAlpha(0.55f), 0)
        .Blocking()
        .Filling()
        .Holding({
            kit::Card(
                {
                    kit::Title("key.gotcha.caught"),
                    kit::EqualRow({
                        kit::Column({kit::Glyph("diamond", figure).Inked(kit::dungeon),
                                     kit::Heading().Into(panel.dustValue), kit::Caption("key.gotcha.dust")}),
                        kit::Column({kit::Picture(figure).Into(panel.candyImg), kit::Heading().Into(panel.candiesValue),
                                     kit::Caption("key.gotcha.candies")}),
                    }),
                    kit::Divider(),
                    RewardRow("key.gotcha.newKind", panel.expMonsterNew, panel.expMonsterNewRow),
                    RewardRow("key.gotcha.catch", panel.expMonster, panel.expMonsterRow),
                    RewardRow("key.gotcha.accurate", panel.expAccurate, panel.expAccurateRaw),
                    RewardRow("key.gotcha.spin", panel.expSpin, panel.expSpinRow),
                    RewardRow("key.gotcha.streak", panel.strike, panel.strikeRow),
                    kit::Divider(),
                    kit::Row({kit::Heading("key.gotcha.total").Left().Grow(),
                              kit::Heading().Right().Inked(kit::action).Into(panel.totalExp)}),
                    kit::PrimaryButton("key.gotcha.ok")
                        .Named("GotchaOk")
                        .OnClick(Bind(&panel, &GotchaPanel::Close))
                        .OnBackKey(),
                })
                .Width(900)
                .Pinned(anchor::center),
        });
}

// The pill at the top that tells about the creature. Its texts and pictures are reached later
// through the controller's fields, and the food's picture starts hidden, so it has to be shown
// when there is a food to show.
kit::Node Caption(CatchCreatureController& scene) {
    return kit::HudPill({kit::Picture(72).Into(scene.candyType), kit::Body().Bold().Lines(1).Into(scene.description),
                         kit::Row().Named("TierHolder").Then([&scene](GameObject& holder) {
                             // The badge comes from a template of its own. Without that template
                             // the holder stays empty and tierController is not set here.
                             if (const Template badge = Prefabs::ui.items.tierBadge.Get()) {
                                 GameObject& made = badge.Instantiate(&holder);
                                 made.SetActive(true);
                                 scene.tierController = &made.Get<CreatureTierController>();
                             }
                         }),
                         kit::Picture(72).Named("FedWith").Into(scene.feedWith).Hidden()})
        .Docked(anchor::top, kit::margin, 2 * kit::margin)
        .Into(scene.creatureInfo);
}

// One card serves for several messages: the controller holds the text, both buttons and the card
// itself, so it can pair a text with the button that suits it. The card is pinned 420 below the
// centre, while the praise stands 480 above it.
kit::Node Notice(CatchCreatureController& scene) {
    return kit::Card({
                         kit::Body().Into(scene.infoText),
                         kit::PrimaryButton("key.catch.toShop")
                             .Named("ShopButton")
                             .OnClick(Bind(&scene, &CatchCreatureController::ShowShop))
                             .Into(scene.shopButton),
                         kit::PrimaryButton("key.catch.toStorage")
                             .Named("StorageButton")
                             .OnClick(Bind(&scene, &CatchCreatureController::ShowStorage))
                             .Into(scene.storageButton),
                     })
        .Width(800)
        .Pinned(anchor::center, {0, -420})
        .Named("Notice")
        .Into(scene.infoTextContainer);
}

/// The switch between the scenery and the camera picture: a camera beside a track whose knob slides.
kit::Node ViewSwitch(CatchCreatureController& scene) {
    // With the pivot on the right, the offset runs from the track's right edge to the knob's: on a
    // track 124 wide the knob covers 20 to 66, counted from the left. The corner radius of 23 is
    // half the size of 46, which makes it a circle.
    const kit::Node knob = kit::Node("Knob")
                               .Backed(kit::card, 23)
                               .Raised()
                               .Size(46)
                               .Pinned(anchor::right, {-58, 3})
                               .Edit<RectTransform>([](RectTransform& rect) { rect.SetPivot(anchor::right); })
                               .Into(scene.viewSwitchKnob);
    return kit::HudPill({
                            kit::Glyph("camera", 60).Into(scene.viewSwitchLabel),
                            kit::Node("Track")
                                .Backed(AugmentedRealitySwitcher::InActiveColor, 32)
                                .Size(124, 64)
                                .Holding({knob})
                                .Into(scene.viewSwitchTrack),
                        })
        .Named("ViewSwitch")
        .OnClick(Bind(&scene,
                      [&scene] {
                          // The switcher is added further down, in Then, so it is looked up when
                          // the tap comes and not when the node is described.
                          if (scene.sceneTypeSwitcher) scene.sceneTypeSwitcher->Click();
                      }))
        .Pinned(anchor::topLeft, {kit::margin, -17 * kit::step})
        .Then([&scene](GameObject& object) {
            // The switcher works on widgets that the Into calls above store, so those have to be
            // made before this callback runs.
            auto& switcher = object.Add<AugmentedRealitySwitcher>();
            switcher.checkMark = scene.viewSwitchKnob;
            switcher.label = scene.viewSwitchLabel;
            switcher.background = scene.viewSwitchTrack;
            switcher.onClick = Bind(&scene, [&scene] { scene.SwitchCatchScene(); });
            scene.sceneTypeSwitcher = &switcher;
        });
}

// The controls around the ball share one area, stored as catchUi, so they can be hidden or shown
// by a single switch. A new control that has to vanish with them belongs in here.
kit::Node ThrowingBar(CatchCreatureController& scene) {
    const kit::Node balls = kit::HudPill({kit::Picture(60).Named("BallPicture").Into(scene.ballsPicture),
                                          kit::Heading().Named("BallCount").Into(scene.ballsQuantity)})
                                .Into(scene.ballsQuantityContainer);
    return kit::Area({
                         kit::GlyphButton("briefcase")
                             .Named("Bag")
                             .OnClick(Bind(&scene, &CatchCreatureController::ShowItems))
                             .Into(scene.itemsButton)
                             .Pinned(anchor::bottomLeft, {kit::margin, kit::margin}),
                         balls.Pinned(anchor::bottomRight, {-kit::margin, kit::margin}),
                         kit::GlyphButton("clipboard-text")
                             .Named("Quests")
                             .OnClick(Bind(&scene, &CatchCreatureController::OpenQuests))
                             .Into(scene.QuestBtn)
                             .Pinned(anchor::topRight, {-kit::margin, -17 * kit::step}),
                         // Under the ball while it catches; and a switch then would move the camera from it.
                         ViewSwitch(scene),
                     })
        .Filling()
        .Into(scene.catchUi);
}

/// The chosen food, where the ball was: a tap throws it to the creature.
kit::Node FoodButton(CatchCreatureController& scene) {
    // A radius of 90 on a size of 180 gives a circle, and the picture of 132 leaves 24 free on
    // each side.
    return kit::Node("Food")
        .Backed(kit::card, 90)
        .Raised()
        .Size(180)
        .Holding({kit::Picture(132).Into(scene.foodPicture).Pinned(anchor::center)})
        .Pinned(anchor::bottom, {0, 330})
        .Then([&scene](GameObject& object) {
            auto& food = object.Add<CatchingFeed>();
            food.image = scene.foodPicture;
            scene.feed = &food;
        })
        .OnClick(Bind(&scene,
                      [&scene] {
                          if (scene.feed) scene.feed->OnClick();
                      }))
        .Hidden();
}

/// Turn the phone this way: the creature lies beyond that edge of the screen.
kit::Node TurnArrows(std::string name, const char* glyph, Vec2 side, Ref<GameObject>& into) {
    // On a pill of their own, since the camera's picture may be of any colour.
    return kit::HudPill({kit::Row({kit::Glyph(glyph, 120).Inked(kit::gold), kit::Glyph(glyph, 120).Inked(kit::gold)})
                             .Spacing(-60)})
        .Pinned(side, {side.x == 0 ? kit::margin : -kit::margin, 0})
        .Named(std::move(name))
        .Hidden()
        .Into(into);
}

/// Under the world's camera, which lets it show through in the camera view.
void AddCameraPicture(CatchCreatureController& scene, GameObject& root) {
    // The order applies to a whole canvas, so the camera picture needs one of its own: it lies
    // behind the world, while the controls do not.
    GameObject& canvas = kit::ScreenCanvas(root, "CameraCanvas", kit::order::behindWorld);
    kit::Hud(canvas, {kit::Node("CameraPicture")
                          .Filling()
                          .Then([&scene](GameObject& object) {
                              object.Add<Image>().fit = Image::Fit::Cover;
                              scene.backCamera = &object.Add<CameraAsBackground>();
                              scene.backgroundImg = &object.Get<RectTransform>();
                          })
                          .Into(scene.augmentedBg)});
    // Hud must have built the node by now, since augmentedBg is used at once. The screen is thus
    // built with the camera picture off.
    scene.augmentedBg->SetActive(false);
}

// Makes three effects that are alike but for name and colour. They are built once with the screen
// and kept by the controller, and a change to a part below alters all three.
void AddEffects(CatchCreatureController& scene, GameObject& world) {
    const auto effect = [&](std::string name, Color color) -> Ref<BallCatchEffect> {
        GameObject& object = world.AddChild(std::move(name));
        auto& catchEffect = object.Add<BallCatchEffect>();
        // Colour and blend are set here and overwrite whatever a part passes in, so the settings
        // below leave them out. Each part sits 0.12 above the effect's own position.
        const auto system = [&](std::string part, ParticleSettings settings) -> Ref<ParticleSystem> {
            GameObject& holder = object.AddChild(std::move(part));
            holder.Pose().SetLocalPosition({0, 0.12f, 0});
            settings.color = color;
            settings.blend = Blend::Additive;
            return &holder.Add<ParticleSystem>(std::move(settings));
        };
        catchEffect.Glow = system("Glow", {.duration = 2,
                                           .loop = false,
                                           .bursts = {{0, 1}},
                                           .lifetime = 2,
                                           .size = 1.4f,
                                           .sprite = ParticleSprite::Glow});
        // Three rings come at once and two more after 0.3 seconds; the last is gone by 0.3 + 1.2 =
        // 1.5 seconds, within the duration of 2.
        catchEffect.Circles = system("Circles", {.duration = 2,
                                                 .loop = false,
                                                 .bursts = {{0, 3}, {0.3f, 2}},
                                                 .lifetime = {0.8f, 1.2f},
                                                 .size = {0.4f, 0.9f},
                                                 .sprite = ParticleSprite::Ring});
        catchEffect.Stars = system("Stars", {.duration = 2,
                                             .loop = false,
                                             .bursts = {{0, 24}},
                                             .radius = 0.1f,
                                             .lifetime = {0.8f, 1.4f},
                                             .speed = {0.8f, 1.8f},
                                             .drag = 1.2f,
                                             .size = {0.1f, 0.2f},
                                             .spin = {-90, 90},
                                             .sprite = ParticleSprite::Star});
        // Smaller, slower and a tenth of a second later than the stars, so they trail behind them;
        // the last ends by 0.1 + 1.6 = 1.7 seconds.
        catchEffect.SmallStars = system("SmallStars", {.duration = 2,
                                                       .loop = false,
                                                       .bursts = {{0.1f, 30}},
                                                       .radius = 0.2f,
                                                       .lifetime = {1, 1.6f},
                                                       .speed = {0.3f, 0.9f},
                                                       .gravity = -0.3f,
                                                       .size = {0.04f, 0.08f},
                                                       .sprite = ParticleSprite::Spark});
        // Switched off with its four parts below it, so they come on and go off together.
        object.SetActive(false);
        return &catchEffect;
    };
    scene.caughtParticleSimple = effect("CaughtSimple", Color::Hex(0xFFA30F));
    scene.caughtParticleNormal = effect("CaughtNormal", Color::Hex(0x13BCFF));
    scene.caughtParticleGood = effect("CaughtGood", Color::Hex(0xFF01C4));
}

// The controller is added first, since the later steps store what they make in its fields. Within
// the world the order counts too: the environment takes the camera, and the shadow is looked up in
// the finished ball.
void BuildGotchaScreen(GameObject& root) {
    auto& scene = root.Add<CatchCreatureController>();
    GameObject& world = root.AddChild("World");
    Camera& camera = scenery::AddCamera(world);
    scene.environment = &scenery::AddEnvironment(world, camera);
    scene.backgroundEffects = scene.environment->Effects;
    GameObject& container = world.AddChild("CreatureContainer");
    container.Add<BlobShadow>(0.45f).groundHeight = 0;
    scene.creatureContainer = &container;
    scene.gyroCameraTracker = &camera.Object().Add<GyroCamera>();
    scene.ball = &scenery::AddBall(world);
    scenery::AddFloor(world, *scene.ball);
    // Found by name, so the ball's child has to be called "Shadow" for the controller to get it.
    scene.ballShadow = scene.ball->Object().Find("Shadow");
    // Templates are fetched while the screen is built, so one registered afterwards would not
    // reach this scene.
    scene.sightTemplate = Prefabs::particles.catchCreature.Get();
    // This one is found by name and not through a Prefabs slot, so the lookup and the registration
    // have to use the same constant.
    scene.runAwayParticle = Template::Find(catchingTemplates::runAway);
    scene.feedHitting = Prefabs::particles.creatureOnFeedHitting.Get();
    scene.feedParticles = Prefabs::particles.creatureOnFeed.Get();
    scene.feedReaction = Prefabs::particles.creatureOnFeedReaction.Get();
    AddEffects(scene, world);

    AddCameraPicture(scene, root);
    GameObject& canvas = kit::ScreenCanvas(root);
    kit::Hud(
        canvas,
        {
            Caption(scene),
            ThrowingBar(scene),
            FoodButton(scene),
            TurnArrows("LeftArrows", "chevron-left", anchor::left, scene.leftArrows),
            TurnArrows("RightArrows", "chevron-right", anchor::right, scene.rightArrows),
            kit::Title()
                .Outlined()
                .Inked(kit::gold)
                .Pinned(anchor::center, {0, 480})
                .Named("Praise")
                .With<ActResultInfoComponent>([&](ActResultInfoComponent& info) { scene.acttionResultInfo = &info; })
                .Hidden(),
            Notice(scene),
            kit::CloseButton(Bind(&scene, &CatchCreatureController::Close)).Named("Leave").Into(scene.exitButton),
        });
    // Last, so that it covers the leave button.
    auto& panel = canvas.AddChild("Reward").Add<GotchaPanel>();
    // The widgets hang under the panel's own object, so the SetActive(true) in GotchaPanel::Show
    // brings them all up at once.
    kit::Hud(panel.Object(), {RewardPanel(panel)});
    panel.Object().SetActive(false);
    scene.gotchaPanel = &panel;
}

} // namespace

// Only builder functions are handed over here, so the screen may come before the templates that it
// uses. They all have to be registered before the screen is built.
void RegisterGotchaView() {
    Prefabs::screens[ClientScreen::GOTCHA].Register(BuildGotchaScreen);
    Prefabs::particles.catchCreature.Register(scenery::BuildSightRing);
    // The builder gets only the root, so the lambda adds the colour that BuildPuff also wants. The
    // name is a string_view, which does not turn into a std::string without the explicit
    // conversion.
    Template::Register(std::string(catchingTemplates::runAway),
                       [](GameObject& root) { scenery::BuildPuff(root, Color::Hex(0xE6F4FF)); });
    Prefabs::particles.creatureOnFeedHitting.Register(
        [](GameObject& root) { scenery::BuildPuff(root, Color::Hex(0xFFF3C4)); });
    Prefabs::particles.creatureOnFeed.Register(scenery::BuildFeedSparkles);
    Prefabs::particles.creatureOnFeedReaction.Register(scenery::BuildFeedReaction);
}

} // namespace KorvelithGo
