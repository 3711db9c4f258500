// A bundle of changes, and the server's clock when it was made.
#pragma once

#include "protocol/gen/FUpdateBase.h"

#include <memory>

namespace KorvelithGo {

class FUpdate final : public Gen::FUpdateBase, public std::enable_shared_from_this<FUpdate> {
public:
    /// Sets the clock, applies the first player state, then every item of another class, then the steps that
    /// `UpdateHandlers` holds for after an `FUpdate`. A handler's exception ends it there.
    void OnServerUpdate();

    /// The first item of exactly that class, or none.
    template <class T>
    Ptr<T> FindFirst() const {
        for (const Ptr<FBaseItemUpdate>& item : items) {
            if (item && item->GetClassId() == T::classId) return item.As<T>();
        }
        return nullptr;
    }
};

} // namespace KorvelithGo
