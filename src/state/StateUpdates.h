// The handlers of the updates that are only stored in UserProfile and announced on the EventBus.
#pragma once

namespace KorvelithGo {

/// Features add their own steps around these with `UpdateHandlers::Add`.
void RegisterStateUpdates();

} // namespace KorvelithGo
