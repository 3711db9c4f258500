/*
 * Finds a method by a linear scan over the schema.
 */
#include "protocol/Method.h"

namespace KorvelithGo {

const MethodInfo* FindMethod(std::string_view service, std::string_view name) {
    for (const MethodInfo& method : AllMethods()) {
        // Both must match, so services may share method names.
        if (method.name == name && method.service == service) return &method;
    }
    return nullptr;
}

} // namespace KorvelithGo
