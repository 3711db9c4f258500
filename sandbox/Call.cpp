/*
 * Numbers ids from one counter in the Realm record, shared by all kinds.
 */
#include "sandbox/Call.h"

#include "sandbox/rules/Realm.h"

namespace sandbox {

std::string Call::NewId(std::string_view kind) {
    return fmt::format("{}-{}", kind, ++Shared<Realm>().idsGiven);
}

} // namespace sandbox
