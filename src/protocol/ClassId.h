// The byte that names the class of a value on the wire.
#pragma once

#include <cstdint>

namespace KorvelithGo {

/// The ids that the encoding fixes. The schema gives the higher ones to enumerations and messages.
enum class ClassId : std::uint8_t {
    Null = 0,
    ObjectArray = 2,
    PrimitiveArray = 3,
    Any = 4, ///< only as the element class of an object array
    Bool,
    SByte,
    Short,
    Int,
    Long,
    Float,
    Double,
    String,
    List,
    Set,
    Map,
    SortedMap,
};

} // namespace KorvelithGo
