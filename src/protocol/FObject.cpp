/*
 * Gives messages their default name, text and hash.
 */
#include "protocol/FObject.h"

#include "protocol/encoding/FGameObjects.h"

#include <functional>

namespace KorvelithGo {

std::string_view FObject::ClassName() const {
    return FGameObjects::FindClassById(GetClassId()).name;
}

std::size_t FObject::GetHashCode() const {
    // Hashes the address to match the default Equals; a class that compares by value must override
    // both.
    return std::hash<const FObject*>()(this);
}

std::string FObject::ToString() const {
    return std::string(ClassName());
}

} // namespace KorvelithGo
