/*
 * Draws two word parts from the caller's dice and joins them in front of the given thing, so dice
 * in the same state give the same name.
 */
#include "sandbox/town/Names.h"

#include <fmt/format.h>

namespace sandbox {

std::string InventName(maps::Dice& dice, std::string_view thing) {
    static constexpr std::string_view starts[] = {
        "Amber",  "Bramble", "Candle",  "Clover",  "Copper", "Ember",   "Fennel", "Glimmer",
        "Hazel",  "Heron",   "Juniper", "Lark",    "Linden", "Marrow",  "Nettle", "Otter",
        "Pebble", "Quill",   "Rowan",   "Sorrel",  "Tansy",  "Thistle", "Umber",  "Vesper",
        "Willow", "Whistle", "Yarrow",  "Saffron", "Mallow", "Puddle",  "Tinker", "Lantern"};
    static constexpr std::string_view ends[] = {"brook", "combe", "croft", "dell", "fold", "gate",  "hollow",
                                                "mead",  "mere",  "shaw",  "stow", "wick", "whorl", "bell"};
    // The start is picked before the end. 32 starts and 14 ends make 448 pairs, and another pick
    // here would shift what the caller rolls next.
    const std::string_view start = dice.Pick(starts), end = dice.Pick(ends);
    return fmt::format("{}{} {}", start, end, thing);
}

} // namespace sandbox
