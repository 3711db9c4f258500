// The handlers of the updates that are only stored in UserProfile and announced on the EventBus.
#pragma once

namespace KorvelithGo {

/// Features add their own steps around these with `UpdateHandlers::Add`.
void RegisterStateUpdates();

/// Stands in for the main steps of the features that are not built yet; each feature takes its lines out of it as it
/// adds its own.
void RegisterUpdatesNotBuiltYet();

} // namespace KorvelithGo
