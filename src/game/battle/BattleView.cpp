/*
 * Builds the battle screen in code under one root object and fills in the references of the
 * BattleController that runs it. The world half lays out the arena, the camera and the two
 * fighters' anchors; the interface half describes cards, popups, panels and the result as kit
 * nodes. A node is only a description: its objects appear, and the references given to Into are
 * filled, once it is built or turned into a template. The components that own those references
 * therefore have to exist first. Pieces that repeat, such as energy segments and attacker rows,
 * are kept as templates.
 */
#include "game/battle/BattleView.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/ArenaScenery.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleInput.h"
#include "game/battle/BattleResult.h"
#include "game/battle/BattleStage.h"
#include "game/battle/BattleWidgets.h"
#include "game/catching/ActResultInfoComponent.h"
#include "game/world/CameraShake.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

constexpr float fighterGap = 4.6f; // metres between the two anchors, along z

/// One segment of the energy bar: a groove that fills with gold, and glows once full.
kit::Node EnergySegment() {
    // EnergyBar finds the parts of a segment by name: "Fill", which the bar brings with it, and
    // "Glow", which it turns on once the fill reaches 1. Renaming the glow here would leave full
    // segments unlit without any error, because that lookup is tested for null. The height of 26
    // matches the energy row in FighterCard.
    return kit::Bar(kit::gold, 26)
        .Grow()
        .Holding({kit::Glow(60, kit::gold).Named("Glow").Hidden().Pinned(anchor::center)});
}

/// Name, power, element and health of one side, with its energy underneath.
kit::Node FighterCard(FighterInterface& ui, Color healthColor, std::string name) {
    // Serves both sides, which differ only in the arguments. The card writes into ui when it is
    // built, after this function has returned, so ui has to be a lasting component, as the two
    // made in BuildInterface are.
    return kit::Column({
                           kit::Row({
                                        kit::Picture(72).Named("Element").Into(ui.elementIcon),
                                        kit::Heading().Bold().Elided().Grow().Into(ui.creatureName),
                                        kit::Caption("key.creature.cp").Inked(kit::softInk),
                                        kit::Heading().Bold().Into(ui.creatureCp),
                                    })
                               .Spacing(kit::step),
                           kit::Bar(ui.health, healthColor, 34),
                           kit::Row().Spacing(kit::step).Height(26).Named("Energy").Then([&ui](GameObject& row) {
                               // The row starts without segments; EnergyBar::Init later makes as
                               // many copies of the template as its caller asks for. Segments
                               // points back at the row itself, and Init destroys all children
                               // found there, so nothing else may be placed in this row.
                               auto& bar = row.Add<EnergyBar>();
                               bar.Segments = row;
                               bar.segment = EnergySegment().AsTemplate();
                               ui.energyBar = bar;
                           }),
                       })
        .Spacing(kit::step)
        .Padding(kit::gap)
        .Backed(kit::card.WithAlpha(0.92f))
        .Raised()
        .Named(std::move(name));
}

// A two-line text over one fighter, hidden at first. The offset counts from the given edge with y
// upwards: the defender's -520 lies below the top, the attacker's 560 above the bottom. The
// component is stored through the captured popup reference during the build, so popup must be a
// field that lives on and not a local.
kit::Node Popup(Ref<ActResultInfoComponent>& popup, Vec2 where, Vec2 offset, std::string name) {
    return kit::Heading()
        .Bold()
        .Outlined()
        .Lines(2)
        .Width(900)
        .Pinned(where, offset)
        .Named(std::move(name))
        .With<ActResultInfoComponent>([&popup](ActResultInfoComponent& info) { popup = info; })
        .Hidden();
}

// The ring and the mark that runs round its rim. The mark is a round dot, 48 wide with corners of
// 24, and ChargeProgressBar moves it on a circle of 40 * 3 = 120, just inside the ring's outer
// radius of 130; a change of size here needs a change there. barObj is the ring and not the object
// that carries the component, so hiding the ring leaves the component's own object active.
kit::Node ChargeRing(ChargeProgressBar& charge) {
    return kit::Layers(
               {
                   kit::Ring(charge.filler, 260, kit::gold),
                   kit::Node("EndMark").Backed(kit::gold, 24).Size(48).Pinned(anchor::center).Into(charge.endMark),
               })
        .Size(260)
        .Pinned(anchor::center, {0, 120})
        .Named("ChargeRing")
        .Into(charge.barObj);
}

/// The player's name against the opponent's, for the moment before a duel.
kit::Node VersusBanner(BattleCanvasVSController& versus) {
    // Starts hidden; BattleCanvasVSController::ShowVS sets both names, shows the banner for two
    // seconds and hides it again. While it is up, its blocking scrim covers the whole screen.
    return kit::Layers({
                           kit::Column({
                                           kit::Title().Elided().Into(versus.AttackerName),
                                           kit::Medallion("sword", kit::danger),
                                           kit::Title().Elided().Into(versus.DefenderName),
                                       })
                               .Spacing(kit::gap)
                               .Padding(kit::margin)
                               .Backed(kit::paper, kit::panelRadius)
                               .Raised()
                               .Width(840)
                               .Aligned(anchor::center),
                       })
        .Backed(kit::scrim, 0)
        .Blocking()
        .Filling()
        .Named("VersusBanner")
        .Hidden()
        .Into(versus.banner);
}

// Lays out the arena as two branches. The camera and the scenery go under Stage, which BattleStage
// turns; the fighters' anchors stay beside it. Under Stage, the anchors would be carried along by
// the very turn that is meant to follow them.
void BuildWorld(GameObject& root, BattleController& battle) {
    GameObject& arena = root.AddChild("Arena");
    // The marker goes on the arena and not on the stage, so that what is placed under it does not
    // turn with the camera.
    arena.Add<BattleWorldMarker>();
    GameObject& stage = arena.AddChild("Stage");
    BuildArenaScenery(stage);

    GameObject& cameraObject = stage.AddChild("Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.Add<Camera>();
    // The fog starts beyond both fighters: the defender's anchor is about 9.6 metres from the
    // camera at rest, against a start of 12. Moving the camera back or widening fighterGap uses up
    // that margin.
    camera.fog = {.enabled = true, .color = Color::Hex(0xD7EEF0), .start = 12, .end = 42};
    cameraObject.Add<CameraShake>().shakeAmount = 1.2f; // degrees: a tremor while a charged attack gathers
    // The camera stands behind the attacker's anchor, above it and a little to the side, so that
    // the player's creature does not hide the opponent. It looks at a point 4.6 * 0.7 = 3.22
    // metres along z, between the two but nearer the defender.
    cameraObject.Pose().SetPosition({1.1f, 2.5f, -4.6f});
    cameraObject.Pose().LookAt({0, 0.8f, fighterGap * 0.7f});

    // Each anchor lies under its own input controller, which hosts that fighter's timed actions.
    GameObject& attackerInput = arena.AddChild("AttackerInput");
    battle.attackerInputController = attackerInput.Add<AttackerInputController>();
    GameObject& attackerPos = attackerInput.AddChild("AttackerPos");
    // The attacker's anchor is the origin of the arena; the defender's lies fighterGap further
    // along z.
    attackerPos.Pose().SetPosition({0, 0, 0});
    battle.attackerPos = attackerPos;

    GameObject& defenderInput = arena.AddChild("DefenderInput");
    battle.defenderInputController = defenderInput.Add<DefenderInputController>();
    GameObject& defenderPos = defenderInput.AddChild("DefenderPos");
    defenderPos.Pose().SetPosition({0, 0, fighterGap});
    // Half a turn about the vertical, so that the two anchors face each other.
    defenderPos.Pose().SetEuler({0, 180, 0});
    battle.defenderPos = defenderPos;

    // The attacker's anchor swings and the defender's is the centre, so the stage keeps its
    // distance from the defender. With the stage at the origin, a quarter turn about (0, 0, 4.6)
    // takes it to (-4.6, 0, 4.6). BattleStage::OnStart reads the attacker without a test and takes
    // its rotation then as the rest, so the reference and the anchor's pose must be set before it
    // runs.
    auto& follow = stage.Add<BattleStage>();
    follow.attacker = attackerPos;
    follow.pivot = defenderPos;
    follow.camera = camera;

    // One burst of 60 stars that does not repeat. The longest-lived last 1.4 seconds, inside the
    // duration of 2, and the end colour has an alpha of 0, so they fade out rather than vanish at
    // once.
    battle.deathFx = Template("DeathFx", [](GameObject& fx) {
        fx.Add<ParticleSystem>(ParticleSettings{.duration = 2,
                                                .loop = false,
                                                .bursts = {{0, 60}},
                                                .shape = ParticleShape::Sphere,
                                                .radius = 0.4f,
                                                .lifetime = {0.8f, 1.4f},
                                                .speed = {0.5f, 1.5f},
                                                .gravity = -1.2f,
                                                .size = {0.2f, 0.5f},
                                                .color = Color::Hex(0xFFFFFF),
                                                .otherColor = Color::Hex(0xFFE9A0),
                                                .endColor = Color::Hex(0xC9C7E8, 0),
                                                .sprite = ParticleSprite::Star});
    });
}

// The panel starts hidden and its list empty: the column inside the scroll is handed to the
// controller as AttackersList, to hold the rows. The close button calls CloseChangeCreature with
// false.
kit::Node AttackersPanel(BattleController& battle) {
    return kit::Layers(
               {
                   kit::Column({
                                   kit::Title("key.battle.changeAttacker"),
                                   kit::Scroll(kit::Column().Spacing(kit::step).Into(battle.AttackersList)),
                                   kit::CloseButton(Bind(&battle, [&battle] { battle.CloseChangeCreature(false); })),
                               })
                       .Spacing(kit::gap)
                       // The list ends above the close button, which floats at the foot of the screen.
                       .Padding({kit::margin, kit::margin, kit::margin, kit::footerHeight})
                       .Backed(kit::paper, kit::panelRadius)
                       .Raised()
                       .Docked(anchor::bottom),
               })
        .Backed(kit::scrim, 0)
        .Blocking()
        .Filling()
        .Named("AttackersPanel")
        .Hidden()
        .Into(battle.AttackersPanel);
}

/// A creature on the panel that changes the fighting one: its icon, name, power and health, and the swap that the
/// fire sprite offers.
kit::Node AttackerRow() {
    // The names given to the parts are the keys by which the step at the end finds them. The
    // results of those lookups are used without a test, so a part that is renamed or removed has
    // to be changed in both places.
    return kit::Row(
               {
                   kit::Picture(132).Named("Icon"),
                   kit::Column({kit::Heading().Bold().Elided().Named("Name"), kit::Bar(kit::action, 24).Named("Hp")})
                       .Spacing(kit::step)
                       .Grow(),
                   kit::Caption().Bold().Named("Power"),
                   kit::GlyphButton("fire", 110, kit::Tone::Gold).Named("Swap"),
               })
        .Spacing(kit::gap)
        .Padding(kit::gap)
        .Backed(kit::card)
        .Pressable()
        .Named("AttackerRow")
        .Then([](GameObject& row) {
            // Gathers the parts into an AttackerTile, so that code that fills a copy of the row
            // can call Fill and need not know how the row is built.
            auto& tile = row.Add<AttackerTile>();
            tile.icon = row.Find("Icon")->Get<Image>();
            tile.title = row.Find("Name")->FindInChildren<Text>();
            tile.power = row.Find("Power")->FindInChildren<Text>();
            // The bar is a groove with the coloured part inside it; only the inner "Fill" box
            // takes a fill amount.
            tile.health = row.Find("Hp")->Find("Fill")->Get<Box>();
            // There are two buttons: this one is the row itself, made so by Pressable, and the
            // swap button lies inside it. They are kept apart so that each can have its own
            // action.
            tile.choose = row.Get<Button>();
            tile.swap = row.Find("Swap")->FindInChildren<Button>();
        });
}

/// One of the player's creatures on a duel's result, with the health it kept.
kit::Node WizardCreatureItem() {
    // The width of 132 leaves a little room around the picture of 120 and keeps the items equally
    // wide when several stand in the result's row.
    return kit::Column({kit::Picture(120).Named("Icon"), kit::Bar(kit::action, 20).Named("Hp")})
        .Spacing(kit::step)
        .Width(132)
        .Named("WizardCreature")
        .Then([](GameObject& item) {
            // As in AttackerRow, the parts are found by the names given above, and the two must
            // agree.
            auto& made = item.Add<WizardBattleResultCreatureItem>();
            made.creature = item.Find("Icon")->Get<Image>();
            made.hpFiller = item.Find("Hp")->Find("Fill")->Get<Box>();
        });
}

// One line of the candies on a duel's result: an icon and a text that takes the rest of the width.
// It is used as a template, and its copies belong in the list that ResultPanel calls "Candies".
kit::Node CandyRow() {
    return kit::Row({kit::Picture(96).Named("Icon"), kit::Body().Left().Grow().Named("Title")})
        .Spacing(kit::step)
        .Named("CandyRow")
        .Then([](GameObject& row) {
            auto& made = row.Add<WizzardCandyRow>();
            made.icon = row.Find("Icon")->Get<Image>();
            made.title = row.Find("Title")->FindInChildren<Text>();
        });
}

// A caption on the left that grows and so pushes its figure to the right edge. Only the figure is
// handed out through value; the caption is fixed by key. As value is written during the build, it
// must be a field of a component that already exists.
kit::Node ResultRow(std::string key, Ref<Text>& value, std::string name) {
    return kit::Row({kit::Body(std::move(key)).Left().Grow(), kit::Heading().Bold().Inked(kit::deepAction).Into(value)})
        .Spacing(kit::step)
        .Named(std::move(name));
}

// Three rings of the same size lie on one another, with the level and the prestige in the middle.
// The later ones cover the earlier, so their order decides which part of the circle is seen.
// result.prestigeAnimator is dereferenced while the node is being described, so it must be set
// before this is called. The filler is copied in the last step because newExpOne has no ring until
// the circle is built.
kit::Node PrestigeCircle(ArenaBattleResultController& result) {
    return kit::Layers({
                           kit::Ring(result.prestigeAnimator->prevExp, 420, kit::softInk),
                           kit::Ring(result.prestigeAnimator->newExpTwo, 420, kit::groove),
                           kit::Ring(result.prestigeAnimator->newExpOne, 420, kit::gold),
                           kit::Column({kit::Hero().Bold().Into(result.prestigeAnimator->arenaLevel),
                                        kit::Caption().Bold().Into(result.prestigeAnimator->prestigeLValue)})
                               .Aligned(anchor::center),
                       })
        .Size(420)
        .Aligned(anchor::center)
        .Named("PrestigeCircle")
        .Into(result.prestigeAnimator->outerMask)
        .Then([&result](GameObject&) {
            // The new part of the circle is the one that turns from yellow to green as it fills.
            result.prestigeAnimator->fillerImg = result.prestigeAnimator->newExpOne;
        });
}

// One panel serves three kinds of result. The title, the medallion and the close button are
// shared, while the arena, encounter and duel sections each start hidden and are handed to the
// result controller, so that it can show the one that applies. The model's background is a circle
// because its corner radius of 230 is half its size of 460. The close button also answers the back
// key, as the Leave button does during the fight.
kit::Node ResultPanel(BattleController& battle, ArenaBattleResultController& result) {
    return kit::Layers(
               {
                   kit::Column(
                       {
                           kit::Medallion("sword", kit::gold).Into(result.circleFx),
                           kit::Title().Into(result.resultText),
                           kit::Column(
                               {
                                   kit::Heading().Bold().Elided().Into(result.arenaLabel),
                                   PrestigeCircle(result),
                                   kit::Caption().Into(result.arenaCurrentPrestige),
                                   kit::Caption().Hidden().Into(result.arenaLevel),
                                   kit::Body().Into(result.arenaExpGained),
                                   ResultRow("key.battle.result.defeated", result.arenaCreaturesDefeated, "Defeated"),
                                   ResultRow("key.battle.result.bonusStrong", result.arenaPrestigeBonusStrong,
                                             "BonusStrong"),
                                   ResultRow("key.battle.result.bonusKillAll", result.arenaPrestigeBonusKillAll,
                                             "BonusAll"),
                                   ResultRow("key.battle.result.reward", result.arenaPrestigeReward, "Reward"),
                               })
                               .Spacing(kit::step)
                               .Named("ArenaResult")
                               .Hidden()
                               .Into(result.arenaResult),
                           kit::Column({
                                           kit::Layers({kit::ModelView(result.CreaturePos, 1.3f).Size(460)})
                                               .Backed(kit::groove, 230)
                                               .Size(460)
                                               .Aligned(anchor::center)
                                               .Into(result.EncounterResultBg),
                                           kit::Heading().Bold().Elided().Into(result.EncounterName),
                                           kit::Body().Into(result.EncounterResultText),
                                           ResultRow("key.battle.result.exp", result.EncounterXpGained, "ExpRow"),
                                           ResultRow("key.battle.result.dust", result.EncounterDustGained, "DustRow"),
                                           kit::Row()
                                               .Spacing(kit::step)
                                               .Aligned(anchor::center)
                                               .Named("Runes")
                                               .Into(result.EncounterRunesGained),
                                       })
                               .Spacing(kit::step)
                               .Named("EncounterResult")
                               .Hidden()
                               .Into(result.EncounterResult),
                           kit::Column({
                                           kit::Row()
                                               .Spacing(kit::step)
                                               .Aligned(anchor::center)
                                               .Named("WizardCreatures")
                                               .Into(result.wizardCreatures),
                                           kit::Column().Spacing(kit::step).Named("Candies").Into(result.candiesList),
                                       })
                               .Spacing(kit::gap)
                               .Named("WizardResult")
                               .Hidden()
                               .Into(result.WizardResult),
                           kit::PrimaryButton("key.battle.result.close")
                               .Named("CloseResult")
                               .OnBackKey()
                               .OnClick(Bind(&battle, &BattleController::CloseResultScreen)),
                       })
                       .Spacing(kit::gap)
                       .Padding(kit::margin)
                       .Backed(kit::paper, kit::panelRadius)
                       .Raised()
                       .Width(960)
                       .Aligned(anchor::center),
               })
        .Backed(kit::scrim, 0)
        .Blocking()
        .Filling()
        .Named("BattleResult");
}

// Works in three steps that depend on their order: first the components that receive references,
// then the screen that fills them, and last the result, which has a host of its own.
void BuildInterface(GameObject& root, BattleController& battle) {
    GameObject& canvas = kit::ScreenCanvas(root, "BattleCanvas");
    // The displays and the ring are components of their own, so that the elements built below can fill them.
    auto& attackerUi = canvas.AddChild("AttackerUi").Add<FighterInterface>();
    auto& defenderUi = canvas.AddChild("DefenderUi").Add<FighterInterface>();
    auto& charge = canvas.AddChild("Charge").Add<ChargeProgressBar>();
    battle.attackerUi = attackerUi;
    battle.defenderUi = defenderUi;
    battle.chargeBar = charge;
    auto& versus = canvas.AddChild("Versus").Add<BattleCanvasVSController>();
    battle.versus = versus;
    // The controller keeps the row as a template, because the number of creatures on the panel is
    // not known here.
    battle.attackerTile = AttackerRow().AsTemplate();

    // The defender's card is docked at the top and the attacker's at the bottom, matching far and
    // near in the arena. In the top row, the empty 120 at the right end balances the Leave button
    // of 120 at the left, so that the timer stays in the middle. The attackers panel and the
    // versus banner come last, after everything their scrims have to cover.
    kit::Hud(
        canvas,
        {
            kit::Column({
                            kit::Row({
                                kit::GlyphButton("flag-variant", 120)
                                    .Named("Leave")
                                    .Into(battle.LeaveButton)
                                    .OnBackKey()
                                    .OnClick(Bind(&battle, &BattleController::Leave)),
                                kit::Spacer(),
                                kit::HudPill({kit::Glyph("timer", 48), kit::Heading().Bold().Into(battle.TimerText)})
                                    .Named("Timer"),
                                kit::Spacer(),
                                kit::Spacer().Width(120),
                            }),
                            FighterCard(defenderUi, kit::danger, "DefenderCard"),
                        })
                .Spacing(kit::gap)
                .Docked(anchor::top, kit::margin, kit::margin)
                .Into(battle.TopBar),
            Popup(battle.actionInfoDefender, anchor::top, {0, -520}, "DefenderPopup"),
            Popup(battle.actionInfoAttacker, anchor::bottom, {0, 560}, "AttackerPopup"),
            ChargeRing(charge),
            kit::Hero()
                .Bold()
                .Outlined()
                .Pinned(anchor::center, {0, 160})
                .Named("CountDown")
                .Hidden()
                .Into(battle.CountDownText),
            kit::Column({
                            kit::Row({kit::Spacer(), kit::GlyphButton("swap-horizontal", 132)
                                                         .Named("ChangeAttacker")
                                                         .Into(battle.ChangeAttackerButton)
                                                         .OnClick(Bind(&battle, &BattleController::ChangeAttacker))}),
                            FighterCard(attackerUi, kit::action, "AttackerCard"),
                        })
                .Spacing(kit::gap)
                .Docked(anchor::bottom, kit::margin, kit::margin)
                .Named("Buttons")
                .Into(battle.CanvasBtn),
            AttackersPanel(battle),
            VersusBanner(versus),
        });

    // The result has its own full-size host directly on the canvas, apart from the fight's
    // interface, so that the two can be shown and hidden separately.
    GameObject& resultHost = kit::Area().Filling().Named("ResultHost").BuildUnder(canvas);
    auto& result = resultHost.Add<ArenaBattleResultController>();
    // This has to come before ResultPanel, since PrestigeCircle reaches the rings' references
    // through this pointer.
    result.prestigeAnimator = resultHost.Add<PrestigeAnimator>();
    // The end and the start of the filling ring's colour change; the gold is the same as the ring
    // is built with in PrestigeCircle.
    result.prestigeAnimator->greenColor = kit::action;
    result.prestigeAnimator->yellowColor = kit::gold;
    // The rune, the creature and the candy line are templates for the rows that ResultPanel leaves
    // empty, whose length depends on the result.
    result.runeIcon = kit::Picture(180).Named("Rune").AsTemplate();
    result.wizardCreatureItem = WizardCreatureItem().AsTemplate();
    result.candyRowTemplate = CandyRow().AsTemplate();
    battle.BattleResultController = result;
    // Built last, when the animator and the controller that its nodes write into are both in
    // place.
    ResultPanel(battle, result).BuildUnder(resultHost);
}

} // namespace

// The controller is added first because both halves write into it. Neither half reads what the
// other has made; they meet only in the controller.
void BuildBattleScreen(GameObject& root) {
    auto& battle = root.Add<BattleController>();
    BuildWorld(root, battle);
    BuildInterface(root, battle);
}

} // namespace KorvelithGo
