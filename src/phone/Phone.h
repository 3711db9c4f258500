// The phone that the game runs on, as a set of small interfaces: Phone::Current().Get<Vibrator>().Vibrate().
#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace phone {

/// One concern of a phone. Each has an interface in this folder, and an answer in every platform's folder.
class Facility : public engine::Tracked {};

class Phone {
public:
    /// Made on first use. Main thread only.
    static Phone& Current();
    /// Drops it, so that the next use makes a new one.
    static void Reset();

    /// By its interface; a test or a driver asks by the platform's class, to set and read it. Throws for one that the
    /// platform lacks.
    template <std::derived_from<Facility> T>
    T& Get() const {
        for (const auto& facility : _facilities)
            if (T* found = dynamic_cast<T*>(facility.get())) return *found;
        ThrowMissing(typeid(T));
    }

    /// It answers in place of any earlier one of the same interface.
    template <std::derived_from<Facility> T, class... Args>
    T& Add(Args&&... args) {
        auto facility = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *facility;
        _facilities.insert(_facilities.begin(), std::move(facility));
        return added;
    }

private:
    /// Defined in the platform's folder.
    void AddPlatformFacilities();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    std::vector<std::unique_ptr<Facility>> _facilities;
};

/// Short for Phone::Current().Get<T>().
template <std::derived_from<Facility> T>
T& Get() {
    return Phone::Current().Get<T>();
}

} // namespace phone
