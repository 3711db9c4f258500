/*
 * Looks up classes by wire id and tests descent by following parent ids.
 */
#include "protocol/encoding/FGameObjects.h"

#include "protocol/WireError.h"

#include <fmt/format.h>

namespace KorvelithGo {

bool ClassInfo::IsA(ClassId base) const {
    return id == base || (parent != ClassId::Null && FGameObjects::FindClassById(parent).IsA(base));
}

const ClassInfo& FGameObjects::FindClassById(ClassId id) {
    // As ids have no gaps, the distance from Any is the index: Any itself gives 0.
    const int position = int(id) - int(ClassId::Any);
    if (position < 0 || position >= std::ssize(CLASSES)) {
        throw WireError(fmt::format("unknown classId: {}", int(std::int8_t(id))));
    }
    return CLASSES[position];
}

} // namespace KorvelithGo
