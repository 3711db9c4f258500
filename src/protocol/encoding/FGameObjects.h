// The registry of all classes that have an id on the wire.
#pragma once

#include "protocol/ClassId.h"
#include "protocol/FObject.h"

#include <span>
#include <string_view>

namespace KorvelithGo {

struct ClassInfo {
    ClassId id;
    std::string_view name;
    std::span<const std::string_view> members; ///< of an enumeration
    Ptr<FObject> (*create)() = nullptr;        ///< of a message that is not abstract
    ClassId parent = ClassId::Null;            ///< of a derived message

    bool IsEnum() const { return !members.empty(); }
    /// Whether a value of this class can stand where `base` is declared.
    bool IsA(ClassId base) const;
};

namespace FGameObjects {

/// Generated. The ids ascend from `ClassId::Any` without a gap.
extern const std::span<const ClassInfo> CLASSES;

/// Throws a `WireError` for an id that is not registered.
const ClassInfo& FindClassById(ClassId id);

} // namespace FGameObjects
} // namespace KorvelithGo
