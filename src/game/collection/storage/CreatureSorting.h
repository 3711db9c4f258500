// The orders in which the player's lists of creatures can be sorted, as plain comparisons.
#pragma once

#include "protocol/Forward.h"
#include "util/SavableValue.h"

#include <string_view>

namespace KorvelithGo {

enum class SortType { CP, DATE, F1, F2, F3, NAME, CREADEX, HP };

template <>
struct StoredEnum<SortType> {
    static constexpr std::string_view className = "KorvelithGo.Controller.CreaturePanel+SortType";
    static constexpr int count = 8;
};

namespace CreatureSorting {

/// Negative puts `a` first.
int Compare(SortType type, const FUserCreature& a, const FUserCreature& b);
/// By language-neutral collation: case and accents matter only where the letters are otherwise the same.
int CompareNames(std::string_view a, std::string_view b);
/// Not stable, as the list's own sort is not.
void Sort(std::vector<Ptr<FUserCreature>>& creatures, SortType type);

} // namespace CreatureSorting
} // namespace KorvelithGo
