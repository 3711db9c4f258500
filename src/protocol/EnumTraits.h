// The names and members of the protocol's enumerations.
#pragma once

#include "protocol/ClassId.h"

#include <fmt/format.h>

#include <optional>
#include <string_view>
#include <vector>

namespace KorvelithGo {

/// Generated for each enumeration, with its `classId` and the `count` of its members.
template <class E>
struct EnumTraits;

template <class E>
concept WireEnum = requires { EnumTraits<E>::classId; };

/// Empty for an ordinal that names no member.
std::string_view MemberName(ClassId enumeration, int ordinal);
std::optional<int> MemberOrdinal(ClassId enumeration, std::string_view name);

template <WireEnum E>
std::string_view EnumName(E member) {
    return MemberName(EnumTraits<E>::classId, int(member));
}

template <WireEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> ordinal = MemberOrdinal(EnumTraits<E>::classId, name);
    return ordinal ? std::optional(E(*ordinal)) : std::nullopt;
}

template <WireEnum E>
std::vector<E> EnumValues() {
    std::vector<E> members;
    members.reserve(EnumTraits<E>::count);
    for (int ordinal = 0; ordinal < EnumTraits<E>::count; ++ordinal)
        members.push_back(E(ordinal));
    return members;
}

} // namespace KorvelithGo

template <KorvelithGo::WireEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E member, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(KorvelithGo::EnumName(member), context);
    }
};
