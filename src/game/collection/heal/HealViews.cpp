#include "game/collection/heal/HealViews.h"

#include "game/collection/heal/BaseUseBottlePanel.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

constexpr float slotSize = 220;
constexpr float stageHeight = 420;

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

kit::Node ElementGround(BaseUseBottlePanel& chooser, ElementType element, Color color) {
    return kit::Node(fmt::format("Bg{}", EnumName(element)))
        .Backed(color.Lighter(0.55f), kit::cardRadius)
        .Filling()
        .Hidden()
        .Edit<Box>([&chooser, element](Box& box) { chooser.backgrounds[element] = box.Object(); });
}

void BuildUsePotionPanel(GameObject& root) {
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

} // namespace

void RegisterHealViews() {
    Prefabs::ui.usePotionPanel.Register(BuildUsePotionPanel);
}

} // namespace KorvelithGo
