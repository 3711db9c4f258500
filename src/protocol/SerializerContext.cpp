/*
 * Serializes and deserializes through a stream created for each call, so calls share no state.
 */
#include "protocol/SerializerContext.h"

#include "protocol/Version.h"
#include "protocol/encoding/FInputStream.h"
#include "protocol/encoding/FOutputStream.h"

namespace KorvelithGo {

// Initialized at compile time, so static initializers in other source files can already use it.
constinit const SerializerContext SerializerContext::PORTAL{"portal", Gen::schemaVersion};

Bytes SerializerContext::Serialize(const WireValue& data) const {
    FOutputStream stream;
    stream.WriteDynamicObject(data);
    return stream.TakeBytes();
}

WireValue SerializerContext::Deserialize(std::span<const std::uint8_t> data) const {
    return FInputStream(data).ReadDynamicObject();
}

WireValue SerializerContext::Deserialize(std::string_view data) const {
    return Deserialize(engine::AsBytes(data));
}

} // namespace KorvelithGo
