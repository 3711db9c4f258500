// The name of an arena or a library: the one that its owner gave it, else the one generated for it.
#pragma once

#include <optional>
#include <string>

namespace KorvelithGo {

namespace CombinedName {

/// From the lowest byte up, `combinedName` holds three words (0 for none) and the kind of building.
std::string ToUserString(int combinedName);

} // namespace CombinedName

namespace BuildingAlias {

std::string GetDisplayName(const std::optional<std::string>& alias, int combinedName);

/// For `FArena`, `FArenaDetails`, `FArenaBattleResult` and `FActiveObject`.
template <class Building>
std::string GetDisplayName(const Building& building) {
    return GetDisplayName(building.buildingAlias, building.combinedName);
}

} // namespace BuildingAlias
} // namespace KorvelithGo
