/*
 * Keeps the throw out of the pointer template.
 */
#include "protocol/Ptr.h"

namespace KorvelithGo {

void ThrowAbsent() {
    throw AbsentError("Followed an absent pointer");
}

} // namespace KorvelithGo
