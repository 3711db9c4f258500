/*
 * Looks up one parameter in a query text, splitting it into pieces and stopping at the first name
 * that matches.
 */
#include "util/WebUtils.h"

#include "engine/format/Strings.h"

namespace KorvelithGo::WebUtils {

std::optional<std::string> GetQueryParameterValue(std::string_view query, std::string_view parameter) {
    // In an empty text, or one of question marks alone, the search finds no position, and the size
    // then bounds the cut.
    query.remove_prefix(std::min(query.find_first_not_of('?'), query.size()));
    for (const std::string& piece : engine::strings::Split(query, "&")) {
        const std::vector<std::string> parts = engine::strings::Split(piece, "=");
        if (parts[0] == parameter) return parts.size() > 1 ? parts[1] : "";
    }
    return std::nullopt;
}

} // namespace KorvelithGo::WebUtils
