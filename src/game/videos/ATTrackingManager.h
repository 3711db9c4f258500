// The app-tracking consent that is asked before adverts start. This platform asks nothing, and answers at once.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class ATTrackingManager {
public:
    enum class ATTrackingManagerAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

    /// The first call in a process goes through `OnComplete`; later ones run `onComplete` at once.
    static void RequestTrackingAuthorization(Action onComplete);
    static bool ShouldAskConsent() { return false; }
    static ATTrackingManagerAuthorizationStatus TrackingAuthorizationStatus() {
        return ATTrackingManagerAuthorizationStatus::Authorized;
    }
    /// Where a platform's answer would arrive.
    static void RequestTrackingAuthorizationCallback(ATTrackingManagerAuthorizationStatus status);

private:
    static void OnComplete();

    static inline bool _initComplete = false;
    static inline Action _onRequestComplete;
};

} // namespace KorvelithGo
