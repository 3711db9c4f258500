/*
 * Splits a link from the outside in: at the scheme mark, at the question mark, then the query at
 * its ampersands and each piece at its equals sign. Apart from the split at the ampersands, each
 * must give exactly two parts, or the parse throws and no partial result leaves it.
 */
#include "util/UrlParser.h"

#include "engine/format/Strings.h"

#include <fmt/format.h>

#include <stdexcept>

namespace KorvelithGo::UrlParser {

std::optional<Fields> Parse(std::string_view url) {
    using engine::strings::Split, engine::strings::UrlDecode;
    if (url.empty()) return std::nullopt;

    const std::vector<std::string> schemaAndRest = Split(url, "://");
    if (schemaAndRest.size() != 2) throw std::invalid_argument(fmt::format("Failed to parse schema: {}", url));
    const std::vector<std::string> hostAndQuery = Split(schemaAndRest[1], "?");
    if (hostAndQuery.size() != 2) throw std::invalid_argument(fmt::format("Failed to parse host: {}", url));

    Fields fields{{"schema", schemaAndRest[0]}, {"host", hostAndQuery[0]}};
    for (const std::string& piece : Split(hostAndQuery[1], "&")) {
        const std::vector<std::string> keyAndValue = Split(piece, "=");
        if (keyAndValue.size() != 2)
            throw std::invalid_argument(
                fmt::format("Failed to parse keys and values: url={0}, keyAndValue={1}", url, piece));
        // Decoded only after the splits, so an encoded & or = stays inside its key or value. A
        // repeated key keeps its last value.
        fields[UrlDecode(keyAndValue[0])] = UrlDecode(keyAndValue[1]);
    }
    return fields;
}

} // namespace KorvelithGo::UrlParser
