// Digests, unguessable random numbers, and the text forms of bytes.
#pragma once

#include "engine/format/Bytes.h"

#include <optional>
#include <string>

namespace engine::crypto {

Bytes Md5(ByteView data);
Bytes Sha1(ByteView data);
Bytes Sha256(ByteView data);

/// From the system's secure source; throws when that fails.
Bytes RandomBytes(size_t count);
/// A random UUID in its usual 36 characters.
std::string RandomUuid();

/// Lower case, two digits a byte.
std::string ToHex(ByteView data);
/// The standard alphabet, padded, without line breaks.
std::string ToBase64(ByteView data);
std::optional<Bytes> FromBase64(std::string_view text);

} // namespace engine::crypto
