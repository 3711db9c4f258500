/*
 * Turns the traits of a species into shapes on its figure. It works on a copy of the trait map, so
 * the species keeps its own, and goes through the slots group by group, so the slots' order and
 * not the table's decides what is added first. Entries are erased once added, which leaves only
 * those with an unknown slot for the error at the end.
 */
#include "tools/art/creatures/Traits.h"

#include "tools/art/creatures/Slot.h"

namespace art {
namespace {

/// A trait that names only its main colour gets a paler second one.
Look LookOf(const Trait& trait, const Slot& slot, const Palette& colors) {
    const Color main = colors.Named(trait.mainColor.empty() ? slot.main : trait.mainColor);
    // Without a main colour the second is the slot's too; a second colour named in the table wins
    // over either.
    Color second = trait.mainColor.empty() ? colors.Named(slot.second) : main.Lighter(0.45f);
    if (!trait.secondColor.empty()) second = colors.Named(trait.secondColor);
    return {trait.kind, main, second, trait.size};
}

} // namespace

void AddTraits(Figure& figure) {
    auto traits = figure.species.traits;
    traits.erase("head"); // the body plan has used it
    if (!figure.Has("eyes")) traits.emplace("eyes", Trait{"round"});
    if (!figure.Has("mouth")) traits.emplace("mouth", Trait{"smile"});
    if (!figure.Has("blush") && figure.species.growth < 0.3f) traits.emplace("blush", Trait{});

    for (const auto& group : {ClaySlots(), HeadSlots(), BodySlots(), FaceSlots()}) {
        for (const Slot& slot : group) {
            const auto [first, last] = traits.equal_range(slot.name);
            for (auto entry = first; entry != last; ++entry)
                slot.add(figure, LookOf(entry->second, slot, figure.colors));
            traits.erase(first, last);
        }
    }
    if (!traits.empty()) throw std::invalid_argument("no such slot: " + traits.begin()->first);
}

} // namespace art
