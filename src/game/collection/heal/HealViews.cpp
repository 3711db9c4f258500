/*
 * Lays out the potion chooser, the page that lists the creatures to heal, and the strip above a
 * chooser, each as a tree of kit nodes. A builder adds its component to the root first, then the
 * nodes write references to themselves into that component's fields or are looked up by name once
 * the strip or list is wired. Those names are therefore a contract between the layout and the
 * wiring code: renaming a node in one place breaks the other. RegisterHealViews ties the two full
 * views to their prefabs, while HealTitle is returned as a node for other layouts to embed.
 */
#include "game/collection/heal/HealViews.h"

#include "game/collection/heal/BaseUseBottlePanel.h"
#include "game/collection/heal/CreaturesHealMain.h"
#include "game/collection/heal/HealSelectionTitle.h"
#include "shell/GameContext.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

// The slot's picture is cut from this width less a gap on either side, and the scrolling row in
// BuildUsePotionPanel is 100 taller than it, 320 in all, so changing it moves both.
constexpr float slotSize = 220;
constexpr float stageHeight = 420;

// Serves as the template for one potion in the chooser's row. It keeps no reference to the picture
// or the count, so their node names are the only handle it leaves to code that fills a slot.
void BuildPotionSlot(GameObject& root) {
    kit::Column({
                    kit::Picture(slotSize - 2 * kit::gap).Named("ItemPic"),
                    kit::Heading().Bold().Named("count"),
                })
        .Spacing(0)
        .Padding(kit::step)
        .Backed(kit::card)
        .Raised()
        .Width(slotSize)
        .Pressable()
        .BuildOn(root);
}

// One coloured layer of the stage, hidden at first and entered in the chooser's `backgrounds`
// under its element. The edit step holds the chooser by reference, so the component has to exist
// before this is called. An element without such a layer gets no entry from this layout.
kit::Node ElementGround(BaseUseBottlePanel& chooser, ElementType element, Color color) {
    return kit::Node(fmt::format("Bg{}", EnumName(element)))
        .Backed(color.Lighter(0.55f), kit::cardRadius)
        .Filling()
        .Hidden()
        .Edit<Box>([&chooser, element](Box& box) { chooser.backgrounds[element] = box.Object(); });
}

void BuildUsePotionPanel(GameObject& root) {
    // Added before the sheet is described, because the nodes below store themselves in its fields
    // and the buttons bind to it. Mind that `title` and `Title` are two fields: the first takes
    // the large title on top, the second the "choose" heading above the potions.
    auto& chooser = root.Add<UsePotionPanel>();
    chooser.PotionSlotTemplate = Template("PotionSlot", BuildPotionSlot);
    kit::Sheet(root,
               {
                   kit::Title().Named("Title").Into(chooser.title),
                   kit::Layers({
                                   ElementGround(chooser, ElementType::FIRE, kit::fire),
                                   ElementGround(chooser, ElementType::WATER, kit::water),
                                   ElementGround(chooser, ElementType::WIND, kit::wind),
                                   ElementGround(chooser, ElementType::EARTH, kit::earth),
                                   ElementGround(chooser, ElementType::DUNGEON, kit::dungeon),
                                   kit::ModelView(chooser.CreatureModelPos, 1.3f).Named("Model"),
                               })
                       .Height(stageHeight),
                   kit::Bar(chooser.hpFiller, kit::earth, 24),
                   kit::Body().Bold().Named("Hp").Into(chooser.CreatureHp),
                   kit::Heading("key.potionUseMenu.choose").Inked(kit::softInk).Named("Heading").Into(chooser.Title),
                   kit::SidewaysScroll(kit::Row().Spacing(kit::gap).Named("Potions").Into(chooser.PotionsList))
                       .Height(slotSize + 100),
                   kit::Body().Inked(kit::softInk).Named("NoItems").Hidden().Into(chooser.NoItems),
                   kit::SecondaryButton("key.potionUseMenu.shop")
                       .Named("Shop")
                       .OnClick(Bind(&chooser, &BaseUseBottlePanel::openShop)),
                   kit::CloseButton(Bind(&chooser, &BaseUseBottlePanel::Close)),
               });
}

// Shared by HealTitle and HealPageTitle, so a change here shows in both strips. WireStrip finds
// the four named nodes again. The caption and the number sit together in "QuantityRow" so that one
// object can hide both where there is nothing to count.
kit::Node StripRow() {
    return kit::Row({
                        kit::Picture(260).Named("ItemPic"),
                        kit::Column({
                                        kit::Title().Left().Named("ItemName"),
                                        kit::Row({kit::Caption("key.potionUseMenu.left").Inked(kit::softInk),
                                                  kit::Heading().Bold().Named("Quantity")})
                                            .Spacing(kit::step)
                                            .Aligned(anchor::left)
                                            .Named("QuantityRow"),
                                    })
                            .Spacing(kit::step)
                            .Grow(),
                    })
        .Spacing(kit::gap);
}

// Tolerates a missing object as well as one without a text, giving null for either, since only one
// of the two strips has a purpose and a hint.
Text* TextNamed(GameObject& root, std::string_view name) {
    GameObject* found = root.Find(name, Search::IncludeInactive);
    return found ? found->TryGet<Text>() : nullptr;
}

// Fills the component from the nodes below its own object. Inactive ones are included because both
// strips start hidden. The picture, name and quantity are dereferenced at once, so a layout wired
// with this must contain them; "Purpose" and "Hint" may be absent and then stay null.
void WireStrip(HealSelectionTitle& strip) {
    GameObject& root = strip.Object();
    strip.itemImg = root.Find("ItemPic", Search::IncludeInactive)->Get<Image>();
    strip.title = root.Find("ItemName", Search::IncludeInactive)->Get<Text>();
    strip.quantity = root.Find("Quantity", Search::IncludeInactive)->Get<Text>();
    strip.quantityObj = root.Find("QuantityRow", Search::IncludeInactive);
    strip.purpose = TextNamed(root, "Purpose");
    strip.hint = TextNamed(root, "Hint");
}

/// The heal chooser's head: what the page is for, the potion on a card, and what to do.
kit::Node HealPageTitle() {
    // The card in the middle is the same row that HealTitle uses. The texts around it are named
    // "Purpose" and "Hint", which is what makes WireStrip find them here.
    return kit::Column({
                           kit::Title().Named("Purpose"),
                           StripRow().Padding(kit::gap).Backed(kit::card, kit::cardRadius).Raised(),
                           kit::Body().Inked(kit::softInk).Named("Hint"),
                       })
        .Spacing(kit::gap)
        .Padding(Insets::Symmetric(kit::margin, 0))
        .Named("HealTitle")
        .Hidden()
        .With<HealSelectionTitle>(WireStrip);
}

} // namespace

// Has no "Purpose" or "Hint" node, so those two fields of the strip are null here and code that
// fills a strip has to check them.
kit::Node HealTitle() {
    return StripRow()
        .Padding({kit::margin, kit::margin, kit::margin, 0})
        .Named("HealTitle")
        .Hidden()
        .With<HealSelectionTitle>(WireStrip);
}

namespace {

// The tiles and the "Empty" column are layers of one area, the latter hidden at first, so the list
// can swap one for the other without moving the page.
void BuildCreaturesHeal(GameObject& root) {
    root.Add<CreaturesHealMain>();
    kit::Page(root, {
                        HealPageTitle(),
                        kit::Layers({
                                        kit::Scroll(kit::Cells(3, 420).Named("Tiles")).Filling(),
                                        kit::Column({
                                                        kit::Medallion("heart-pulse", kit::softInk, 216),
                                                        kit::Body().Inked(kit::softInk).Named("Reason"),
                                                    })
                                            .Spacing(3 * kit::step)
                                            .Padding(2 * kit::margin)
                                            .Named("Empty")
                                            .Hidden(),
                                    })
                            .Grow()
                            .Named("CreatureList")
                            .With<CreatureList>([](CreatureList& list) {
                                // This is the "CreatureList" layer, not the page's root of the
                                // same name outside, so the searches below see only the tiles and
                                // the empty state.
                                GameObject& root = list.Object();
                                list.list = root.Find("Tiles", Search::IncludeInactive);
                                list.emptyState = root.Find("Empty", Search::IncludeInactive);
                                list.emptyText = root.Find("Reason", Search::IncludeInactive)->Get<Text>();
                                // The title stands beside the list rather than inside it, so the
                                // search starts from the parent. It must include inactive objects,
                                // as HealPageTitle begins hidden.
                                list._healSelectionTitle =
                                    root.Parent()->FindInChildren<HealSelectionTitle>(Search::IncludeInactive);
                            }),
                        kit::CloseButton([] {
                            // The context is looked up at the tap instead of being captured, and
                            // without one the tap does nothing.
                            if (GameContext::i) GameContext::i->CreaturesHeal().Hide();
                        }),
                    });
}

} // namespace

// BuildPotionSlot is not registered here, since BuildUsePotionPanel passes it on as a template
// itself.
void RegisterHealViews() {
    Prefabs::ui.creaturesHeal.Register(BuildCreaturesHeal);
    Prefabs::ui.usePotionPanel.Register(BuildUsePotionPanel);
}

} // namespace KorvelithGo
