/*
 * Follows the calls' status: a start shows the child, and the end of a call sets the time from
 * which its hiding is reckoned.
 */
#include "shell/boot/LoadingIndicator.h"

#include "service/Services.h"

namespace KorvelithGo {

void LoadingIndicator::Notify(RequestStatus status) {
    _inFlight = status == RequestStatus::START;
    if (_inFlight)
        child->SetActive(true);
    else
        _endAt = Time::Real();
}

void LoadingIndicator::OnCreate() {
    Services::Subscribe(Bind(this, &LoadingIndicator::Notify));
    child->SetActive(false);
}

void LoadingIndicator::OnFrame() {
    // A call that ends at 10.0 leaves the spinner up until just after 10.5, and a new start in
    // between keeps it up.
    if (!_inFlight && Time::Real() > _endAt + Duration) child->SetActive(false);
}

void LoadingIndicator::OnDestroy() {
    Services::Unsubscribe(Bind(this, &LoadingIndicator::Notify));
}

} // namespace KorvelithGo
