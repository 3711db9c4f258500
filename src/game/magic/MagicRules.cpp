/*
 * Works out altar, shop and radar answers from the arguments alone, with no state kept between
 * calls. What the player holds and how far creatures are come in as functions, so the caller
 * chooses their source. CanPay rests on Lacking and ClampPage on PageCount; SortNearest alone
 * changes an argument, reordering the list in place.
 */
#include "game/magic/MagicRules.h"

#include "protocol/EnumTraits.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/DungeonShopOffer.h"
#include "protocol/messages/FAltarDetails.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FRecipeConfig.h"
#include "protocol/messages/FWildCreature.h"

#include <algorithm>
#include <cmath>

namespace KorvelithGo::MagicRules {

// Slots count from 0: with 4 runes, slots 0 to 3 are in use and slot 4 is Unused, whatever
// runeOwnerNames says of it.
SlotLook LookOfSlot(const FAltarDetails& details, int runeCount, int slot) {
    if (slot >= runeCount) return SlotLook::Unused;
    return details.runeOwnerNames.contains(slot) ? SlotLook::Filled : SlotLook::Empty;
}

// Compares counts, not slot numbers, so it relies on runeOwnerNames holding no slot at or beyond
// runeCount.
bool CanCast(const FAltarDetails& details, int runeCount) {
    return int(details.runeOwnerNames.size()) == runeCount;
}

std::vector<ItemType> RunesOf(const FConfig& config, RecipeType recipe, int level) {
    const Ptr<FRecipeConfig> found = config.FindRecipeConfig(recipe, level);
    return found ? found->runes : std::vector<ItemType>();
}

bool IsOwnAltarLeaving(const std::optional<std::string>& ownerId, const std::string& userId) {
    return ownerId && *ownerId == userId;
}

// Size 5 gives 5 for a circle and 9 for any other shape.
float DungeonScale(DungeonShapeType shape, int size) {
    return float(size) * (shape == DungeonShapeType::CIRCLE ? 1.0f : 1.8f);
}

double TooFarKilometres(double metres) {
    return std::max(metres / 1000, 0.1);
}

Shortfall Lacking(const DungeonShopOffer& offer, const Holdings& holdings) {
    Shortfall lacking{.exchanged = !holdings.owns(offer.prevArtifactName),
                      .dust = holdings.dust < offer.dust,
                      .coins = holdings.coins < offer.coins};
    for (const auto& [name, count] : offer.items) {
        const std::optional<ItemType> type = ParseEnum<ItemType>(name);
        bool enough = false;
        if (type && ItemTypeEx::IsIncubator(*type)) {
            // Only empty incubators count. While their number is unknown the item is lacking, even
            // at a count of 0.
            const std::optional<int> free = holdings.freeIncubators(*type);
            enough = free && *free >= count;
        } else if (type) {
            enough = holdings.itemCount(*type) >= count;
        }
        if (!enough) lacking.items.insert(name);
    }
    return lacking;
}

bool CanPay(const DungeonShopOffer& offer, const Holdings& holdings) {
    return !holdings.owns(offer.artifactName) && !Lacking(offer, holdings).Any();
}

// 9 creatures give 8 / 9 + 1 = 1 page, 10 give 9 / 9 + 1 = 2. The result is never below 1, which
// keeps the upper bound in ClampPage from falling under 0.
int PageCount(int creatures) {
    return creatures <= 0 ? 1 : (creatures - 1) / CreaturesOnPage + 1;
}

int ClampPage(int page, int creatures) {
    return std::clamp(page, 0, PageCount(creatures) - 1);
}

void SortNearest(std::vector<Ptr<FWildCreature>>& creatures,
                 const std::function<float(const FWildCreature&)>& distance) {
    // Distance, then place in the list: a strict order, so that equal distances keep theirs.
    std::vector<std::tuple<float, size_t, Ptr<FWildCreature>>> keyed;
    keyed.reserve(creatures.size());
    for (size_t i = 0; i < creatures.size(); ++i) {
        const float d = distance(*creatures[i]);
        // NaN would break the strict order that the sort needs; as INFINITY, such creatures go
        // last.
        keyed.emplace_back(std::isfinite(d) ? d : INFINITY, i, creatures[i]);
    }
    std::ranges::sort(keyed, [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        creatures[i] = std::get<2>(keyed[i]);
}

int NearestIndex(const std::vector<Ptr<FWildCreature>>& creatures,
                 const std::function<float(const FWildCreature&)>& squaredDistance) {
    int best = -1;
    int64_t bestKey = 0;
    for (size_t i = 0; i < creatures.size(); ++i) {
        // Truncation makes near-equal values tie: 0.123 and 0.128 both become 12.
        const float key = 100 * squaredDistance(*creatures[i]);
        // A key beyond any integer counts as the farthest.
        const int64_t truncated = std::isfinite(key) && key < 9.0e18f ? int64_t(key) : INT64_MAX;
        // The test of best lets the first creature in even when its key is INT64_MAX.
        if (best < 0 || truncated < bestKey) {
            best = int(i);
            bestKey = truncated;
        }
    }
    return best;
}

} // namespace KorvelithGo::MagicRules
