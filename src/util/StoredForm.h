// The text under which a SavableValue is stored: Base64 of an MS-NRBF record stream whose root is the value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KorvelithGo::StoredForm {

/// For bool, int32_t, int64_t, float and std::string.
template <class T>
std::string Encode(const T& value);
/// Nothing unless it is exactly the stream of one T.
template <class T>
std::optional<T> Decode(std::string_view text);

std::string EncodeEnum(std::string_view className, int32_t value);
std::optional<int32_t> DecodeEnum(std::string_view className, std::string_view text);

} // namespace KorvelithGo::StoredForm
