/*
 * Builds the arena dialog as a tree of kit nodes, and two particle marks for arenas on the map,
 * and registers the builders as prefabs. BuildArenaPanel adds the ArenaPanel first, because the
 * section functions below it bind their buttons to its methods and store the widgets they make in
 * its fields. Data then flows the other way: the panel fills and toggles those widgets through the
 * stored references. What is not marked hidden here is built visible, so the panel has to settle
 * the visibility of the conditional parts. The two podiums and the two info blocks come in pairs,
 * a main one and a spare, for the carousel.
 */
#include "game/arena/ArenaViews.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/ArenaCarousel.h"
#include "game/arena/ArenaPanel.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/SwipeDetector.h"
#include "shell/widgets/TextTimer.h"

namespace KorvelithGo {
namespace {

// These sizes are shared and must change together. The stage width is the width of a podium and of
// an info block and also the spare podium's offset, while each height serves both a clipped area
// and what lies in it.
constexpr float stageWidth = 984, stageHeight = 340, infoHeight = 184;

/// A dark pill with a glyph and a line that counts down or tells a value.
kit::Node TimerPill(std::string name, std::string glyph, Color colour) {
    return kit::HudPill({kit::Glyph(std::move(glyph), 48).Tinted(colour), kit::Caption().Bold().With<TextTimer>()})
        .Named(std::move(name));
}

// Gives the caller the timer inside the pill. The returned node is still the whole pill, so a
// second Into on it can store the object to show or hide, as Status does.
kit::Node TimerPill(std::string name, std::string glyph, Color colour, Ref<TextTimer>& timer) {
    return TimerPill(std::move(name), std::move(glyph), colour).Into(timer);
}

// The level plate is inset by 12 on each side within the 132 square, which makes it 108 wide and
// leaves a rim of the prestige backing around it. Both backings are stored, so the panel can reach
// the rim and the plate separately.
kit::Node LevelBadge(ArenaPanel& panel) {
    return kit::Layers({
                           kit::Node("Prestige").Backed(kit::gold, 90).Filling().Into(panel.prestigeBg),
                           kit::Node("Level").Backed(kit::groove, 78).Filling({12, 12, 12, 12}).Into(panel.levelBg),
                           kit::Title()
                               .Bold()
                               .Outlined()
                               .Named("LevelValue")
                               .Into(panel.arenaLevelText)
                               .Aligned(anchor::center),
                       })
        .Size(132);
}

kit::Node Header(ArenaPanel& panel) {
    const kit::Node name =
        kit::Row(
            {
                kit::Heading().Bold().Lines(2).Named("Title").Into(panel.title).Grow(),
                kit::GlyphButton("pencil", 110).Named("Rename").OnClick(Bind(&panel, &ArenaPanel::OnNameChangeStart)),
            })
            .Spacing(kit::step);
    const kit::Node place =
        kit::Row(
            {
                kit::Caption().Bold().Named("Experience").Into(panel.arenaExperience),
                kit::Glyph("map-marker", 44).Tinted(kit::softInk),
                kit::Caption().Inked(kit::softInk).Into(panel.positionLatitude),
                kit::Caption().Inked(kit::softInk).Into(panel.positionLongitude),
                kit::TextButton("key.arena.openMap").Named("OpenMap").OnClick(Bind(&panel, &ArenaPanel::OpenInMapApp)),
            })
            .Spacing(kit::step);
    // Two buttons share one place, and each shows the present state while asking for the opposite:
    // the full star clears the mark, the outline sets it. Both are built visible, so the panel
    // must show just one of them. The lambdas refer to the panel itself, not to this function's
    // parameter, and so stay valid after the builder returns for as long as the panel lives.
    const kit::Node marks = kit::Layers({
        kit::GlyphButton("star", 110, kit::Tone::Gold)
            .Named("Favorite")
            .OnClick(Bind(&panel, [&panel] { panel.SetFavorite(false); }))
            .Into(panel.favorite),
        kit::GlyphButton("star-outline", 110)
            .Named("NotFavorite")
            .OnClick(Bind(&panel, [&panel] { panel.SetFavorite(true); }))
            .Into(panel.notFavorite),
    });
    return kit::Column({
                           kit::Node("Band").Backed(colors::white, 6).Height(12).Into(panel.headerBg),
                           kit::Row({
                                        LevelBadge(panel),
                                        kit::Column({
                                                        name,
                                                        place,
                                                    })
                                            .Spacing(kit::step / 2)
                                            .Grow(),
                                        marks,
                                    })
                               .Spacing(kit::gap),
                       })
        .Spacing(kit::gap);
}

// Every pill is built at once and each is stored as an object, so the panel can show any mix of
// them. For the first three the inner call stores the timer and the outer Into stores the pill
// around it. Own protection and protection seen by an attacker are separate pills, since the form
// never sets both.
kit::Node Status(ArenaPanel& panel) {
    return kit::Row(
               {
                   TimerPill("Protection", "shield", kit::wind, panel.arenaProtectionTimer).Into(panel.arenaProtection),
                   TimerPill("ProtectionForAttacker", "lock", kit::gold, panel.arenaProtectionTimerForAttacker)
                       .Into(panel.arenaProtectionForAttacker),
                   TimerPill("DefenderBuff", "trending-up", kit::earth, panel.defenderCpBuffTimer)
                       .Into(panel.defenderCpBuff),
                   kit::HudPill({kit::Glyph("sword", 48).Tinted(kit::fire),
                                 kit::Caption().Bold().Into(panel.attackerCpBuffValue)})
                       .Named("AttackerBuff")
                       .Into(panel.attackerCpBuff),
                   kit::HudPill({kit::Glyph("crown", 48).Tinted(kit::gold), kit::Caption("key.arena.prestigeBuff")})
                       .Named("PrestigeBuff")
                       .Into(panel.prestigeBuff),
               })
        .Spacing(kit::step)
        .Aligned(anchor::center);
}

// One place of the carousel, as large as the stage, with its own small scene. The position decides
// whether it starts in view: the spare one is put a full stage width, 984, to the right of the
// centre, where the stage clips it away.
kit::Node Podium(std::string name, Ref<CreaturePodium>& podium, Vec2 at) {
    return kit::Node(std::move(name))
        .Size(stageWidth, stageHeight)
        .Pinned(anchor::center, at)
        .With<CreaturePodium>()
        .Into(podium)
        .Then([](GameObject& object) {
            auto& place = object.Get<CreaturePodium>();
            // The view is given the stage and built before anything is added to that stage; keep
            // this order when adding models.
            kit::ModelView(place.stage, 1.5f).Named("View").Filling().BuildUnder(object);
            // The creature stands right of the middle and the owner left of it, set off in depth
            // and scaled to 0.6. These two objects are only anchors. The podium keeps references
            // to them, so they must stay on the stage as long as the podium uses them.
            GameObject& creature = place.stage->AddChild("Creature");
            creature.Pose().SetLocalPosition({0.35f, 0, 0});
            GameObject& avatar = place.stage->AddChild("Owner");
            avatar.Pose().SetLocalPosition({-0.75f, 0, 0.4f});
            avatar.Pose().SetLocalScale(Vec3(0.6f));
            place.creaturePos = &creature;
            place.avatarPos = &avatar;
        });
}

// The window through which the podiums slide. It must be clipped, or the spare podium would show
// beside the main one. The arrows call the same methods as the swipes, and so seem crossed: a
// swipe to the left brings the next defender in from the right, so the Next arrow is bound to
// OnSwipeLeft and Previous to OnSwipeRight.
kit::Node Stage(ArenaPanel& panel) {
    return kit::Area({
                         kit::Node("Floor").Backed(kit::moonlight.WithAlpha(0.35f), kit::cardRadius).Filling(),
                         kit::EmptyState("shield-outline", "key.arena.noDefenders")
                             .Pinned(anchor::center)
                             .Hidden()
                             .Into(panel.noDefenders),
                         Podium("MainPodium", panel.mainPodium, {0, 0}),
                         Podium("SparePodium", panel.additionalPodium, {stageWidth, 0}),
                         kit::GlyphButton("chevron-left", 110)
                             .Named("Previous")
                             .OnClick(Bind(&panel, &ArenaPanel::OnSwipeRight))
                             .Pinned(anchor::left, {kit::step, 0}),
                         kit::GlyphButton("chevron-right", 110)
                             .Named("Next")
                             .OnClick(Bind(&panel, &ArenaPanel::OnSwipeLeft))
                             .Pinned(anchor::right, {-kit::step, 0}),
                     })
        .Clipped()
        .Height(stageHeight)
        .With<SwipeDetector>([&panel](SwipeDetector& swipes) {
            swipes.onLeft.AddListener(Bind(&panel, &ArenaPanel::OnSwipeLeft));
            swipes.onRight.AddListener(Bind(&panel, &ArenaPanel::OnSwipeRight));
        });
}

// Builds one card about a defender and its owner; it is called twice, for the card on view and for
// the spare that the carousel needs. Both remove buttons call the same panel method, which gets no
// hint of which card was pressed. The buff pill uses the TimerPill overload without a reference,
// because its timer belongs to the controller on this card and not to the panel.
kit::Node InfoBlock(ArenaPanel& panel, std::string name, Ref<ArenaCreatureController>& field) {
    return kit::Row({
                        kit::Picture(96).Named("Element"),
                        kit::Column({
                                        kit::Heading().OnDark().Lines(1).Elided().Named("CreatureName"),
                                        kit::Row({kit::Caption("key.creature.cp").OnDark(),
                                                  kit::Heading().Bold().Named("CreatureCp")})
                                            .Spacing(kit::step),
                                    })
                            .Grow(),
                        kit::Column({
                                        kit::Body().Bold().Lines(1).Elided().Named("OwnerName"),
                                        kit::Row({kit::Caption("key.arena.ownerLevel").OnDark(),
                                                  kit::Body().Bold().Named("OwnerLevel")})
                                            .Spacing(kit::step),
                                        TimerPill("DefenderBuffForAttacker", "trending-up", kit::earth),
                                    })
                            .Width(300),
                        kit::GlyphButton("account-remove", 110, kit::Tone::Danger)
                            .Named("RemoveDefender")
                            .OnClick(Bind(&panel, &ArenaPanel::RemoveCreatureFromArena)),
                    })
        .Spacing(kit::gap)
        .Padding(kit::gap)
        .Backed(kit::night, kit::cardRadius)
        .Size(stageWidth, infoHeight)
        .Pinned(anchor::center)
        .Named(std::move(name))
        .With<ArenaCreatureController>()
        .Into(field)
        .Then([](GameObject& object) {
            // The controller's fields are filled by name once the card's children exist. The
            // strings must match the Named calls above exactly, because the results are used
            // without a null check. The search starts at this card, so the equal names in the
            // other card do not get mixed in.
            auto& block = object.Get<ArenaCreatureController>();
            block.creatureName = object.Find("CreatureName")->FindInChildren<Text>();
            block.creatureCp = object.Find("CreatureCp")->FindInChildren<Text>();
            block.ownerName = object.Find("OwnerName")->FindInChildren<Text>();
            block.ownerLevel = object.Find("OwnerLevel")->FindInChildren<Text>();
            block.element = object.Find("Element")->FindInChildren<Image>();
            block.removeCreatureFromArena = object.Find("RemoveDefender");
            block.defenderCpBuffForAttacker = object.Find("DefenderBuffForAttacker");
            // This reads the field set on the line before, so the two assignments cannot change
            // places.
            block.defenderCpBuffTimerForAttacker = block.defenderCpBuffForAttacker->FindInChildren<TextTimer>();
        });
}

// Both cards are pinned to the same centre, so the spare is hidden until the carousel needs it.
// The clipping keeps a card that slides sideways inside the row.
kit::Node Infos(ArenaPanel& panel) {
    return kit::Area({
                         InfoBlock(panel, "DefenderInfo", panel.arenaCreatureUi),
                         InfoBlock(panel, "SpareInfo", panel._additionalCreatureUi).Hidden(),
                     })
        .Clipped()
        .Height(infoHeight);
}

kit::Node VideoButton(std::string name, std::string glyph, kit::Nodes below, ArenaPanel& panel, const char* rewardId,
                      Ref<Button>& field) {
    // The id is copied into a string and captured by value, so the handler does not depend on the
    // caller's pointer when the button is pressed later.
    std::string id = rewardId;
    return kit::PillButton(kit::Tone::Plain, {kit::Glyph("play-circle", 44), kit::Glyph(std::move(glyph), 44)})
        .Holding(std::move(below))
        .Height(kit::touchTarget)
        .Named(std::move(name))
        .OnClick(Bind(&panel, [&panel, id] { panel.ShowRewardedVideo(id); }))
        .Into(field);
}

// The ids go unchanged to ShowRewardedVideo, which has nothing else to tell the three buttons
// apart. Only the defender button has lines below it. Each of those captions is stored twice,
// first as its text and then as its object, so the panel can write a line and hide it
// independently.
kit::Node Videos(ArenaPanel& panel) {
    return kit::Row(
               {
                   VideoButton("DefenderVideo", "trending-up",
                               {kit::Caption()
                                    .Bold()
                                    .Named("Counter")
                                    .Into(panel.defenderCpCounterText)
                                    .Into(panel.defenderCpRewardButtonCounter),
                                kit::Caption()
                                    .Bold()
                                    .Named("Timer")
                                    .Into(panel.defenderCpTimerText)
                                    .Into(panel.defenderCpRewardButtonTimer)},
                               panel, "defender_cp_buff", panel.defenderCpRewardButton),
                   VideoButton("AttackerVideo", "sword", {}, panel, "attacker_cp_buff", panel.attackerCpRewardButton),
                   VideoButton("PrestigeVideo", "crown", {}, panel, "arena_prestige_buff", panel.prestigeRewardButton),
               })
        .Spacing(kit::gap)
        .Aligned(anchor::center);
}

// The add button carries two separate countdowns: one in the badge for remote charges, and one
// pinned at the bottom for a building the player's alliance may not take yet. They answer to
// different fields of the form, remoteCountdown and restrictionCountdown.
kit::Node AddButton(ArenaPanel& panel) {
    return kit::SecondaryButton("key.arena.addDefender")
        .Named("AddDefender")
        .OnClick(Bind(&panel, &ArenaPanel::AddUnit))
        .Into(panel.addUnitButton)
        .Holding({
            kit::Badge(kit::water)
                .Named("RemoteCharges")
                .Pinned(anchor::topRight, {0, 30})
                .Holding({kit::Caption()
                              .Bold()
                              .OnDark()
                              .Named("RemoteCountdown")
                              .With<TextTimer>()
                              .Into(panel.addUnitRemoteCountdown)})
                .Into(panel.addUnitRemoteCountBg)
                .Then([&panel](GameObject& badge) { panel.addUnitRemoteText = badge.FindInChildren<Text>(); }),
            kit::Caption()
                .Bold()
                .Named("RestrictionCountdown")
                .With<TextTimer>()
                .Into(panel.addUnitDisabledCountdown)
                .Pinned(anchor::bottom, {0, -40}),
        });
}

// The three buttons are always built, whatever the building. Which of them is shown or can be
// pressed is set later through the stored references, for example from fightInteractable, which
// needs both canAttack and a player who is near.
kit::Node Actions(ArenaPanel& panel) {
    return kit::EqualRow({
                             AddButton(panel),
                             kit::SecondaryButton("key.arena.chooseAttackers")
                                 .Named("SelectAttackers")
                                 .OnClick(Bind(&panel, &ArenaPanel::SelectCreatues))
                                 .Into(panel.selectButton),
                             kit::PrimaryButton("key.arena.fight")
                                 .Named("Fight")
                                 .OnClick(Bind(&panel, &ArenaPanel::Fight))
                                 .Into(panel.fightButton),
                         })
        .Spacing(kit::gap);
}

// The reference is to the whole row, so hiding it takes the icon and the tinted backing away with
// the text. An error line without a text key would otherwise leave an empty red box.
kit::Node ErrorLine(ArenaPanel& panel) {
    return kit::Row({kit::Glyph("alert-circle", 56).Tinted(kit::danger),
                     kit::Body().Named("ErrorText").Into(panel.errorMsg).Grow()})
        .Spacing(kit::gap)
        .Padding(kit::gap)
        .Backed(kit::danger.WithAlpha(0.1f), kit::cardRadius)
        .Named("Error")
        .Into(panel.ErrorBg);
}

// The attacker chooser covers the whole dialog with a blocking scrim, so the buttons beneath
// cannot be pressed while it is open. The back key is given to its done button, so that it ends
// the selection. The grid is built empty, and the panel puts the slot tiles in it later, at least
// six after a proposal.
kit::Node AttackersPanel(ArenaPanel& panel) {
    return kit::Node("AttackersPanel")
        .Backed(kit::scrim, 0)
        .Blocking()
        .Filling()
        .Hidden()
        .Into(panel.attackersPanel)
        .Holding({kit::Column({
                                  kit::Heading("key.arena.attackers").Aligned(anchor::center),
                                  kit::Cells(3, 410).Named("AttackersList").Into(panel.attackersList),
                                  kit::SecondaryButton("key.arena.attackersDone")
                                      .Named("CloseSelection")
                                      .OnBackKey()
                                      .OnClick(Bind(&panel, &ArenaPanel::CloseSelection)),
                              })
                      .Spacing(3 * kit::step)
                      .Padding(kit::margin)
                      .Backed(kit::paper, kit::panelRadius)
                      .Width(1000)
                      .Pinned(anchor::center)});
}

void BuildArenaPanel(GameObject& root) {
    // The panel must exist before any section is built, because they all take a reference to it.
    // It sits on the root, above the widgets that call it.
    auto& panel = root.Add<ArenaPanel>();
    kit::Sheet(root, {
                         Header(panel),
                         kit::Row({Status(panel), Videos(panel)}).Spacing(kit::gap).Aligned(anchor::center),
                         Stage(panel),
                         Infos(panel),
                         kit::Row({})
                             .Spacing(kit::step)
                             .Aligned(anchor::center)
                             .Named("Markers")
                             .With<ArenaInterfaceMarkers>()
                             .Into(panel.interfaceMarkers),
                         ErrorLine(panel),
                         Actions(panel),
                         kit::CloseButton(Bind(&panel, &ArenaPanel::CloseByPlayer)),
                     });
    // The chooser and then the shield are built after the sheet and directly under the root, not
    // as rows of it, so that they fill the dialog and lie over its content. The shield comes last
    // because it has to cover the chooser too while a fight is being asked for.
    AttackersPanel(panel).BuildUnder(root);
    kit::Node("FightShield").Blocking().Filling().Hidden().Into(panel.fightShield).BuildUnder(root);
    // The sheet's dimming cover, which fades in over the map.
    if (GameObject* ground = root.Find("Ground", Search::IncludeInactive)) panel.background = ground->TryGet<Box>();
    // The dialog is left inactive when built, so it does not appear until it is shown. This stays
    // last, after the tree is complete and the references are set.
    root.SetActive(false);
}

/// Over the roof of an arena that is being fought for, where the map's camera sees it from afar: sparks that rise and
/// scatter, and a ring of fire that pulses outwards. The map puts it at the top of the building.
void BuildBattleMark(GameObject& root) {
    // At 28 sparks a second, each living 1 second on average, about 28 are in the air at once.
    // Raising the rate or the lifetime raises that number, and the drawing cost, in proportion.
    root.Add<ParticleSystem>(ParticleSettings{.duration = 1,
                                              .prewarm = true,
                                              .rate = 28,
                                              .shape = ParticleShape::Sphere,
                                              .radius = 9,
                                              .lifetime = {0.7f, 1.3f},
                                              .speed = {5, 10},
                                              .gravity = -6,
                                              .size = {3, 5},
                                              .color = kit::fire,
                                              .otherColor = kit::gold,
                                              .sprite = ParticleSprite::Spark});
    // The ring needs settings of its own, so it gets a child object with a second particle system,
    // raised by 1 above the root.
    GameObject& ring = root.AddChild("Ring");
    ring.Pose().SetLocalPosition({0, 1, 0});
    // One ring is emitted at the start of a cycle, and its lifetime equals the cycle of 1.2
    // seconds, so it is gone when the next is due. Over its life it grows from 24 to 48, half to
    // full size. Change duration and lifetime together, or the rings overlap or leave a pause.
    ring.Add<ParticleSystem>(ParticleSettings{.duration = 1.2f,
                                              .prewarm = true,
                                              .bursts = {{.time = 0, .count = 1}},
                                              .shape = ParticleShape::Ring,
                                              .lifetime = 1.2f,
                                              .size = 48,
                                              .sizeOverLife = Curve({{0, 0.5f}, {1, 1}}),
                                              .color = kit::fire,
                                              .sprite = ParticleSprite::Ring,
                                              .facing = ParticleFacing::Ground});
}

/// Around an arena under protection: a slow shimmer of motes that circle it.
void BuildProtectionMark(GameObject& root) {
    // Motes live 2 seconds on average, so a rate of 24 keeps about 48 in view. The speeds are far
    // below those of the battle mark, 0.6 at most against 5 at least, which lets the orbit
    // dominate the motion.
    root.Add<ParticleSystem>(ParticleSettings{.duration = 2,
                                              .prewarm = true,
                                              .rate = 24,
                                              .shape = ParticleShape::Ring,
                                              .radius = 7,
                                              .lifetime = {1.5f, 2.5f},
                                              .speed = {0.2f, 0.6f},
                                              .gravity = -0.8f,
                                              .orbit = 0.6f,
                                              .size = {1.2f, 2.2f},
                                              .color = kit::water,
                                              .otherColor = colors::white,
                                              .sprite = ParticleSprite::Glow});
}

} // namespace

// The one entry point of this code, since the builders are local to it. It must run before the
// dialog or either mark is asked for. It also registers the encounter views, so a caller of this
// function need not do that separately.
void RegisterArenaViews() {
    Prefabs::ui.arenaPanel.Register(BuildArenaPanel);
    Prefabs::particles.capturableBattleEffect.Register(BuildBattleMark);
    Prefabs::particles.protectedArena.Register(BuildProtectionMark);
    RegisterEncounterViews();
}

} // namespace KorvelithGo
