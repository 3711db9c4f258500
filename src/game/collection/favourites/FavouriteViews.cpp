/*
 * Builds the four chips of the favourite groups and ties them to a FavoriteGroupSelector, which
 * moves them from then on.
 */
#include "game/collection/favourites/FavouriteViews.h"

#include "game/collection/favourites/FavoriteGroupSelector.h"
#include "shell/kit/Kit.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

constexpr float chipSize = 110;
/// Tall enough for the unfolded stack; the chips stand from its top.
constexpr float stackHeight = 560;
// Used for the chips' pinned position and, through originY, for the selector's sums. The lowest
// open chip stands at -140 - 303 = -443, within the stack's 560.
constexpr float topGap = 140;

kit::Node Chip(int group, Color color) {
    // A corner radius of half the size makes the chip round.
    return kit::Layers({kit::Glyph("sword", 56).Inked(kit::card).Aligned(anchor::center)})
        .Backed(color, chipSize / 2)
        .Raised()
        .Pressable()
        .Size(chipSize)
        .Named(fmt::format("Group{}", group))
        .Pinned(anchor::top, {0, -topGap});
}

} // namespace

kit::Node FavoriteGroupStack(Ref<FavoriteGroupSelector>& field) {
    return kit::Area({
                         Chip(0, kit::softInk),
                         Chip(1, kit::earth),
                         Chip(2, kit::gold),
                         Chip(3, kit::danger),
                     })
        .Size(chipSize + 2 * kit::step, stackHeight)
        .Named("FavoriteGroups")
        .With<FavoriteGroupSelector>([](FavoriteGroupSelector& selector) {
            selector.originY = -topGap;
            for (int group = 0; group < 4; ++group) {
                // Children are taken by position, so the order of the chips in the Area above has
                // to be the order of the group numbers.
                GameObject& chip = selector.Object().Child(group);
                selector.chips[size_t(group)] = chip;
                selector.slots[size_t(group)] = chip.FindInChildren<Text>(Search::IncludeInactive);
                // The group is captured by value, so each chip keeps its own number after the loop
                // has moved on.
                chip.Get<Button>().onClick.AddListener(
                    Bind(&selector, [&selector, group] { selector.OnButtonClick(group); }));
            }
        })
        .Into(field);
}

} // namespace KorvelithGo
