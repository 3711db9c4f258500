// The constants of the encoding that its reader and its writer share.
#pragma once

#include "protocol/ClassId.h"

#include <array>
#include <cstdint>

namespace KorvelithGo::Layout {

/// Set in the first 16 bits of a length that takes 32.
inline constexpr std::uint16_t BIG_LENGTH_BIT = 0x8000;

inline constexpr std::int8_t ARRAY_PRIMITIVE_BYTE = 1;

/// The element class of a primitive array, by its primitive id less one.
inline constexpr std::array primitiveArrayElements{ClassId::SByte, ClassId::Short,  ClassId::Int, ClassId::Long,
                                                   ClassId::Float, ClassId::Double, ClassId::Bool};

} // namespace KorvelithGo::Layout
