// One change that the server pushes.
#pragma once

#include "protocol/gen/FBaseItemUpdateBase.h"

#include <memory>

namespace KorvelithGo {

class FBaseItemUpdate : public Gen::FBaseItemUpdateBase, public std::enable_shared_from_this<FBaseItemUpdate> {
public:
    /// Applies it to the client, by the steps that `UpdateHandlers` holds for its class. It must be held by a `Ptr`.
    void Handle();
};

} // namespace KorvelithGo
