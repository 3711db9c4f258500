/*
 * Describes the player's menu, the level and layer dialogs, the portrait corner and the menu
 * button as trees of kit nodes. A builder first adds the component that runs the view, then builds
 * the nodes: Into hands finished parts to the component's fields, and Bind ties clicks to its
 * methods. The three dialogs are registered as prefabs, while the corner widgets are built
 * directly into the world's container. The component therefore has to exist before its tree is
 * described, and its fields are usable after the tree is built.
 */
#include "game/world/player/PlayerViews.h"
#include "game/quests/TutorQuests.h"

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/magic/DungeonController.h"
#include "game/videos/RewardedVideoPanel.h"
#include "game/world/WorldContext.h"
#include "game/world/avatar/AvaSmallPanel.h"
#include "game/world/levelup/LevelUpPanelController.h"
#include "game/world/menu/MainMenuDialog.h"
#include "shell/kit/Kit.h"
#include "shell/kit/ModelView.h"
#include "shell/kit/Motion.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/RefusingButton.h"

namespace KorvelithGo {
namespace {

constexpr float portraitSize = 220;

// One cell of the menu grid: a round glyph above a caption of up to two lines, pressable as a
// whole. It returns a node, so a caller can still add a marker, a component or a field reference
// to a single entry.
kit::Node Entry(std::string name, std::string glyph, Color color, std::string key, Action onClick) {
    return kit::Column({kit::Medallion(std::move(glyph), color, 150), kit::Caption(std::move(key)).Bold().Lines(2)})
        .Spacing(kit::step)
        .Named(std::move(name))
        .Pressable()
        .OnClick(std::move(onClick));
}

// The cells stand in reading order, three to a row. Entries that the menu has to reach later, such
// as ratings and contest, are handed to its fields with Into; the rest need just their click
// action.
void BuildMainMenu(GameObject& root) {
    auto& menu = root.Add<MainMenuDialog>();
    // Ties a menu method to this menu, so that the entries below can name the method alone.
    const auto on = [&menu](void (MainMenuDialog::*method)()) { return Bind(&menu, method); };
    // One description serves both spare cells. Each use builds its own object and fills its own
    // field, right behind the button it belongs to.
    const kit::Node empty = kit::Node("Empty");
    kit::Sheet(
        root,
        {
            kit::Title("menu.title"),
            kit::Cells(
                3, 260,
                {
                    Entry("Creatures", "paw", kit::earth, "menu.creatures", on(&MainMenuDialog::ShowMyCreatures)),
                    Entry("Bag", "briefcase", kit::action, "menu.bag", on(&MainMenuDialog::ShowMyBag)),
                    Entry("Shop", "cart", kit::gold, "menu.shop", on(&MainMenuDialog::OpenShop)),
                    Entry("Bonuses", "play-circle", kit::fire, "menu.bonuses",
                          RewardedVideoButton::ShowRewardedVideoPanel)
                        .With<RewardedVideoButton>(),
                    Entry("Book", "book-open-variant", kit::water, "menu.book", on(&MainMenuDialog::OpenCredex)),
                    Entry("Places", "castle", kit::fire, "menu.places", on(&MainMenuDialog::OpenActiveObjects)),
                    Entry("Magic", "auto-fix", kit::dungeon, "menu.magic", on(&MainMenuDialog::OpenMagic)),
                    Entry("Quests", "flag", kit::wind, "menu.quests", on(&MainMenuDialog::OpenQuests))
                        .Holding({kit::Dot().Named("NewTasks").Hidden()})
                        .Then([](GameObject& entry) {
                            // The dot is built hidden, so the search has to include inactive
                            // objects to find it.
                            entry.Add<TutorQuestNewMarker>().Marker = *entry.Find("NewTasks", Search::IncludeInactive);
                        }),
                    Entry("Duels", "sword", kit::danger, "menu.duels", on(&MainMenuDialog::OpenWizardDuels))
                        .With<RefusingButton>()
                        .Into(menu.wizardButon),
                    Entry("Ratings", "trophy", kit::gold, "menu.ratings", on(&MainMenuDialog::OpenRating))
                        .Into(menu.ratingButton),
                    empty.Into(menu.ratingEmptySlot),
                    Entry("Contest", "crown", kit::dungeon, "menu.contest", on(&MainMenuDialog::OpenContest))
                        .With<RefusingButton>()
                        .Into(menu.contestButton),
                    empty.Into(menu.contestEmptySlot),
                    Entry("Settings", "settings", kit::softInk, "menu.settings", on(&MainMenuDialog::OpenSettings)),
                    Entry("Info", "information", kit::water, "menu.info", on(&MainMenuDialog::OpenInfo))
                        .Holding({kit::Dot().Pinned(anchor::topRight, {-40, -10}).Into(menu.infoBtnNotification)}),
                }),
            kit::CloseButton(Bind(&menu, &MainMenuDialog::Hide)),
        });
}

// The order of the numbers is the order of drawing: shadow, light, then the face on top. The face
// still takes index 0 of the panel's texts, so the indices don't follow the drawing order. All
// three sit at the centre, the shadow shifted by 8 units and the light by 5 the other way.
void BuildLevelUp(GameObject& root) {
    auto& panel = root.Add<LevelUpPanelController>();
    // The number three times over, as a shadow, a light and the face.
    const kit::Node number = kit::Hero().FontSize(220);
    kit::Dialog(
        root,
        {
            kit::Glow(360, kit::gold)
                .Holding({
                    number.Inked(kit::night.WithAlpha(0.25f)).Pinned(anchor::center, {8, -8}).Into(panel.textMeshes[1]),
                    number.Inked(kit::gold.Lighter(0.4f)).Pinned(anchor::center, {-5, 5}).Into(panel.textMeshes[2]),
                    number.Outlined().Inked(kit::gold).Pinned(anchor::center).Into(panel.textMeshes[0]),
                }),
            kit::Title("levelUp.title"),
            kit::PrimaryButton("levelUp.ok", kit::Tone::Gold)
                .Named("LevelUpOk")
                .OnBackKey()
                .OnClick(Bind(&panel, &LevelUpPanelController::OnClick)),
        });
}

// The three layer pictures lie on the same spot at the same size. Each goes to a field of its own,
// so the panel can address them separately. The description text starts without a key and is
// likewise left to the panel.
void BuildLayerUp(GameObject& root) {
    auto& panel = root.Add<LayerUpPanel>();
    kit::Dialog(
        root,
        {
            kit::Layers({
                            kit::Picture(300, "UI/Sprites/Common/layer0").Into(panel.bronzeImg),
                            kit::Picture(300, "UI/Sprites/Common/layer1").Into(panel.silverImg),
                            kit::Picture(300, "UI/Sprites/Common/layer2").Into(panel.goldImg),
                        })
                .Size(300),
            kit::Title("layerUp.title"),
            kit::Body().Into(panel.description),
            kit::PrimaryButton("layerUp.ok").Named("LayerUpOk").OnBackKey().OnClick(Bind(&panel, &LayerUpPanel::Close)),
        });
}

// The ring takes the full 220 units and the model 180, which leaves 20 on each side for the ring.
// The filler and the marker of the experience both go to the panel, as does the level badge, and a
// press anywhere on the portrait opens the account screen.
kit::Node Portrait(AvaSmallPanel& panel) {
    return kit::Layers(
               {
                   kit::Ring(panel.accountExpFiller, portraitSize, kit::gold),
                   kit::ModelView(panel.avatarContainer, 0.9f).Size(portraitSize - 40).Pinned(anchor::center).Clipped(),
                   kit::Dot().Tinted(kit::gold).Pinned(anchor::center).Into(panel.accountExpMarker),
                   kit::Badge(kit::action).Pinned(anchor::bottomRight).Named("Level").Into(panel.levelText),
               })
        .Size(portraitSize)
        .Named("Portrait")
        .Pressable()
        .OnClick(Bind(&panel, &AvaSmallPanel::OpenAccountScreen));
}

// A smaller counterpart of the portrait, with 90 units of model inside a ring of 110. It is built
// hidden, and the panel receives the whole group as buddyPanel so that it can be shown when
// wanted.
kit::Node Buddy(AvaSmallPanel& panel) {
    return kit::Layers({
                           kit::Ring(panel.buddyProgressFiller, 110, kit::earth),
                           kit::ModelView(panel.buddyContainer, 0.9f).Size(90).Pinned(anchor::center),
                           kit::Dot().Tinted(kit::earth).Pinned(anchor::center).Into(panel.buddyProgressMarker),
                       })
        .Size(110)
        .Named("Buddy")
        .Hidden()
        .Into(panel.buddyPanel);
}

} // namespace

AvaSmallPanel& BuildPortrait(GameObject& widgets) {
    // The corner fills the widget container, so the row below can be pinned to the bottom left of
    // the screen area.
    GameObject& corner = kit::Node("AvaSmallPanel").Filling().BuildUnder(widgets);
    corner.SetActive(false); // it wakes with its parts in place
    auto& panel = corner.Add<AvaSmallPanel>();
    // The nickname and the buddy share a column beside the portrait. The debug and dungeon buttons
    // begin hidden, and the panel holds references to both.
    kit::Row({
                 Portrait(panel),
                 kit::Column({kit::HudPill({kit::Body().Bold().OnDark().Into(panel.nicknameText)}), Buddy(panel)})
                     .Spacing(kit::step),
                 kit::GlyphButton("bug", kit::touchTarget)
                     .Named("Debug")
                     .Hidden()
                     .OnClick(Bind(&panel, &AvaSmallPanel::OpenAvatarPanel))
                     .Into(panel.debugButton),
                 kit::SecondaryButton("world.leaveDungeon")
                     .Named("LeaveDungeon")
                     .Hidden()
                     .OnClick(Bind(&panel, &AvaSmallPanel::LeaveDungeon))
                     .Then([](GameObject& object) {
                         // The extra component sits on the button object itself and gets the
                         // button's first graphic and its text, so it can reach their look
                         // directly.
                         auto& button = object.Add<LeaveDungeonButton>();
                         // The button is hidden at this point, so both searches must include
                         // inactive objects.
                         button.backImg = object.FindInChildren<Graphic>(Search::IncludeInactive);
                         button.label = object.FindInChildren<Text>(Search::IncludeInactive);
                     })
                     .Into(panel.leaveDungeonPanel),
             })
        .Spacing(kit::gap)
        .Pinned(anchor::bottomLeft, {kit::margin, kit::margin})
        .BuildUnder(corner);
    corner.SetActive(true);
    return panel;
}

// Needs the world's widget container to exist already, since it is dereferenced at once. The
// reference that BuildPortrait returns isn't needed here.
void BuildPlayerWidgets(WorldContext& world) {
    GameObject& widgets = *world.worldWidgetContainer;
    BuildPortrait(widgets);

    // With its lower edge 35 above the margin, the 150 button has its middle at 35 + 75 = 110,
    // which is also half the height of the 220 portrait in the opposite corner.
    world.mainMenuButton = kit::RoundButton(kit::Glyph("menu", 72), 150, kit::Tone::Action)
                               .Named("MainMenuButton")
                               .OnClick([] { MainMenuDialog::Open(); })
                               .Pinned(anchor::bottomRight, {-kit::margin, kit::margin + 35})
                               .BuildUnder(widgets);
}

// Hands over the builders without running them here, so it can be called before a world screen
// exists. The portrait and the menu button aren't registered, as BuildPlayerWidgets creates them
// for a given world.
void RegisterPlayerViews() {
    Prefabs::ui.mainMenuDialog.Register(BuildMainMenu);
    Prefabs::ui.levelUpPanel.Register(BuildLevelUp);
    Prefabs::ui.layerUpPanel.Register(BuildLayerUp);
}

} // namespace KorvelithGo
