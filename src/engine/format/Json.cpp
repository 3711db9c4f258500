#include "engine/format/Json.h"

#include <nlohmann/json.hpp>

namespace engine::json {
namespace {

using Json = nlohmann::json;

/// Writing a value back out recurses, so its depth is bounded.
constexpr int deepest = 64;

Json Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > deepest) throw Error("the JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& fault) {
        throw Error(fault.what());
    }
}

std::string TextOf(const Json& value) {
    if (value.is_null()) throw Error("a JSON value is null");
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

Object ReadObject(std::string_view text) {
    Object members;
    ReadObjectInto(text, members);
    return members;
}

void ReadObjectInto(std::string_view text, Object& members) {
    const Json object = Parse(text);
    if (!object.is_object()) throw Error("the JSON is not an object");
    for (const auto& member : object.items())
        members.insert_or_assign(member.key(), TextOf(member.value()));
}

std::vector<std::string> ReadArray(std::string_view text) {
    const Json array = Parse(text);
    if (!array.is_array()) throw Error("the JSON is not an array");
    std::vector<std::string> elements;
    for (const Json& element : array)
        elements.push_back(TextOf(element));
    return elements;
}

std::string Quote(std::string_view text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine::json
