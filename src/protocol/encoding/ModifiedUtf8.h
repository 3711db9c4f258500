// Converts between our UTF-8 texts and the form in which they travel: UTF-16 code units, each encoded on its own.
#pragma once

#include "engine/format/Bytes.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace KorvelithGo::ModifiedUtf8 {

/// Whether both forms of these bytes are the same: ASCII without the character 0.
bool IsPlain(std::span<const std::uint8_t> bytes);

/// Bytes of `text` that are no UTF-8 become U+FFFD.
engine::Bytes Encode(std::string_view text);

/// A lone surrogate keeps its three bytes, so that it encodes again as it came. Throws a `WireError` when malformed.
std::string Decode(std::span<const std::uint8_t> bytes);

/// Removes the first character of a text that is not empty: a lone surrogate too, and U+FFFD for a byte that starts
/// none.
char32_t TakeCharacter(std::string_view& text);

} // namespace KorvelithGo::ModifiedUtf8
