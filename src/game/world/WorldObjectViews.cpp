/*
 * Builds the map's stops, chests, creature marks and effects, and the stop and chest panels, out
 * of small functions that fill an empty root object. RegisterWorldObjectViews ties most of these
 * functions to asset names. BuildWorldObjectControllers then fetches the chest and creature
 * templates by those names and hands them to the controllers, so registration has to come first.
 * SetUpStop works instead on a root that already holds the far model, and completes it with
 * materials, charge effects and the animation controller. A stop picked on the map reaches its
 * panel through ShowStopPanel, which listens to the building controller and passes the way out of
 * the pick mode along.
 */
#include "game/world/WorldObjectViews.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelExtras.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/world/ActivePointPanel.h"
#include "game/world/BuildingController.h"
#include "game/world/BuildingKinds.h"
#include "game/world/BuildingLooks.h"
#include "game/world/ChestController.h"
#include "game/world/ChestPanel.h"
#include "game/world/CreatureController.h"
#include "game/world/DropAnimComponent.h"
#include "game/world/PitstopData.h"
#include "game/world/RotateStopCrystal.h"
#include "game/world/StopAnimController.h"
#include "game/world/WorldContext.h"
#include "protocol/Enums.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/TextTimer.h"
#include "util/Log.h"

namespace KorvelithGo {
namespace {

// Sets how many bubbles Bubbles makes for a panel, and so how many entries DropItems receives
// there.
constexpr int bubbleSlots = 8;
constexpr float bubbleSize = 200;

// The holder comes back even when the model fails to load. Callers can still name, move or hide
// it, but must expect to find no renderers, gems or materials inside.
GameObject& AddModel(GameObject& parent, std::string_view path, std::string name) {
    GameObject& holder = parent.AddChild(std::move(name));
    if (const ModelPtr model = Model::Load(path)) model->BuildInto(holder);
    return holder;
}

// Gives the first match by name, or null. The material is the one the renderers share, so a caller
// that wants another look clones it first, as SetUpStop does for the used stone.
MaterialPtr FindMaterial(GameObject& model, std::string_view name) {
    for (MeshRenderer* renderer : model.FindAllInChildren<MeshRenderer>(Search::IncludeInactive))
        if (renderer->SharedMaterial() && renderer->SharedMaterial()->name == name) return renderer->SharedMaterial();
    return nullptr;
}

// The stop

void BuildStopNear(GameObject& root) {
    // The holder is searched rather than the root, and a model without a "Crystal" stays a plain
    // model: no controller is added, so code that looks for one must accept null.
    GameObject& model = AddModel(root, "Buildings/stopNear", "Model");
    GameObject* gem = model.Find("Crystal", Search::IncludeInactive);
    if (!gem) return;
    auto& crystal = gem->Add<CrystalController>();
    crystal.crystalRenderer = gem->FindInChildren<MeshRenderer>(Search::IncludeInactive);
    crystal.commonCrystalMaterial = crystal.crystalRenderer ? crystal.crystalRenderer->SharedMaterial() : nullptr;
    if (crystal.commonCrystalMaterial) {
        // The used look is a clone because the common material is shared: setting the texture on
        // it directly would change other crystals that draw with it. Without a renderer or a
        // material both fields stay null.
        crystal.usedCrystalMaterial = crystal.commonCrystalMaterial->Clone();
        crystal.usedCrystalMaterial->SetTexture("_MainTex", Texture::Load("Buildings/CrystalUsed"));
    }
    // The glow goes under the crystal's "Glow", and faces the camera.
    if (GameObject* glow = gem->Find("Glow", Search::IncludeInactive)) glow->Add<GemGlowController>();
}

void BuildGemGlow(GameObject& root) {
    GameObject& model = AddModel(root, "Buildings/gemGlow", "Glow");
    for (MeshRenderer* renderer : model.FindAllInChildren<MeshRenderer>(Search::IncludeInactive))
        renderer->SetBillboard(true);
}

// The lambda keeps its own copy of the path, since the template can run it after this function's
// parameter is gone.
Template ModelTemplate(std::string path) {
    return Template(path, [path](GameObject& root) { AddModel(root, path, "Model"); });
}

// Named once so that BuildChest and the early read in BuildWorldObjectControllers ask for the same
// model. With two different names the early read would spare the first chest nothing.
constexpr std::string_view chestModel = "chest";

void BuildChest(GameObject& root) {
    BuildBuildingLook(root, chestModel, [](GameObject& object) { object.Add<ChestData>(); });
    // An opened chest stays open.
    if (auto* animator = root.FindInChildren<Animator>(Search::IncludeInactive))
        if (const AnimationClipPtr open = animator->FindClip("Open"))
            animator->AddState({.name = "Open", .clips = {open}, .next = "Opened"});
}

// Effects

GameObject& Effect(GameObject& root, ParticleSettings settings) {
    root.Add<ParticleSystem>(std::move(settings));
    return root;
}

// Rings overlap: at a rate of 3 and a lifetime of 2 about six are alive at once. Both creature
// rings use this function and differ only in color.
void BuildRing(GameObject& root, Color color) {
    Effect(root, {.duration = 2,
                  .rate = 3,
                  .shape = ParticleShape::Ring,
                  .radius = 0.05f,
                  .lifetime = 2,
                  .speed = 0.25f,
                  .size = {0.9f, 1.1f},
                  .sizeOverLife = Curve({{0, 0.4f}, {1, 1.2f}}),
                  .color = color,
                  .sprite = ParticleSprite::Ring,
                  .facing = ParticleFacing::Ground});
}

// A single puff: the whole count leaves at time 0 and nothing repeats. The speed given is the
// upper limit and half of it the lower, so the chest's 6 spreads its stars between 3 and 6. The
// end color is the same color with no alpha, so particles fade without changing hue.
void BuildBurst(GameObject& root, Color color, ParticleSprite sprite, int count, float speed, float gravity) {
    Effect(root, {.duration = 1,
                  .loop = false,
                  .bursts = {{0, count}},
                  .shape = ParticleShape::Hemisphere,
                  .radius = 0.3f,
                  .lifetime = {0.6f, 1.2f},
                  .speed = {speed * 0.5f, speed},
                  .gravity = gravity,
                  .drag = 2,
                  .size = {0.15f, 0.3f},
                  .color = color,
                  .endColor = color.WithAlpha(0),
                  .sprite = sprite});
}

void BuildAncientMark(GameObject& root, Color color) {
    // The sparks get a child of their own, while the other effects here put the particle system on
    // the root.
    GameObject& sparks = root.AddChild("Sparks");
    Effect(sparks, {.prewarm = true,
                    .rate = 6,
                    .shape = ParticleShape::Ring,
                    .radius = 0.5f,
                    .lifetime = 1.6f,
                    .velocity = {0, 0.6f, 0},
                    .size = {0.08f, 0.16f},
                    .color = color,
                    .sprite = ParticleSprite::Star});
}

// Prewarmed, so that the cloud is already there when the effect appears. At a rate of 5 and a
// lifetime of 2 it settles at about ten puffs.
void BuildIncense(GameObject& root) {
    Effect(root, {.prewarm = true,
                  .rate = 5,
                  .shape = ParticleShape::Sphere,
                  .radius = 0.6f,
                  .lifetime = 2,
                  .velocity = {0, 0.3f, 0},
                  .size = {0.3f, 0.6f},
                  .color = kit::dungeon.WithAlpha(0.6f),
                  .sprite = ParticleSprite::Smoke});
}

// The stop panel

kit::Node Bubble() {
    // The item picture measures 116, which is 200 * 0.58, and so leaves a rim of 42 on either side
    // within the bubble.
    return kit::Layers({
                           kit::Glow(bubbleSize, kit::card),
                           kit::Picture(bubbleSize * 0.58f).Named("Item"),
                           kit::Picture(bubbleSize, "UI/Sprites/Common/lootBubble"),
                       })
        .Named("Bubble")
        .Size(bubbleSize)
        .Pinned(anchor::center)
        .With<DropAnimItem>()
        .Then([](GameObject& object) {
            // The name must match the picture named "Item" above, because the result of the search
            // is used without a check. Inactive objects are included since the bubble starts
            // hidden.
            object.Get<DropAnimItem>().rawImage = &object.Find("Item", Search::IncludeInactive)->Get<Image>();
        })
        .Hidden();
}

/// The slots of the loot bubbles, over the whole panel.
kit::Node Bubbles(Ref<DropAnimComponent>& field) {
    // Eight copies of one description; the kit turns them into separate objects, and the step in
    // Bubble that sets rawImage runs for its own object.
    const kit::Nodes slots(bubbleSlots, Bubble());
    return kit::Area(slots)
        .Named("Loot")
        .Filling()
        .With<DropAnimComponent>()
        .Then([](GameObject& object) {
            // The slots are collected after they have been built. They start hidden, so a search
            // without the inactive ones would leave DropItems empty and no loot could be shown.
            auto& drops = object.Get<DropAnimComponent>();
            for (DropAnimItem* slot : object.FindAllInChildren<DropAnimItem>(Search::IncludeInactive))
                drops.DropItems.emplace_back(slot);
        })
        .Into(field)
        .Hidden();
}

// The fields of the panel are filled through references as the nodes are built, so the panel
// component must exist before this is called and outlive the building. The lure row is stored as a
// group of its own, apart from the position above it.
kit::Node StopFacts(ActivePointPanel& panel) {
    const kit::Node lure = kit::Row({
                                        kit::Glyph("magnet", 54).Tinted(kit::dungeon),
                                        kit::Body().Bold().Elided().Into(panel.lureBy).Grow(),
                                        kit::Caption().Named("LureTime").With<TextTimer>().Into(panel.lureTimeLeftText),
                                    })
                               .Into(panel.lureGroup);
    // The personalization picture goes into three fields, which are views of one object: its
    // image, its rectangle and its group. Hiding or moving it through one of them affects what the
    // others refer to.
    return kit::Card({
                         kit::Row({
                             kit::Glyph("map-marker", 54).Tinted(kit::action),
                             kit::Caption().Into(panel.positionLatitude),
                             kit::Caption().Into(panel.positionLongitude),
                         }),
                         lure,
                         kit::Picture(132)
                             .Named("Personalized")
                             .Into(panel.personalizationImage)
                             .Into(panel.personalizationRect)
                             .Into(panel.personalizationGroup),
                     })
        .Width(720)
        .Docked(anchor::top, kit::margin, 4 * kit::margin);
}

// The nodes below are only descriptions that remember where to store their parts. The fields of
// the panel are filled when kit::Hud builds the nodes, so nothing may read them before that call.
void BuildActivePointPanel(GameObject& root) {
    auto& panel = root.Add<ActivePointPanel>();
    panel.gemGlowFx = Template("GemGlow", BuildGemGlow);
    // A fully transparent backing over the whole panel: nothing is seen, yet there is a surface to
    // catch the swipe that turns the crystal.
    const kit::Node spin = kit::Node("SpinArea")
                               .Backed(kit::night.WithAlpha(0), 0)
                               .Blocking()
                               .Filling()
                               .With<RotateStopCrystal>()
                               .Into(panel.rotateCrystal);
    // The warning and the hint below have the same offset, 132 plus two gaps above the row of
    // buttons, and so share one place on the screen. Change both together, and keep them clear of
    // the buttons.
    const kit::Node warning = kit::Card({
                                            kit::Glyph("walk", 72).Tinted(kit::danger),
                                            kit::Body().Into(panel.errorText),
                                        })
                                  .Width(760)
                                  .Docked(anchor::bottom, 3 * kit::margin, kit::footerHeight + 132 + 2 * kit::gap)
                                  .Into(panel.errorContainer);
    const kit::Node hint = kit::Bubble({kit::Body("key.stop.hint.swipe")})
                               .Docked(anchor::bottom, 3 * kit::margin, kit::footerHeight + 132 + 2 * kit::gap)
                               .Into(panel.hintUsage);
    // The personalize button is stored twice, once in personalizationButton and once in
    // personalizationBtn; both refer to the same object, and the panel relies on both being set.
    const kit::Node buttons = kit::Row({
                                           kit::GlyphButton("magnet")
                                               .Named("InsertLure")
                                               .OnClick(Bind(&panel, &ActivePointPanel::InsertLure))
                                               .Into(panel.insertLureBtn),
                                           kit::GlyphButton("play-circle")
                                               .Named("BonusSpin")
                                               .OnClick(Bind(&panel, &ActivePointPanel::BonusSpin))
                                               .Into(panel.bonusSpinBtn),
                                           kit::GlyphButton("palette")
                                               .Named("Personalize")
                                               .OnClick(Bind(&panel, &ActivePointPanel::OpenPersonalizationPanel))
                                               .Into(panel.personalizationButton)
                                               .Into(panel.personalizationBtn),
                                       })
                                  .Spacing(6 * kit::step)
                                  .Aligned(anchor::center)
                                  .Docked(anchor::bottom, 3 * kit::margin, kit::footerHeight);
    // The order matters: the spin area covers the whole panel and therefore comes first, so that
    // the buttons and the loot listed after it are laid over it.
    kit::Hud(root, {spin, StopFacts(panel), warning, hint, Bubbles(panel.dropAnim), buttons,
                    kit::CloseButton(Bind(&panel, &ActivePointPanel::OnClose))});
    // Only possible after kit::Hud, which creates the crystal control and stores it in
    // rotateCrystal.
    panel.rotateCrystal->activePointPanel = &panel;
    // The panel is left inactive once built, so that it does not appear before it is asked for.
    root.SetActive(false);
}

void BuildChestPanel(GameObject& root) {
    // The component sits on the root and the buttons beneath it, so the pointer bound into their
    // click handlers lives as long as they do.
    auto& panel = root.Add<ChestPanel>();
    kit::Hud(root, {
                       kit::Body().Outlined().Into(panel.responseTxt).Docked(anchor::top, kit::margin, 6 * kit::margin),
                       kit::Card({kit::Body().Into(panel.errorText)})
                           .Hidden()
                           .Pinned(anchor::center, {0, -420})
                           .Into(panel.errorContainer),
                       Bubbles(panel.dropAnimation),
                       kit::PrimaryButton("key.chest.open")
                           .Named("OpenChest")
                           .OnClick(Bind(&panel, &ChestPanel::OnPick))
                           .Into(panel.openButton)
                           // Above the chest, which the camera brings to the lower third of the screen.
                           .Width(720)
                           .Pinned(anchor::center),
                       kit::CloseButton(Bind(&panel, &ChestPanel::MakeClose)),
                   });
    root.SetActive(false);
}

} // namespace

// Completes a stop whose far model has been built. It adds components and children without looking
// for earlier ones, so it must run once per root.
void SetUpStop(GameObject& root) {
    auto& stop = root.Add<PitstopData>();
    // The far and the near model go under one object, which a portal hides.
    GameObject& looks = root.AddChild("Stop");
    // A child named "Model" is required here, as the result is used without a check. The near
    // model has a child of that name too, but it is passed on below only as a template and cannot
    // be mistaken for this one.
    GameObject& far = *root.Find("Model", Search::IncludeInactive);
    far.SetParent(&looks);
    stop.stop = &looks;
    auto& anim = looks.Add<StopAnimController>();
    anim.levelFar = &far;
    anim.levelsNearPrefab = WorldObjectTemplates::stopNear.Get();
    anim.chargeContainer = &looks.AddChild("Charge");
    anim.chargeEffectBalls = ModelTemplate("Buildings/chargeBalls");
    anim.chargeEffectHeals = ModelTemplate("Buildings/chargeHeals");
    anim.chargeEffectResurrections = ModelTemplate("Buildings/chargeResurrections");
    anim.chargeEffectEggs = ModelTemplate("Buildings/chargeEggs");
    anim.chargeEffectFoods = ModelTemplate("Buildings/chargeFoods");
    // Null when the far model did not load or has no "Stone"; the stop then has neither a common
    // nor a used material.
    anim.commonMaterial = FindMaterial(far, "Stone");
    if (anim.commonMaterial) {
        anim.usedMaterial = anim.commonMaterial->Clone();
        // The model file itself may carry the tint of a used stop, as red, green and blue. Numbers
        // of 0.5, 0.4 and 0.6 give that color with an alpha of 1. With no extras the span is
        // empty, and with fewer than three numbers the clone keeps the common color.
        const auto* extras = far.FindInChildren<ModelExtras>(Search::IncludeInactive);
        const std::span<const float> tint = extras ? extras->GetNumbers("usedTint") : std::span<const float>();
        if (tint.size() >= 3) anim.usedMaterial->SetColor("_Color", Color(tint[0], tint[1], tint[2], 1));
    }
    stop.animController = &anim;
    stop.portal = ModelTemplate("Buildings/portal");
    stop.lureParticles = ModelTemplate("Buildings/lure");
}

namespace {

void ShowStopPanel(GameObject& stop, Action onExit) {
    // Without a world there is no panel to close later, so the exit is called at once; otherwise
    // the pick mode would wait for an end that never comes.
    if (!WorldContext::i) return onExit();
    auto& panel = WorldContext::i->GetPanel<ActivePointPanel>(Prefabs::ui.activePointPanel,
                                                              WorldContext::i->worldPanelsContainer.Get());
    panel.ShowPitstop(stop, [onExit](GameObject*) { onExit(); }); // the end of the pick mode zooms the stop out
}

} // namespace

// The world's buildingController must be set before this call, and one call per world is enough:
// another would add a second set of controllers and a second listener, and so show the panel
// twice.
void BuildWorldObjectControllers(WorldContext& world, GameObject& chests, GameObject& creatures) {
    auto& chestController = chests.Add<ChestController>();
    chestController.chestPrefab = WorldObjectTemplates::chest.Get();
    chestController.appearEffect = WorldObjectTemplates::chestAppear.Get();
    // Set after the templates, because server updates are passed to the controller as soon as the
    // world refers to it.
    world.chestController = chestController;
    // The chests come once the loading screen has gone: their model is read now, so that the first waits for no disk.
    BuildingModel(chestModel);

    auto& creatureController = creatures.Add<CreatureController>();
    creatureController.creatureCircleEffect2 = WorldObjectTemplates::creatureRing2.Get();
    creatureController.creatureCircleEffect3 = WorldObjectTemplates::creatureRing3.Get();
    creatureController.monsterMapBirthEffect = WorldObjectTemplates::creatureBirth.Get();
    creatureController.monsterMapExtintionEffect = WorldObjectTemplates::creatureExtinction.Get();
    creatureController.monsterMapTapEffect = WorldObjectTemplates::creatureTap.Get();
    creatures.Add<CreatureBackgroundLoader>();
    world.creatureController = creatureController;

    // The listener is a free function that looks up the current world when a stop is picked, so it
    // holds no reference to this one.
    world.buildingController->onPickModeReached.AddListener(ShowStopPanel);
}

// Runs as the first step of RegisterWorldObjects, and only stores builders under their names.
void RegisterWorldObjectViews() {
    Prefabs::ui.activePointPanel.Register(BuildActivePointPanel);
    Prefabs::ui.chestPanel.Register(BuildChestPanel);
    WorldObjectTemplates::stopNear.Register(BuildStopNear);
    WorldObjectTemplates::chest.Register(BuildChest);
    WorldObjectTemplates::chestAppear.Register(
        [](GameObject& root) { BuildBurst(root, kit::gold, ParticleSprite::Star, 24, 6, -1); });
    WorldObjectTemplates::creatureRing2.Register([](GameObject& root) { BuildRing(root, kit::water); });
    WorldObjectTemplates::creatureRing3.Register([](GameObject& root) { BuildRing(root, kit::gold); });
    WorldObjectTemplates::creatureBirth.Register(
        [](GameObject& root) { BuildBurst(root, kit::wind, ParticleSprite::Spark, 18, 2, -0.5f); });
    WorldObjectTemplates::creatureExtinction.Register(
        [](GameObject& root) { BuildBurst(root, kit::moonlight, ParticleSprite::Smoke, 12, 1, -0.3f); });
    WorldObjectTemplates::creatureTap.Register(
        [](GameObject& root) { BuildBurst(root, kit::card, ParticleSprite::Ring, 6, 1.5f, 0); });
    Prefabs::particles.incenseEffect.Register(BuildIncense);
    // The first entry spells out std::pair, from which the type of the braced entries after it is
    // deduced. The color is captured by value because the list ends with the loop while the
    // builder stays registered. An element not listed here gets no mark.
    for (const auto& [element, color] : {std::pair(ElementType::WATER, kit::water),
                                         {ElementType::WIND, kit::wind},
                                         {ElementType::FIRE, kit::fire},
                                         {ElementType::EARTH, kit::earth},
                                         {ElementType::DUNGEON, kit::dungeon}})
        Prefabs::particles.ancientMapEffects[element].Register(
            [color](GameObject& root) { BuildAncientMark(root, color); });
}

} // namespace KorvelithGo
