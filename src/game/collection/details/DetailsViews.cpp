/*
 * Builds the details screen from kit nodes and registers it as that screen's prefab.
 * BuildDetailsScreen makes the frame with its buttons, menu and evolve stage, then puts the first
 * panel in it through BuildPanel; the swipe's second panel comes from the same function later. The
 * small functions above it each return one part of a panel, and Into ties what they make to fields
 * of the panel or the screen, through which other code reaches it. Some steps read those fields
 * back, so they must come after the BuildOn that fills them.
 */
#include "game/collection/details/DetailsViews.h"

#include "game/collection/buffs/BuffController.h"
#include "game/collection/buffs/BuffViews.h"

#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/favourites/FavoriteGroupSelector.h"
#include "game/collection/favourites/FavouriteViews.h"
#include "game/collection/powerup/EnhanceCreatureController.h"
#include "game/collection/powerup/EvolveStage.h"
#include "game/collection/powerup/EvolveViews.h"
#include "game/collection/powerup/PowerUpEffects.h"
#include "game/collection/tile/TileViews.h"
#include "shell/kit/Kit.h"
#include "shell/kit/ModelView.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/AdditionalOptionsPanel.h"
#include "shell/widgets/InteractiveButton.h"

namespace KorvelithGo {
namespace {

constexpr float modelHeight = 310; // leaves room for the growth card's rows and note above the screen's buttons
/// The element's colour reaches down to the health bar, under the model's stage, on a screen of any height.
constexpr float backgroundHeight = 790;
// Both also go into the favourites' place in BuildPanel and into DetailsPictureFoot, so a change
// here moves the rows, the favourites and the lifted loot together.
constexpr float headerHeight = 180, pageTop = 3 * kit::step;
/// Below the top of the model's stage, on its right.
constexpr float favouritesDrop = 96;
// The dust's diamond in the totals row has this size too, so that it matches the candy beside it.
constexpr float candySize = 48;

// The order of the two layers matters, as they are picked out by index: child 0 is the ground,
// whose opacity the screen fades, and child 1 the shine, which is only switched on and off. A
// layer put before them would be faded in the ground's place. It starts hidden, and the screen
// turns on the one for the creature's element.
kit::Node Background(Ref<CreatureDetailBackground>& field, Color element) {
    return kit::Layers({
                           kit::Node("Ground").Backed(element.Lighter(0.45f), 0).Filling(),
                           kit::Glow(900, element.Lighter(0.75f)).Named("Shine").Pinned(anchor::center, {0, 260}),
                       })
        .Filling()
        .Hidden()
        .With<CreatureDetailBackground>([](CreatureDetailBackground& background) {
            background.img = background.Object().Child(0).Get<Box>();
            background.effects = {background.Object().Child(1)};
        })
        .Into(field);
}

/// The element's own picture, as every screen shows it.
kit::Node ElementBadge(Ref<GameObject>& field, ElementType element) {
    // The element's formatted name is part of the sprite's path, so the two must stay in step. The
    // five badges share one corner and would cover one another, which is why each starts hidden
    // and has a field of its own.
    return kit::Picture(112, fmt::format("UI/Sprites/ElementTypes/Medium/{}", element))
        .Named("Element")
        .Hidden()
        .Into(field);
}

kit::Node Header(CreatureDetailsPanel& panel) {
    return kit::Column({
                           kit::Row({
                                        kit::Heading("key.creature.cp").Outlined(),
                                        kit::Hero().Outlined().Named("Cp").Into(panel.cpValue),
                                    })
                               .Spacing(kit::step),
                           kit::Bar(panel.cpFiller, kit::gold, 24).Width(600).Aligned(anchor::center),
                       })
        .Spacing(kit::step);
}

// The buffs start 150 below the corner that the element's badge is pinned to. The badge is 112
// high, so 38 stays free between them; a bigger badge needs a bigger drop.
kit::Node Stage(CreatureDetailsPanel& panel) {
    return kit::Layers({
                           TurnableModel(panel.creatureContainer, Bind(&panel, &CreatureDetailsPanel::OnCreatureClick)),
                           kit::Layers({
                                           ElementBadge(panel.elementWind, ElementType::WIND),
                                           ElementBadge(panel.elementWater, ElementType::WATER),
                                           ElementBadge(panel.elementEarth, ElementType::EARTH),
                                           ElementBadge(panel.elementFire, ElementType::FIRE),
                                           ElementBadge(panel.elementDungeon, ElementType::DUNGEON),
                                       })
                               .Pinned(anchor::topLeft),
                           TierBadge(panel.tierController).Pinned(anchor::topRight),
                           BuffColumn<BuffControllerInCreature>().Pinned(anchor::topLeft, {0, -150}),
                       })
        .Height(modelHeight);
}

// The whole row is the rename button, so a tap on the name works as well as one on the pencil.
// Below it, the health bar and its figure grow into the width that the heal button leaves.
kit::Node NameAndHealth(CreatureDetailsPanel& panel) {
    return kit::Column({
                           kit::Row({
                                        kit::Title().Elided().Named("Name").Into(panel.creatureName),
                                        kit::Glyph("pencil", 48).Inked(kit::softInk),
                                    })
                               .Spacing(kit::step)
                               .As<InteractiveButton>()
                               .Named("Rename")
                               .OnClick(Bind(&panel, &CreatureDetailsPanel::OnNameChangeStart))
                               .Into(panel.creatureNameButton),
                           kit::Caption().Named("Candy").Into(panel.candyType),
                           kit::Row({
                                        kit::Column({
                                                        kit::Bar(panel.hpFiller, kit::earth, 24),
                                                        kit::Caption().Named("Hp").Into(panel.hpValue),
                                                    })
                                            .Spacing(kit::step / 2)
                                            .Grow(),
                                        kit::GlyphButton("heart-pulse", kit::touchTarget, kit::Tone::Action)
                                            .Named("Heal")
                                            .OnClick(Bind(&panel, &CreatureDetailsPanel::OnHealStart))
                                            .Into(panel.healButton),
                                    })
                               .Spacing(kit::gap),
                       })
        .Spacing(kit::step / 2);
}

// The value and the star are passed as references to the panel's fields, so one function serves
// both ratings. The star has its own field, apart from the figure, and can be switched without
// touching it.
kit::Node Rating(std::string key, Ref<Text>& value, Ref<GameObject>& luxury) {
    return kit::Column({
                           kit::Caption(std::move(key)),
                           kit::Row({
                                        kit::Heading().Bold().Into(value),
                                        kit::Glyph("star", 40).Inked(kit::gold).Into(luxury),
                                    })
                               .Spacing(kit::step / 2),
                       })
        .Spacing(0);
}

// The third column differs from the two ratings: all of it is a button that opens the resistance
// details, and its caption is a field without a key here, since the text has to be set from
// outside.
kit::Node Ratings(CreatureDetailsPanel& panel) {
    return kit::EqualRow({
                             Rating("key.creature.details.attack", panel.attackValue, panel.attackLuxury),
                             Rating("key.creature.details.stamina", panel.healthValue, panel.staminaLuxury),
                             kit::Column({
                                             kit::Caption().Named("ResistName").Into(panel.resistName),
                                             kit::Row({
                                                          kit::Picture(48).Into(panel.resistElement),
                                                          kit::Heading().Bold().Into(panel.resistValue),
                                                      })
                                                 .Spacing(kit::step / 2),
                                         })
                                 .Spacing(0)
                                 .As<InteractiveButton>()
                                 .Named("Resist")
                                 .OnClick(Bind(&panel, &CreatureDetailsPanel::OnResistDetails))
                                 .Into(panel.resistDetailsButton),
                         })
        .Spacing(kit::gap);
}

kit::Node Skills(CreatureDetailsPanel& panel) {
    // The field is filled while the row is built and the unit is moved into it, so nothing of the
    // lambda has to outlive the call.
    const auto figure = [](Ref<Text>& field, std::string unit) {
        return kit::Row({kit::Body().Bold().Into(field), kit::Caption().Says(std::move(unit))}).Spacing(kit::step / 2);
    };
    // Both charge rows are built, each with its own field, so that the one that fits the skill can
    // be shown. Their bars take nearly the same room: two of 40 make 80, three of 26 make 78,
    // before the gaps. The names on the bars repeat, so a bar has to be looked up within its row.
    return kit::Card({
        kit::Row({
                     kit::Body().Left().Lines(1).Grow().Into(panel.mainSkillName),
                     figure(panel.mainSkillDps, "DPS"),
                     figure(panel.mainSkillEps, "EPS"),
                 })
            .Spacing(kit::gap),
        kit::Row({
                     kit::Body().Left().Lines(1).Grow().Into(panel.chargedSkillName),
                     kit::Row({
                                  kit::Node("Charge1").Backed(kit::action, 8).Size(40, 16),
                                  kit::Node("Charge2").Backed(kit::action, 8).Size(40, 16),
                              })
                         .Spacing(kit::step / 2)
                         .Named("TwoCharges")
                         .Into(panel.twoCharges),
                     kit::Row({
                                  kit::Node("Charge1").Backed(kit::action, 8).Size(26, 16),
                                  kit::Node("Charge2").Backed(kit::action, 8).Size(26, 16),
                                  kit::Node("Charge3").Backed(kit::action, 8).Size(26, 16),
                              })
                         .Spacing(kit::step / 2)
                         .Named("ThreeCharges")
                         .Into(panel.threeCharges),
                     figure(panel.chargedSkillDps, "DPS"),
                 })
            .Spacing(kit::gap),
    });
}

// The picture has a size but no sprite yet, because the candy depends on the creature. Each of the
// three uses has its own icon field, and all three need the sprite set.
kit::Node Candy(Ref<Image>& icon, Ref<Text>& amount) {
    return kit::Row({kit::Picture(candySize).Into(icon), kit::Body().Bold().Into(amount)}).Spacing(kit::step / 2);
}

// What the player owns stands above what each growth costs. The evolve button and its price sit in
// one row with a field of its own, so that both can be hidden together for a creature that has no
// evolution. The note below has room for two lines.
kit::Node Growth(CreatureDetailsPanel& panel) {
    return kit::Card({
        kit::Row({
                     kit::Row({kit::Glyph("diamond", candySize).Inked(kit::dungeon),
                               kit::Body().Bold().Into(panel.totalDustValue)})
                         .Spacing(kit::step / 2),
                     Candy(panel.candyTotal, panel.totalCandiesValue),
                     kit::Spacer(),
                 })
            .Spacing(3 * kit::step),
        kit::Row({
                     kit::SecondaryButton("key.creature.details.powerUp")
                         .As<InteractiveButton>()
                         .Named("PowerUp")
                         .OnClick(Bind(&panel, &CreatureDetailsPanel::OnCreaturePowerUp))
                         .Into(panel.powerUpButton)
                         .Grow(),
                     kit::Row({kit::Glyph("diamond", 40).Inked(kit::dungeon),
                               kit::Body().Bold().Into(panel.powerUpDustPrice)})
                         .Spacing(kit::step / 2),
                     Candy(panel.candyPowerUp, panel.powerUpCandiesPrice),
                 })
            .Spacing(kit::gap),
        kit::Row({
                     kit::SecondaryButton("key.creature.details.evolve")
                         .As<InteractiveButton>()
                         .Named("Evolve")
                         .OnClick(Bind(&panel, &CreatureDetailsPanel::OnCreatureEvolve))
                         .Into(panel.evolveButton)
                         .Grow(),
                     Candy(panel.candyEvolve, panel.evolveCandiesPrice),
                 })
            .Spacing(kit::gap)
            .Named("EvolveRow")
            .Into(panel.evolveRow),
        kit::Caption().Lines(2).Named("GrowthNote").Into(panel.growthNote),
    });
}

/// The power-up's glow stands on the model's own stage; the show fades the panel's rows around it.
void AddEnhanceShow(CreatureDetailsPanel& panel, GameObject& root) {
    // Runs after the panel's tree is built: it follows creatureContainer and looks rows up by
    // name, and neither is there earlier.
    auto& show = root.Add<EnhanceCreatureController>();
    show.panel = panel;
    // The glow hangs beside the model's container, not in it, since SetCreatureModel clears the
    // container it is given before it puts a model there.
    GameObject& fx = panel.creatureContainer->Parent()->AddChild("EnhanceFx", BuildEnhanceFx);
    // The panel's IsEnhancing reads whether this object is active, so one left on would count as a
    // show already running.
    fx.SetActive(false);
    show.enhanceFx = fx;
    panel.enhanceEffect = fx;
    panel.enhanceController = show;
    // These names must match those given in BuildPanel, or the lookup misses the row. The panel is
    // still inactive here, hence the search through inactive objects. The model's stage is left
    // out, so it stays in view while the rows fade.
    for (const char* row : {"Header", "NameAndHealth", "Ratings", "Skills", "Growth"})
        show.hiddable.push_back(root.Find(row, Search::IncludeInactive));
    show.rotateComp = root.FindInChildren<RotateCreatureComponent>(Search::IncludeInactive);
}

CreatureDetailsPanel& BuildPanel(GameObject& parent, CreatureDetailsScreen& screen) {
    GameObject& root = parent.AddChild("CreatureDetailsPanel");
    // Inactive until its fields are filled, the shared buttons and the power-up show included; the
    // switch back on is the last step before the return.
    root.SetActive(false);
    auto& panel = root.Add<CreatureDetailsPanel>();
    panel.detailsScreen = screen;
    // The backgrounds come first, then the rows, then the favourites. The favourites hang from the
    // panel's top edge, not from the stage, so their offset adds up what lies above it: the page's
    // top, the header and one gap, and then 96 more. A new row above the stage has to be added to
    // that sum.
    kit::Area({
                  kit::Area({
                                Background(panel.backgroundWind, kit::wind),
                                Background(panel.backgroundWater, kit::water),
                                Background(panel.backgroundEarth, kit::earth),
                                Background(panel.backgroundFire, kit::fire),
                                Background(panel.backgroundDungeon, kit::dungeon),
                            })
                      .Height(backgroundHeight)
                      .Docked(anchor::top),
                  kit::Column({
                                  Header(panel).Height(headerHeight).Named("Header"),
                                  Stage(panel),
                                  NameAndHealth(panel).Padding({0, 0, 0, 0}).Named("NameAndHealth"),
                                  Ratings(panel).Named("Ratings"),
                                  Skills(panel).Named("Skills"),
                                  Growth(panel).Named("Growth"),
                              })
                      .Spacing(kit::gap)
                      .Padding({kit::margin, pageTop, kit::margin, kit::footerHeight})
                      .Filling(),
                  // Over the rows, which the open stack reaches down across, and which would take its taps.
                  FavoriteGroupStack(panel.favoriteSelector)
                      .Pinned(anchor::topRight, {-kit::margin, -(pageTop + headerHeight + kit::gap + favouritesDrop)}),
              })
        .Backed(kit::paper, 0)
        .Blocking()
        .Filling()
        .BuildOn(root);
    // The close and menu buttons are the screen's, and act on whichever panel is shown.
    panel.closeButton = screen.CloseButton->Get<Button>();
    // Both panels of a swipe point to the same button and the same menu, so a change made through
    // one shows for the other as well.
    panel.menuButton = screen.MenuButton->Get<Button>();
    panel.optionsPanel = screen.OptionsPanel->Get<AdditionalOptionsPanel>();
    AddEnhanceShow(panel, root);
    root.SetActive(true);
    return panel;
}

// The \"Panels\" area stays empty in the tree and gets its panel afterwards. Keeping the panels
// under one parent lets SetShowing hide them all at once and leave the evolve stage, which lies
// outside it, active.
void BuildDetailsScreen(GameObject& root) {
    auto& screen = root.Add<CreatureDetailsScreen>();
    GameObject& canvas = kit::ScreenCanvas(root);
    kit::Area({
                  kit::Area().Named("Panels").Filling(),
                  kit::CloseButton(Bind(&screen, &CreatureDetailsScreen::OnCloseClick)).Into(screen.CloseButton),
                  kit::MenuButton(kit::Glyph("dots-horizontal", 64))
                      .OnClick(Bind(&screen, &CreatureDetailsScreen::OnMenuClick))
                      .Into(screen.MenuButton),
                  kit::OptionsMenu({
                                       kit::MenuRow("key.creature.details.transfer", kit::Glyph("candycane", 60))
                                           .Named("Transfer")
                                           .OnClick(Bind(&screen, &CreatureDetailsScreen::OnTransfer)),
                                       kit::MenuRow("key.creature.details.creadex", kit::Glyph("book-open-variant", 60))
                                           .Named("Bestiary")
                                           .OnClick(Bind(&screen, &CreatureDetailsScreen::OnCreadex)),
                                   })
                      .Into(screen.OptionsPanel),
                  EvolveStageNode(screen.evolveStage),
              })
        .Filling()
        .BuildOn(canvas);
    GameObject& panels = *canvas.Find("Panels", Search::IncludeInactive);
    // OnBeginDrag calls this on the first swipe, with the parent of the shown panel. Both panels
    // are thus built alike, as they must be, because ExchangePanels makes them trade roles.
    screen.buildPanel = Bind(&screen, [&screen](GameObject& parent) { return &BuildPanel(parent, screen); });
    // Comes after BuildOn, as BuildPanel reads the screen's CloseButton, MenuButton and
    // OptionsPanel, which are empty before it.
    screen.detailsPanel = BuildPanel(panels, screen);
}

} // namespace

// Adds up the column from the top down to the lower edge of the stage: the page's top, 180 for the
// header, a gap and 310 for the model. It must follow any change in the order or height of those
// rows.
float DetailsPictureFoot() {
    return pageTop + headerHeight + kit::gap + modelHeight;
}

// The container's field is captured by reference and read when the component is set up, because
// ModelView fills it only while the node is built. The field must therefore live until then. The
// click action is copied, so the caller need not keep it.
kit::Node TurnableModel(Ref<GameObject>& container, Action onClick) {
    return kit::ModelView(container, 1.25f)
        .Named("Model")
        .Blocking()
        .With<RotateCreatureComponent>([&container, onClick](RotateCreatureComponent& rotate) {
            rotate.creatureContainer = container;
            rotate.onClick.AddListener(onClick);
        });
}

// Only stores the builder under the screen's key. It has to run before ShowGained or ShowEvolve
// asks for that screen.
void RegisterDetailsViews() {
    Prefabs::screens[ClientScreen::CREATURE_DETAILS].Register(BuildDetailsScreen);
}

} // namespace KorvelithGo
