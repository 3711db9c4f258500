/*
 * Decides whether a call, given as a name and JSON arguments, matches a pattern. The name is
 * tested first, then Holds looks for the pattern at any depth of the arguments, using Fits at each
 * place.
 */
#include "tools/drive/core/CallPattern.h"

#include "tools/drive/core/Failure.h"

#include <nlohmann/json.hpp>

namespace drive {
namespace {

using Json = nlohmann::json;

// The value may have more than the pattern asks: [1] fits [1, 2], and {"a": 1} fits {"a": 1, "b":
// 2}.
bool Fits(const Json& value, const Json& pattern) {
    if (pattern.is_array())
        return value.is_array() && value.size() >= pattern.size() &&
               std::equal(value.begin(), value.begin() + std::ssize(pattern), pattern.begin(), Fits);
    if (!pattern.is_object()) return value == pattern;
    for (const auto& [key, member] : pattern.items())
        if (!value.contains(key) || !Fits(value.at(key), member)) return false;
    // Matters for the pattern {}, which skips the loop and fits any object but nothing else.
    return value.is_object();
}

bool Holds(const Json& value, const Json& pattern) {
    return Fits(value, pattern) ||
           (value.is_structured() &&
            std::any_of(value.begin(), value.end(), [&](const Json& part) { return Holds(part, pattern); }));
}

} // namespace

CallPattern::CallPattern(std::string name, std::string json) : _name(std::move(name)), _json(std::move(json)) {
    if (!_json.empty() && !Json::accept(_json)) Fail("this is not JSON: {}", _json);
}

bool CallPattern::MatchesName(std::string_view name) const {
    // The dot makes "click" match "ui.click" but not "doubleclick".
    return name == _name || name.ends_with("." + _name);
}

bool CallPattern::Matches(std::string_view name, std::string_view argumentsJson) const {
    if (!MatchesName(name)) return false;
    // Malformed arguments parse to a discarded value, which matches nothing, instead of throwing.
    // The constructor has already checked the pattern.
    return _json.empty() || Holds(Json::parse(argumentsJson, nullptr, false), Json::parse(_json));
}

} // namespace drive
