// The app-tracking consent that is asked before adverts start. This platform asks nothing, and answers at once.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class ATTrackingManager {
public:
    /// The first call in a process goes through `OnComplete`; later ones run `onComplete` at once.
    static void RequestTrackingAuthorization(Action onComplete);

private:
    static void OnComplete();

    static inline bool _initComplete = false;
    static inline Action _onRequestComplete;
};

} // namespace KorvelithGo
