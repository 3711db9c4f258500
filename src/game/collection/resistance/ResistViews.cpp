/*
 * Builds the resistance dialog and the two sacrifice halos, and registers them as prefabs. The
 * dialog's nodes bind to the fields of a ResistDetailsController, while each slot finds its own
 * parts by node name and then adds itself to the controller's list. The halos carry a
 * SacrificeEffect, which the controller starts and finishes. All three have to be registered
 * before the dialog and its effects are instantiated.
 */
#include "game/collection/resistance/ResistViews.h"

#include "game/collection/resistance/ResistDetailsController.h"
#include "game/collection/tile/TileViews.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

// These two sizes also set the size of the halos, so changing one resizes the picture and its
// effect together.
constexpr float iconSize = 240;
constexpr float slotSize = 220;

// A row of as many stars as the tier, named for example "Tier2", the name that Slot searches for.
// It starts hidden, and ResistSacrificeSlotButton::SetData shows the matching one.
kit::Node TierPips(int tier) {
    kit::Nodes pips;
    for (int i = 0; i < tier; ++i)
        pips.push_back(kit::Glyph("star", 36).Inked(kit::gold));
    return kit::Row(std::move(pips)).Spacing(0).Named(fmt::format("Tier{}", tier)).Hidden();
}

kit::Node Slot(ResistDetailsController& dialog, int number) {
    // The backing's radius is half the slot's size, 110 of 220, which makes it round. The three
    // star rows lie on top of each other in a strip of fixed height, since at most one shows at a
    // time.
    return kit::Column({
                           kit::Layers({kit::Picture(slotSize - 2 * kit::gap).Named("Icon").Aligned(anchor::center)})
                               .Size(slotSize)
                               .Backed(kit::groove, slotSize / 2),
                           kit::Layers({TierPips(1), TierPips(2), TierPips(3)}).Height(40),
                       })
        .Spacing(kit::step)
        .Pressable()
        .Named(fmt::format("Slot{}", number))
        .With<ResistSacrificeSlotButton>([&dialog](ResistSacrificeSlotButton& slot) {
            // The names have to match those given to the nodes above. The search includes inactive
            // objects because the star rows are hidden, and it would miss them otherwise.
            GameObject& root = slot.Object();
            slot.CreatureIcon = root.Find("Icon", Search::IncludeInactive)->Get<Image>();
            slot.SlotTier1 = root.Find("Tier1", Search::IncludeInactive);
            slot.SlotTier2 = root.Find("Tier2", Search::IncludeInactive);
            slot.SlotTier3 = root.Find("Tier3", Search::IncludeInactive);
            root.Get<Button>().onClick.AddListener(Bind(&slot, &ResistSacrificeSlotButton::OnSelectCreature));
            // The position in this list becomes the slot number in UpdateDetails and so the index
            // of the chosen id. The `number` parameter only names the node, so the slots have to
            // be built in order.
            dialog.SlotButtons.push_back(slot);
        });
}

void BuildResistDetails(GameObject& root) {
    // Added first, because the nodes below take references to its fields and bind clicks to its
    // methods.
    auto& dialog = root.Add<ResistDetailsController>();
    kit::Dialog(root,
                {
                    kit::Title("resist.title"),
                    kit::Layers({
                                    kit::Glow(iconSize + 120, kit::gold.WithAlpha(0.6f)),
                                    kit::Picture(iconSize).Named("CreatureIcon").Into(dialog.CreatureIcon),
                                    kit::Picture(72).Named("Spec").Pinned(anchor::bottomRight).Into(dialog.SpecIcon),
                                })
                        .Size(iconSize + 2 * kit::gap)
                        .Aligned(anchor::center),
                    kit::Row({kit::Heading().Bold().Named("Name").Into(dialog.Name), TierBadge(dialog.creatureTier)})
                        .Spacing(kit::gap)
                        .Aligned(anchor::center),
                    kit::Body().Bold().Inked(kit::deepAction).Named("Resist").Into(dialog.ResistDescr),
                    kit::Caption().Inked(kit::softInk).Named("General").Into(dialog.GeneralDescr),
                    kit::EqualRow({Slot(dialog, 0), Slot(dialog, 1), Slot(dialog, 2)}).Spacing(kit::gap),
                    kit::Body().Bold().Named("Expected").Into(dialog.ExpectedResultDescr),
                    kit::Caption().Inked(kit::softInk).Named("Matching").Into(dialog.MatchingCreaturesDescr),
                    kit::PrimaryButton("resist.modify")
                        .Named("Modify")
                        .OnClick(Bind(&dialog, &ResistDetailsController::OnResistModify))
                        .Into(dialog.ModifyButton),
                    kit::CloseButton(Bind(&dialog, &ResistDetailsController::Close)),
                });
}

/// A halo of the sacrifice: gold round the creature that gains, violet round each that gives.
void BuildGlow(GameObject& root, Color color, float size) {
    // StartEffect looks this component up on the instantiated root, so both halos need it there.
    root.Add<SacrificeEffect>();
    kit::Layers({
                    kit::Glow(size, color).With<kit::Pulse>([](kit::Pulse& pulse) { pulse.amount = 0.12f; }),
                    kit::Node("Ring")
                        .Backed(colors::clear, size / 4)
                        .Edit<Box>([color](Box& ring) {
                            // The fill is clear, so only an outline 8 wide is seen, in a lighter
                            // shade of the halo's colour. At a size of 400 the ring is 200 across
                            // with a radius of 100, which makes it a circle.
                            ring.ringWidth = 8;
                            ring.SetColor(color.Lighter(0.4f));
                        })
                        .Size(size / 2)
                        .Aligned(anchor::center)
                        .With<kit::Pulse>([](kit::Pulse& pulse) {
                            // The ring pulses more strongly than the glow behind it, by 0.2
                            // against 0.12, and sets a period of its own.
                            pulse.amount = 0.2f;
                            pulse.period = 0.9f;
                        }),
                })
        .Filling()
        .BuildOn(root);
}

} // namespace

// The lambdas supply the colour and size that BuildGlow needs beyond the root. The halos come out
// larger than what they surround: 240 + 160 = 400 for the creature that gains, 220 + 80 = 300 for
// each slot.
void RegisterResistViews() {
    Prefabs::ui.resistDetailsPanel.Register(BuildResistDetails);
    Prefabs::sprites.sacrificeMasterEffect.Register(
        [](GameObject& root) { BuildGlow(root, kit::gold, iconSize + 160); });
    Prefabs::sprites.sacrificeVictimEffect.Register(
        [](GameObject& root) { BuildGlow(root, kit::dungeon.Lighter(0.3f), slotSize + 80); });
}

} // namespace KorvelithGo
