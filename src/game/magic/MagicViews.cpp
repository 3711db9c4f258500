/*
 * Builds the altar dialogs, their rows and the particle effects of spells, and registers the
 * dialogs, the recipes page and the effects as prefabs. A dialog's builder adds the controller to
 * the root and then describes the widgets; Into stores a widget in a field, and Bind sends clicks
 * back to the controller. Lists are left empty and come with a template for their rows. The
 * recipes page is shared by the magic dialog and the dialog that picks a recipe.
 */
#include "game/magic/MagicViews.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/magic/AltarController.h"
#include "game/magic/MagicDialog.h"
#include "game/magic/RecipeList.h"
#include "game/magic/RuneList.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/tabs/TabViews.h"
#include "shell/widgets/InteractiveButton.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

/// Altars hold up to six runes; the longest recipe needs them all.
constexpr int altarSlots = 6;

// One row of the runes page. Its view is added before the widgets are described, since Into needs
// its fields and Bind its address.
void BuildRuneRow(GameObject& root) {
    auto& row = root.Add<AltarRuneRowView>();
    kit::ListRow(kit::Picture(132).Into(row.runeType),
                 {
                     kit::Heading().Named("Count").Into(row.runesCountText),
                     kit::Caption().Lines(3).Inked(kit::softInk).Into(row.description),
                 },
                 {kit::SecondaryButton("key.altar.convert")
                      .As<InteractiveButton>()
                      .Named("Convert")
                      .OnClick(Bind(&row, &AltarRuneRowView::Convert))
                      .Into(row.convertButton)})
        .BuildOn(root);
}

void BuildRunesPage(GameObject& root) {
    auto& page = root.Add<RuneListController>();
    page.rowTemplate = Template("RuneRow", BuildRuneRow);
    // Both buttons run ToogleAltar, so the choice between putting and removing lies with the
    // controller, not with the button pressed. The viewport field takes the column around them,
    // not the list alone: hiding or moving it takes the buttons along with the runes.
    kit::TabContent(root, {
                              kit::Column({
                                              kit::PrimaryButton("key.altar.put")
                                                  .As<InteractiveButton>()
                                                  .Named("PutAltar")
                                                  .OnClick(Bind(&page, &RuneListController::ToogleAltar))
                                                  .Into(page.putAltarButton),
                                              kit::PrimaryButton("key.altar.remove", kit::Tone::Danger)
                                                  .As<InteractiveButton>()
                                                  .Named("RemoveAltar")
                                                  .OnClick(Bind(&page, &RuneListController::ToogleAltar))
                                                  .Into(page.remooveAltarButton),
                                              kit::Column().Spacing(kit::step).Named("Runes").Into(page.runesList),
                                          })
                                  .Spacing(kit::gap)
                                  .Into(page.viewport),
                          });
}

void BuildRuneIcon(GameObject& root) {
    kit::Picture(72).BuildOn(root);
}

// The whole row is the button: a press on it runs UseRecipe. The row "Runes" starts empty, as
// recipes differ in their number of runes; runeIconTemplate is there to fill it.
void BuildRecipeRow(GameObject& root) {
    auto& row = root.Add<AltarRecipeRowView>();
    row.runeIconTemplate = Template("RuneIcon", BuildRuneIcon);
    kit::ListRow(kit::Picture(168).Into(row.recipeImg),
                 {
                     kit::Body().Bold().Lines(2).Named("Name").Into(row.recipeName),
                     kit::Caption().Lines(3).Inked(kit::softInk).Into(row.description),
                     kit::Row().Spacing(kit::step).Aligned(anchor::left).Named("Runes").Into(row.grid),
                 })
        .Pressable()
        .OnClick(Bind(&row, &AltarRecipeRowView::UseRecipe))
        .BuildOn(root);
    // Pressable decides which object gets the Button, so it is looked for after building: first
    // among the children, inactive ones included, then on the root. The row must have one
    // somewhere, as Get returns a reference.
    row.button = root.FindInChildren<Button>(Search::IncludeInactive);
    if (!row.button) row.button = &root.Get<Button>();
}

void BuildRecipesPage(GameObject& root) {
    auto& page = root.Add<RecipeListController>();
    page.rowTemplate = Template("RecipeRow", BuildRecipeRow);
    // The notice and the list each have a field, so the controller can show one in place of the
    // other; this builder does not choose between them.
    kit::TabContent(root, {
                              kit::EmptyState("book-open-variant", "key.altar.noRecipes").Into(page.noRecipesText),
                              kit::Column().Spacing(kit::step).Named("Recipes").Into(page.recipesList),
                          });
}

void BuildMagic(GameObject& root) {
    auto& dialog = root.Add<MagicDialog>();
    // The order of the tabs sets their page numbers: 0 for runes, 1 for recipes.
    // MagicDialog::OnShow scrolls just these two to the top, so a third tab would need its loop
    // widened. The recipes page comes out of Prefabs, which has to know recipeListPanel before
    // this runs.
    dialog.tabNavigator = kit::TabbedPage(root,
                                          {
                                              {"key.altar.tab.runes", Template("MagicRunes", BuildRunesPage)},
                                              {"key.altar.tab.recipes", Prefabs::ui.recipeListPanel.Get()},
                                          },
                                          Bind(&dialog, &DialogBehaviour::Hide));
}

void BuildSelectRecipe(GameObject& root) {
    auto& dialog = root.Add<SelectRecipeDialog>();
    // The dialog receives the list as a prefab and an empty "Content" column; this builder does
    // not join the two, so that is left to the dialog.
    dialog.recipeList = Prefabs::ui.recipeListPanel.Get();
    kit::Page(root, {
                        kit::Header(kit::Title("key.altar.chooseRecipe")),
                        kit::Scroll(kit::Column().Named("Content").Into(dialog.content)),
                        kit::CloseButton(Bind(&dialog, &DialogBehaviour::Hide)),
                    });
}

// Describes one slot of the altar. RuneSlotButton does not exist until the object does, so Into
// cannot reach its fields; the parts get names instead, and the callback given to Then finds them
// once the object is there. The callback keeps a reference to dialog, which must live until the
// page is built.
kit::Node Slot(AltarController& dialog, int index) {
    return kit::Layers({
                           kit::Node("Ground").Backed(kit::card, kit::cardRadius).Filling(),
                           kit::Column({
                                           kit::Picture(132).Named("Rune"),
                                           kit::Caption().Lines(1).Elided().Named("Owner"),
                                       })
                               .Padding(kit::step)
                               .Spacing(kit::step / 2),
                       })
        .Size(300, 240)
        .Pressable()
        .Named(fmt::format("Slot{}", index))
        .Then([&dialog](GameObject& object) {
            auto& slot = object.Add<RuneSlotButton>();
            // These names must match the ones given to the nodes above. The result of Find is used
            // without a null check, so a part must not be renamed in one place alone.
            slot.bg = &object.Find("Ground", Search::IncludeInactive)->Get<Box>();
            slot.rune = &object.Find("Rune", Search::IncludeInactive)->Get<Image>();
            slot.owner = &object.Find("Owner", Search::IncludeInactive)->Get<Text>();
            object.FindInChildren<Button>(Search::IncludeInactive)
                ->onClick.AddListener(Bind(&slot, &RuneSlotButton::PutOrTakeRune));
            // Slots are appended in the order they are built. BuildAltar lists them from 0 to 5,
            // so the place in runeButtons matches the number in the name as long as building keeps
            // that order.
            dialog.runeButtons.emplace_back(&slot);
        });
}

void BuildAltar(GameObject& root) {
    auto& dialog = root.Add<AltarController>();
    // All the slots are made up front, because the builder knows no recipe. For one of 4 runes,
    // MagicRules::LookOfSlot calls slots 4 and 5 Unused, and they remain there for a longer spell.
    kit::Nodes slots;
    for (int index = 0; index < altarSlots; ++index)
        slots.push_back(Slot(dialog, index));
    // The slots are moved into the page, so the local list must not be used afterwards.
    // ownerNickNameContainer holds caption and name together, so hiding it leaves no lone label.
    kit::Page(root, {
                        kit::Header(kit::Title().Named("Spell").Into(dialog.spellName)),
                        kit::Scroll(kit::Column({
                                                    kit::Picture(360).Into(dialog.recipeImg),
                                                    kit::Body().Inked(kit::softInk).Into(dialog.spellDescr),
                                                    kit::Row({kit::Caption("key.altar.owner").Inked(kit::softInk),
                                                              kit::Body().Bold().Elided().Into(dialog.ownerNickName)})
                                                        .Spacing(kit::step)
                                                        .Into(dialog.ownerNickNameContainer),
                                                    kit::Cells(3, 252, std::move(slots)).Named("Slots"),
                                                    kit::EqualRow({
                                                        kit::SecondaryButton("key.altar.changeSpell")
                                                            .As<InteractiveButton>()
                                                            .Named("ChangeSpell")
                                                            .OnClick(Bind(&dialog, &AltarController::ChangeSpell))
                                                            .Into(dialog.changeSpellButton),
                                                        kit::SecondaryButton("key.altar.buyRunes")
                                                            .Named("BuyRunes")
                                                            .OnClick(Bind(&dialog, &AltarController::OpenShop)),
                                                    }),
                                                    kit::PrimaryButton("key.altar.cast", kit::Tone::Gold)
                                                        .As<InteractiveButton>()
                                                        .Named("Cast")
                                                        .OnClick(Bind(&dialog, &AltarController::CastSpell))
                                                        .Into(dialog.castButton),
                                                })
                                        .Spacing(kit::gap)
                                        .Padding(Insets::Symmetric(kit::margin, 0))),
                        kit::CloseButton(Bind(&dialog, &DialogBehaviour::Hide)),
                    });
}

/// The spell of upheaval striking an arena: a violet burst of sparks that falls back, and a ring along the ground.
void BuildArmageddonHit(GameObject& root) {
    // One burst, with no steady rate set. Against gravity 6, a spark thrown straight up at speed 6
    // turns after 6 / 6 = 1 second, within its life of at least 1.2, so it is seen falling. The
    // longest life equals the duration, so no spark outlasts it.
    root.Add<ParticleSystem>(ParticleSettings{.duration = 2,
                                              .loop = false,
                                              .bursts = {{.time = 0, .count = 60}},
                                              .shape = ParticleShape::Sphere,
                                              .radius = 2,
                                              .lifetime = {1.2f, 2},
                                              .speed = {6, 12},
                                              .gravity = 6,
                                              .size = {1, 2},
                                              .color = kit::dungeon,
                                              .otherColor = kit::fire,
                                              .sprite = ParticleSprite::Spark});
    // One particle makes the whole ring, and the size curve spreads it: 24 x 0.2 = 4.8 at birth,
    // 24 at the end of its 1.2 seconds. It needs its own object, as its shape and sprite differ
    // from the sparks'.
    root.AddChild("Ring").Add<ParticleSystem>(ParticleSettings{.duration = 2,
                                                               .loop = false,
                                                               .bursts = {{.time = 0, .count = 1}},
                                                               .shape = ParticleShape::Ring,
                                                               .lifetime = 1.2f,
                                                               .size = 24,
                                                               .sizeOverLife = Curve({{0, 0.2f}, {1, 1}}),
                                                               .color = kit::dungeon,
                                                               .sprite = ParticleSprite::Ring,
                                                               .facing = ParticleFacing::Ground});
}

/// A spell leaving the altar: a column of stars that rises from rings on the ground.
void BuildSpellCast(GameObject& root) {
    // 60 stars a second over 3 seconds make about 180. One born at the end lives up to 3 seconds
    // more, so removing the effect when its duration is over would cut the column short. The
    // narrow cone keeps the stars together.
    root.Add<ParticleSystem>(ParticleSettings{.duration = 3,
                                              .loop = false,
                                              .rate = 60,
                                              .shape = ParticleShape::Cone,
                                              .radius = 4,
                                              .coneAngle = 8,
                                              .lifetime = {2, 3},
                                              .speed = {8, 14},
                                              .drag = 0.3f,
                                              .size = {3, 5},
                                              .color = kit::gold,
                                              .otherColor = kit::wind,
                                              .sprite = ParticleSprite::Star,
                                              .facing = ParticleFacing::Upright});
    // Each ring grows from 36 x 0.2 = 7.2 to 36. They start 0.8 seconds apart and live 1.5, so
    // they overlap; the third ends at 1.6 + 1.5 = 3.1 seconds.
    root.AddChild("Rings").Add<ParticleSystem>(
        ParticleSettings{.duration = 3,
                         .loop = false,
                         .bursts = {{.time = 0, .count = 1}, {.time = 0.8f, .count = 1}, {.time = 1.6f, .count = 1}},
                         .shape = ParticleShape::Ring,
                         .lifetime = 1.5f,
                         .size = 36,
                         .sizeOverLife = Curve({{0, 0.2f}, {1, 1}}),
                         .color = kit::gold,
                         .sprite = ParticleSprite::Ring,
                         .facing = ParticleFacing::Ground});
}

/// The spell of upheaval leaving the altar: a violet storm that bursts upward, with waves along the ground.
void BuildArmageddonCast(GameObject& root) {
    // Burst and rate add up: 120 at once and 40 x 4 = 160 over the duration, 280 in all, which
    // fits under maxParticles even if none had died. Raising either number means checking that
    // limit again.
    root.Add<ParticleSystem>(ParticleSettings{.duration = 4,
                                              .loop = false,
                                              .rate = 40,
                                              .bursts = {{.time = 0, .count = 120}},
                                              .maxParticles = 400,
                                              .shape = ParticleShape::Hemisphere,
                                              .radius = 4,
                                              .lifetime = {1.5f, 3},
                                              .speed = {14, 26},
                                              .gravity = 10,
                                              .size = {3, 6},
                                              .color = kit::dungeon,
                                              .otherColor = kit::fire,
                                              .sprite = ParticleSprite::Spark});
    // The negative gravity lifts the smoke, where the sparks are pulled down. The last puffs may
    // hang for 3 seconds after the duration of 4.
    root.AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.duration = 4,
                                                                .loop = false,
                                                                .rate = 16,
                                                                .shape = ParticleShape::Ring,
                                                                .radius = 6,
                                                                .lifetime = {2, 3},
                                                                .speed = {2, 4},
                                                                .gravity = -2,
                                                                .size = {10, 16},
                                                                .color = kit::night,
                                                                .otherColor = kit::dungeon,
                                                                .sprite = ParticleSprite::Smoke});
    // Waves start 0.6 seconds apart and live 1.6, so from 1.2 to 1.6 all three are in sight. Each
    // spreads from 70 x 0.1 = 7 to 70, and the last is gone at 2.8 seconds.
    root.AddChild("Waves").Add<ParticleSystem>(
        ParticleSettings{.duration = 4,
                         .loop = false,
                         .bursts = {{.time = 0, .count = 1}, {.time = 0.6f, .count = 1}, {.time = 1.2f, .count = 1}},
                         .shape = ParticleShape::Ring,
                         .lifetime = 1.6f,
                         .size = 70,
                         .sizeOverLife = Curve({{0, 0.1f}, {1, 1}}),
                         .color = kit::dungeon,
                         .sprite = ParticleSprite::Ring,
                         .facing = ParticleFacing::Ground});
}

} // namespace

// BuildMagic and BuildSelectRecipe fetch recipeListPanel from Prefabs, and MagicDialog::Get asks
// for magicDialog, so these entries have to be registered before such a dialog is first wanted.
void RegisterMagicViews() {
    Prefabs::particles.armageddonHitEffect.Register(BuildArmageddonHit);
    Prefabs::particles.castSpellEffectDefault.Register(BuildSpellCast);
    Prefabs::particles.castSpellEffectArmageddon.Register(BuildArmageddonCast);
    Prefabs::ui.magicDialog.Register(BuildMagic);
    Prefabs::ui.recipeListPanel.Register(BuildRecipesPage);
    Prefabs::ui.selectRecipe.Register(BuildSelectRecipe);
    Prefabs::ui.altarPanel.Register(BuildAltar);
}

} // namespace KorvelithGo
