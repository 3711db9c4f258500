/*
 * Does the part of reading a tree that needs no templates: it turns values into numbers or
 * ordinals and hands out a map's members by name. A value that already has a fitting type is taken
 * directly; any other goes through its text, and a DataError quotes the text that does not parse.
 */
#include "sandbox/store/Fields.h"

#include "engine/format/Strings.h"

#include <algorithm>

namespace sandbox::detail {
namespace {

template <class T>
T Required(const std::optional<T>& parsed, const WireValue& tree, std::string_view kind) {
    if (!parsed) throw DataError(fmt::format("\"{}\" is no {}", tree.ToString(), kind));
    return *parsed;
}

} // namespace

int64_t WholeOf(const WireValue& tree) {
    if (const auto* whole = std::get_if<int32_t>(&tree.Content())) return *whole;
    if (const auto* whole = std::get_if<int64_t>(&tree.Content())) return *whole;
    return Required(engine::strings::ParseLong(tree.ToString()), tree, "whole number");
}

double NumberOf(const WireValue& tree) {
    if (const auto* number = std::get_if<float>(&tree.Content())) return *number;
    if (const auto* number = std::get_if<double>(&tree.Content())) return *number;
    // Whole numbers come this way too: 5 turns into its text and then into 5.0.
    return Required(engine::strings::ParseDouble(tree.ToString()), tree, "number");
}

int OrdinalOf(const WireValue& tree, ClassId enumeration) {
    if (tree.GetClassId() == enumeration) return std::get<EnumMember>(tree.Content()).ordinal;
    return Required(MemberOrdinal(enumeration, tree.ToString()), tree, "known name");
}

// Names and values alternate in the items. The views and pointers lead into `map`, which must
// outlive this object.
Members::Members(const WireValue& map) {
    const std::vector<WireValue>& items = map.Items(ClassId::Map);
    _left.reserve(items.size() / 2);
    for (size_t i = 0; i + 1 < items.size(); i += 2)
        _left.emplace_back(std::get<std::string>(items[i].Content()), &items[i + 1]);
}

const WireValue* Members::Take(std::string_view name) {
    const auto found = std::ranges::find(_left, name, [](const auto& member) { return member.first; });
    if (found == _left.end()) return nullptr;
    const WireValue* const value = found->second;
    // Each member is handed out once. If a name occurs twice, the second stays behind for
    // RequireAllTaken to report.
    _left.erase(found);
    return value;
}

void Members::RequireAllTaken() const {
    if (!_left.empty()) throw DataError(fmt::format("{}: there is no such field", _left.front().first));
}

} // namespace sandbox::detail
