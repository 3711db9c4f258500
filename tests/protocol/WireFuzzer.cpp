// Any bytes give a value or a decoding error, and a value that was decoded survives the wire unchanged.

#include "protocol/Json.h"
#include "protocol/SerializerContext.h"

#include <cstdlib>

using namespace KorvelithGo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SerializerContext& portal = SerializerContext::PORTAL;
    WireValue value;
    try {
        value = portal.Deserialize(std::span(data, size));
    } catch (const WireError&) {
        return 0;
    }
    const Bytes encoded = portal.Serialize(value);
    const WireValue again = portal.Deserialize(encoded);
    if (portal.Serialize(again) != encoded || ToJson(again) != ToJson(value)) std::abort();
    return 0;
}
