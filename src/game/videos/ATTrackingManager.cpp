/*
 * Answers a consent request at once by running its callback, directly or through `OnComplete`.
 */
#include "game/videos/ATTrackingManager.h"

namespace KorvelithGo {

void ATTrackingManager::RequestTrackingAuthorization(Action onComplete) {
    if (_initComplete) {
        if (onComplete) onComplete();
        return;
    }
    _onRequestComplete = std::move(onComplete);
    OnComplete();
}

void ATTrackingManager::OnComplete() {
    // Emptying the field before the call keeps a repeated `OnComplete` from running the callback
    // twice.
    if (Action complete = std::exchange(_onRequestComplete, nullptr)) complete();
    _initComplete = true;
}

void ATTrackingManager::RequestTrackingAuthorizationCallback(ATTrackingManagerAuthorizationStatus) {
    OnComplete();
}

} // namespace KorvelithGo
