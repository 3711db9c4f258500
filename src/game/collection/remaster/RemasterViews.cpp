/*
 * Builds the remaster dialog's node tree and wires it to a RemasterPanel on the same root. Small
 * helpers make the repeated pieces, and each piece stores the object it creates in a field of the
 * panel, through which the panel later fills texts and toggles parts. Clicks go the other way,
 * from the buttons to the panel's methods. The builder is registered as a prefab, so it has to be
 * registered before RemasterPanel::ChooseCreature instantiates that prefab.
 */
#include "game/collection/remaster/RemasterViews.h"

#include "game/collection/remaster/RemasterPanel.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

// The field is taken by reference because Into binds the built button to it; the panel enables and
// hides the button through that field.
kit::Node Redraw(std::string name, Ref<Button>& field, Action onClick) {
    return kit::GlyphButton("autorenew", kit::touchTarget, kit::Tone::Action)
        .Named(std::move(name))
        .OnClick(std::move(onClick))
        .Into(field);
}

// The field receives only the number. The unit is a separate caption, so a later SetText on the
// number leaves it in place.
kit::Node Figure(Ref<Text>& field, std::string unit) {
    return kit::Row({kit::Body().Bold().Into(field), kit::Caption().Says(std::move(unit))}).Spacing(kit::step / 2);
}

// Both variants are built, and UpdateSkills picks the one to show. The bar widths keep them about
// equally long: two bars of 40 make 80, three of 26 make 78, before the spacing.
kit::Node Charges(Ref<GameObject>& field, int count, std::string name) {
    kit::Nodes bars;
    for (int i = 0; i < count; ++i)
        bars.push_back(kit::Node("Charge").Backed(kit::action, 8).Size(count == 2 ? 40 : 26, 16));
    return kit::Row(std::move(bars)).Spacing(kit::step / 2).Named(std::move(name)).Into(field);
}

void BuildRemaster(GameObject& root) {
    // Added before any node is described, since the nodes below bind to this component's fields
    // and methods.
    auto& panel = root.Add<RemasterPanel>();
    const kit::Node specRow =
        kit::Row({
                     kit::Picture(72).Into(panel.specIcon),
                     kit::Body().Bold().Left().Grow().Named("Spec").Into(panel.specLabel),
                     kit::Node("SpecChosen").Hidden().Into(panel.selectedSpec),
                     Redraw("SelectSpec", panel.selectSpecBtn, Bind(&panel, &RemasterPanel::SelectSpecialization)),
                 })
            .Spacing(kit::gap)
            .Named("Specialization");
    // The confirm button starts hidden and takes the close button's place after a success; both
    // lead to Close. The dialog has to be built before the list at the end is filled, because that
    // list dereferences selectSpecBtn, which is set by the building.
    kit::Dialog(
        root,
        {
            kit::Title().Elided().Named("Name").Into(panel.creatureName),
            kit::Layers({
                            kit::Glow(620, kit::gold.WithAlpha(0.5f)),
                            kit::ModelView(panel.CreatureModelPos, 1.3f).Named("Model"),
                            kit::Glow(700, kit::gold)
                                .With<kit::Ripple>([](kit::Ripple& ripple) {
                                    // The glow of 700 grows to 1.6 times its size, 1120, in 0.9
                                    // seconds. The node starts hidden, and
                                    // RemasterPanel::OnSuccess switches it off and on to play it.
                                    ripple.seconds = 0.9f;
                                    ripple.toScale = 1.6f;
                                })
                                .Named("Effect")
                                .Hidden()
                                .Into(panel.effectAnim),
                        })
                .Height(420),
            kit::Card({
                kit::Row(
                    {
                        kit::Column({
                                        kit::Body().Left().Lines(1).Named("MainSkill").Into(panel.mainSkillName),
                                        kit::Row({Figure(panel.mainSkillDps, "DPS"), Figure(panel.mainSkillEps, "EPS")})
                                            .Spacing(kit::gap),
                                    })
                            .Spacing(0)
                            .Grow(),
                        kit::Node("MainChosen").Hidden().Into(panel.selectedMain),
                        Redraw("SelectMain", panel.selectMainBtn, Bind(&panel, &RemasterPanel::SelectMainSkill)),
                    })
                    .Spacing(kit::gap),
                kit::Divider(),
                kit::Row(
                    {
                        kit::Column({
                                        kit::Body().Left().Lines(1).Named("ChargedSkill").Into(panel.chargedSkillName),
                                        kit::Row({Charges(panel.twoCharges, 2, "TwoCharges"),
                                                  Charges(panel.threeCharges, 3, "ThreeCharges"),
                                                  Figure(panel.chargedSkillDps, "DPS")})
                                            .Spacing(kit::gap),
                                    })
                            .Spacing(0)
                            .Grow(),
                        kit::Node("ChargedChosen").Hidden().Into(panel.selectedCharged),
                        Redraw("SelectCharged", panel.selectChargedBtn,
                               Bind(&panel, &RemasterPanel::SelectChargedSkill)),
                    })
                    .Spacing(kit::gap),
                kit::Divider(),
                specRow,
            }),
            kit::PrimaryButton("key.button.ok")
                .Named("Confirm")
                .Hidden()
                .OnBackKey()
                .OnClick(Bind(&panel, &RemasterPanel::Close))
                .Into(panel.confirmButton),
            kit::CloseButton(Bind(&panel, &RemasterPanel::Close)).Into(panel.closeButton),
        });
    // Without the artifact only the choice goes: the row still tells the creature's specialization.
    panel.changeSpecializationObjects = {panel.selectSpecBtn->Object()};
}

} // namespace

void RegisterRemasterViews() {
    Prefabs::ui.remasterPanel.Register(BuildRemaster);
}

} // namespace KorvelithGo
