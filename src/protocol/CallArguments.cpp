/*
 * Packs the arguments of a call into one object array for the wire, and prints them for logs.
 */
#include "protocol/CallArguments.h"

#include "protocol/SerializerContext.h"

namespace KorvelithGo {

WireValue CallArguments::ToArray() const {
    return WireCollection{ClassId::ObjectArray, values};
}

Bytes CallArguments::Serialize() const {
    return SerializerContext::PORTAL.Serialize(ToArray());
}

std::string CallArguments::ToString() const {
    std::string text = "{";
    // The lowest bit belongs to the current value: with secrets = 4 only the third is masked.
    std::uint32_t secretsLeft = secrets;
    for (const WireValue& value : values) {
        if (&value != values.data()) text += ',';
        text += value.IsNull() ? "null" : (secretsLeft & 1) ? "***" : value.ToString();
        secretsLeft >>= 1;
    }
    return text + '}';
}

} // namespace KorvelithGo
