// Turns a value into the bytes that travel, and back. It holds no state that changes, so any thread may use it.
#pragma once

#include "protocol/WireValue.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace KorvelithGo {

struct SerializerContext {
    /// The protocol of the game server.
    static const SerializerContext PORTAL;

    std::string_view name;
    std::uint32_t protocolVersion;

    /// Throws a `WireError` when a message that must be there is absent, or a text is too long.
    Bytes Serialize(const WireValue& data) const;

    /// Any bytes give a value or a `WireError`. Bytes after the value are ignored.
    WireValue Deserialize(std::span<const std::uint8_t> data) const;
    WireValue Deserialize(std::string_view data) const;
};

} // namespace KorvelithGo
