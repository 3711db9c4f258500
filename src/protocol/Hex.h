// Bytes as hexadecimal text, for reading captured traffic.
#pragma once

#include "engine/format/Crypto.h"
#include "protocol/Collections.h"

#include <string_view>

namespace KorvelithGo {

using engine::crypto::ToHex;

/// Takes either case and ignores white space. Throws a `WireError` at anything else, and at half a byte.
Bytes FromHex(std::string_view text);

} // namespace KorvelithGo
