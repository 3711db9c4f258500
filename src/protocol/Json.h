// Shows a value of the protocol as one line of JSON.
#pragma once

#include "protocol/WireValue.h"

#include <string>

namespace KorvelithGo {

/// A message is an object with "$type" and its fields; an enumeration its member's name; a map an array of
/// [key, value] pairs; a byte a signed number. A float that is not finite is "NaN", "Infinity" or "-Infinity".
std::string ToJson(const WireValue& value);

} // namespace KorvelithGo
