/*
 * Words and throws the error for following a dead Ref.
 */
#include "engine/core/Ref.h"

#include "engine/core/Logger.h"

namespace engine::detail {

void ThrowDeadReference(const std::type_info& pointerType, bool destroyed) {
    std::string name = TypeName(pointerType);
    // Drops the asterisk, since the type named is a pointer: "Scene*" becomes "Scene".
    name.pop_back();
    throw DeadReference(destroyed ? "the " + name + " has been destroyed" : "the reference to " + name + " is empty");
}

} // namespace engine::detail
