// The arithmetic of altars, dungeons and the radar, apart from any scene.
#pragma once

#include "protocol/Forward.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace KorvelithGo::MagicRules {

// Altars

/// How an altar's slot looks: beyond the recipe's runes it is blank; within them it holds a rune or awaits one.
enum class SlotLook { Unused, Empty, Filled };
SlotLook LookOfSlot(const FAltarDetails& details, int runeCount, int slot);
/// Every rune of the recipe lies in its slot.
bool CanCast(const FAltarDetails& details, int runeCount);
/// The runes of an altar's recipe; none when the configuration lacks it.
std::vector<ItemType> RunesOf(const FConfig& config, RecipeType recipe, int level);
/// An altar leaving the map takes the player's own only when it was theirs.
bool IsOwnAltarLeaving(const std::optional<std::string>& ownerId, const std::string& userId);

// Dungeons

/// The factor by which an area's template is scaled.
float DungeonScale(DungeonShapeType shape, int size);
/// The distance shown when the shop is too far: kilometres, at least 0.1.
double TooFarKilometres(double metres);

/// What a dungeon's offer asks for, against what the player has.
struct Holdings {
    std::function<bool(ArtifactName)> owns;
    std::function<int(ItemType)> itemCount;
    /// Incubators of a type with no egg in them; none while the hatching info has not arrived.
    std::function<std::optional<int>(ItemType)> freeIncubators;
    int dust = 0, coins = 0;
};
/// The parts of an offer's price that the player lacks, each apart, so that the offer can show them.
struct Shortfall {
    bool exchanged = false;      ///< the artifact given up in exchange
    std::set<std::string> items; ///< by the offer's own names
    bool dust = false, coins = false;

    bool Any() const { return exchanged || !items.empty() || dust || coins; }
};
/// An item named by no known type is lacking.
Shortfall Lacking(const DungeonShopOffer& offer, const Holdings& holdings);
/// Also false for an artifact that the player owns already.
bool CanPay(const DungeonShopOffer& offer, const Holdings& holdings);

// The radar

inline constexpr int CreaturesOnPage = 9;
int PageCount(int creatures);
/// A page that no longer exists becomes the last one.
int ClampPage(int page, int creatures);
/// Nearest first on the real distances; equal ones keep their order.
void SortNearest(std::vector<Ptr<FWildCreature>>& creatures,
                 const std::function<float(const FWildCreature&)>& distance);
/// The one with the smallest 100 x squared distance, truncated; the first listed wins a tie. -1 for none.
int NearestIndex(const std::vector<Ptr<FWildCreature>>& creatures,
                 const std::function<float(const FWildCreature&)>& squaredDistance);

} // namespace KorvelithGo::MagicRules
