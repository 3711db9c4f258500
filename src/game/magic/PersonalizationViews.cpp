/*
 * Builds the personalization sheet and registers it under the asset name that
 * PersonalizationPanel::Of asks for. One table joins each kind to its row field and press handler,
 * and the sheet gets one row for each entry. While the tree is built, Into fills the references
 * that the panel code later writes texts and states to. The explanation is a second dialog on a
 * child object that starts hidden and confirms through the callback that the panel gives it.
 */
#include "game/magic/PersonalizationViews.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/magic/PersonalizationPanel.h"
#include "protocol/EnumTraits.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Asset.h"
#include "shell/resources/Sprites.h"
#include "state/LocalizedTitles.h"

namespace KorvelithGo {
namespace {

constexpr const char* coin = "UI/Sprites/Common/coin_78x78";

// Pointers to members let one Row function serve all five kinds: row says which panel field
// receives the built item, make which method a press calls.
struct Kind {
    PersonalizedStop type;
    Ref<PersonalizedItem> PersonalizationPanel::* row;
    void (PersonalizationPanel::*make)();
};

// The order here is the order of the rows on the sheet. A new kind also needs a field in
// PersonalizationPanel and an entry in its Rows, or Show will not reset its state.
constexpr Kind kinds[] = {
    {PersonalizedStop::BALLS, &PersonalizationPanel::ballsItem, &PersonalizationPanel::MakeBallPersonalization},
    {PersonalizedStop::HEALS, &PersonalizationPanel::healsItem, &PersonalizationPanel::MakeHealsPersonalization},
    {PersonalizedStop::RESURRECTIONS, &PersonalizationPanel::resusrectionsItem,
     &PersonalizationPanel::MakeRessurectionsPersonalization},
    {PersonalizedStop::EGGS, &PersonalizationPanel::eggsItem, &PersonalizationPanel::MakeEggsPersonalization},
    {PersonalizedStop::FOODS, &PersonalizationPanel::foodItem, &PersonalizationPanel::MakeFoodPersonalization},
};

// kind is captured by value because the callback needs the object being built and so can run after
// Row has returned; panel is captured by reference and has to be alive then.
kit::Node Row(PersonalizationPanel& panel, const Kind& kind) {
    const std::string name(EnumName(kind.type));
    return kit::Node(name).Then([&panel, kind, name](GameObject& root) {
        auto& row = root.Add<PersonalizedItem>();
        row.Type = kind.type;
        panel.*kind.row = row;
        // The offer backing lies under the price and is reached through row.offerPriceBg, so it
        // can be switched without touching the text.
        const kit::Node price =
            kit::Layers({
                            kit::Node("Offer").Backed(kit::fire, 42).Filling().Into(row.offerPriceBg),
                            kit::Row({kit::Picture(48, coin), kit::Body().Bold().Into(row.price)})
                                .Spacing(kit::step)
                                .Padding({.left = kit::gap, .right = kit::gap}),
                        })
                .Height(84);
        kit::ListRow(kit::Picture(132).Edit<Image>(
                         [kind](Image& image) { image.SetTexture(Sprites::GetPersonalization(kind.type)); }),
                     {kit::Body().Bold().Lines(2).Edit<Text>(
                         [kind](Text& text) { text.SetText(LocalizedTitles::PersonalizationTitle(kind.type)); })},
                     {price, kit::Glyph("close-circle", 72).Tinted(kit::danger).Named("Cancel").Into(row.cancelBtn)})
            .Pressable()
            .Named(name)
            .OnClick(Bind(&panel, kind.make))
            .BuildOn(root);
        // Fetched after BuildOn, because the pressable row puts its button on root only then.
        row.applyButton = &root.Get<Button>();
    });
}

void BuildDescription(GameObject& root, PersonalizationPanel& owner) {
    auto& panel = root.Add<PersonalizationDescriptionPanel>();
    // Lets the panel open the explanation, refresh its balance and hide it together with itself.
    owner.descriptionPanel = panel;
    kit::Dialog(root, {
                          kit::Title().Into(panel.title),
                          kit::Body().Inked(kit::softInk).Into(panel.description),
                          kit::Row({kit::Picture(72, coin), kit::Title().Named("Price").Into(panel.price)})
                              .Spacing(kit::step)
                              .Aligned(anchor::center),
                          kit::Row({kit::Caption("key.personalization.balance").Inked(kit::softInk),
                                    kit::Body().Bold().Into(panel.balanceValue)})
                              .Spacing(kit::step)
                              .Aligned(anchor::center),
                          kit::EqualRow({
                              kit::SecondaryButton("key.button.cancel.pure")
                                  .Named("DescriptionCancel")
                                  .OnBackKey()
                                  .OnClick(Bind(&panel, &DialogBehaviour::Hide)),
                              kit::PrimaryButton("key.button.buy")
                                  .Named("DescriptionBuy")
                                  .OnClick(Bind(&panel, &PersonalizationDescriptionPanel::DoBuy)),
                          }),
                      });
}

void BuildPersonalization(GameObject& root) {
    auto& panel = root.Add<PersonalizationPanel>();
    kit::Nodes rows;
    for (const Kind& kind : kinds)
        rows.push_back(Row(panel, kind));
    kit::Sheet(root,
               {
                   kit::Title("key.personalization.title"),
                   kit::Row({kit::Caption("key.personalization.balance").Inked(kit::softInk), kit::Picture(48, coin),
                             kit::Body().Bold().Named("Balance").Into(panel.balanceValue)})
                       .Spacing(kit::step)
                       .Aligned(anchor::center),
                   kit::Column(std::move(rows)).Spacing(kit::step),
                   kit::CloseButton(Bind(&panel, &DialogBehaviour::Hide)),
               });
    GameObject& description = root.AddChild("Description");
    BuildDescription(description, panel);
    // Hidden until ShowDescriptionPanel shows it; built first, so its references are filled by
    // then.
    description.SetActive(false);
}

} // namespace

void RegisterPersonalizationViews() {
    // The path must equal panelAsset in PersonalizationPanel.cpp, as the panel is looked up by it.
    GameObjectAsset{"UI/PersonalizationPanel"}.Register(BuildPersonalization);
}

} // namespace KorvelithGo
