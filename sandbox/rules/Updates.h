// The player's whole state as the client wants it, and the bundles that carry it.
#pragma once

#include "sandbox/Call.h"

namespace sandbox {

/// Always complete: the features add their fields through `onAvatarUpdate`. Build it after the call's last change.
Ptr<FAvaUpdate> BuildAvaUpdate(Call& call);
/// The server's time, the player's state, and then `items`, of which absent ones are left out.
Ptr<FUpdate> BuildUpdate(Call& call, const std::vector<Ptr<FBaseItemUpdate>>& items = {});

} // namespace sandbox
