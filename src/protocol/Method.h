// Describes a remote method, for the stub that calls it and for whoever answers it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace KorvelithGo {

struct MethodInfo {
    std::string_view service;
    std::string_view name;
    std::uint32_t optionalArguments = 0; ///< a bit for each position
    std::uint32_t secretArguments = 0;

    bool IsOptional(std::size_t position) const { return (optionalArguments >> position) & 1; }
    bool IsSecret(std::size_t position) const { return (secretArguments >> position) & 1; }
};

/// A method with its types, written `Result(Parameters...)`. protocol/Methods.h has one for each method of the schema.
template <class Signature>
struct Method : MethodInfo {};

std::span<const MethodInfo> AllMethods();

/// Null when the schema has no such method.
const MethodInfo* FindMethod(std::string_view service, std::string_view name);

} // namespace KorvelithGo
