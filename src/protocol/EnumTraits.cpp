/*
 * Translates between ordinals and names through the member list that the class table holds for an
 * enumeration. An ordinal is the index in that list.
 */
#include "protocol/EnumTraits.h"

#include "protocol/encoding/FGameObjects.h"

#include <algorithm>

namespace KorvelithGo {

std::string_view MemberName(ClassId enumeration, int ordinal) {
    const auto members = FGameObjects::FindClassById(enumeration).members;
    // A negative ordinal, such as an Undef of -1, gets an empty name too.
    return ordinal >= 0 && ordinal < std::ssize(members) ? members[ordinal] : std::string_view();
}

std::optional<int> MemberOrdinal(ClassId enumeration, std::string_view name) {
    const auto members = FGameObjects::FindClassById(enumeration).members;
    const auto found = std::ranges::find(members, name);
    return found == members.end() ? std::nullopt : std::optional(int(found - members.begin()));
}

} // namespace KorvelithGo
