/*
 * Holds the process's one Phone, made on demand and destroyed by Reset, which leaves references
 * from Get dangling.
 */
#include "phone/Phone.h"

#include "engine/core/Logger.h"

namespace phone {
namespace {

constinit std::unique_ptr<Phone> current;

} // namespace

Phone& Phone::Current() {
    if (!current) {
        current = std::make_unique<Phone>();
        // Runs once `current` is set, so a facility that calls Current while being added finds
        // this phone.
        current->AddPlatformFacilities();
    }
    return *current;
}

void Phone::Reset() {
    current.reset();
}

void Phone::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("this phone has no " + engine::TypeName(type));
}

} // namespace phone
