// The digest under which passwords of altars and contests are sent.
#pragma once

#include "engine/format/Crypto.h"

namespace KorvelithGo::MD5 {

/// 32 lower-case hexadecimal digits.
inline std::string Hash(std::string_view str) {
    return engine::crypto::ToHex(engine::crypto::Md5(engine::AsBytes(str)));
}

} // namespace KorvelithGo::MD5
