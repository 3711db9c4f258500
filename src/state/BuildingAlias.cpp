/*
 * Prefers the owner's name and builds one from the packed number when that is missing or blank.
 */
#include "state/BuildingAlias.h"

#include "engine/format/Strings.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {

std::string CombinedName::ToUserString(int combinedName) {
    // Unsigned, so that a set top bit is not smeared by the shift. 0x02000301 gives first word 1,
    // second word 3, no third word, and a library.
    const auto byte = [&](int position) { return (unsigned(combinedName) >> (8 * position)) & 0xFF; };
    const auto word = [&](const char* prefix, int position) {
        return byte(position) == 0 ? "" : Localized(prefix + std::to_string(byte(position)));
    };
    const char* pattern = byte(3) == 2   ? "key.combined.library"
                          : byte(3) == 1 ? "key.combined.arena"
                                         : "key.combined.common";
    // A word that is 0 goes in as empty text, and Trim removes the blanks this leaves at either
    // end.
    return strings::Trim(Localized(pattern, word("key.combined.first.", 0), word("key.combined.second.", 1),
                                   word("key.combined.third.", 2)));
}

std::string BuildingAlias::GetDisplayName(const std::optional<std::string>& alias, int combinedName) {
    const std::string given = strings::Trim(alias.value_or(""));
    return given.empty() ? CombinedName::ToUserString(combinedName) : given;
}

} // namespace KorvelithGo
