/*
 * Keeps a marker on the latest unsmoothed fix, shown for users in developer mode.
 */
#include "game/world/player/MoveDebugLocation.h"

#include "game/world/LocationManager.h"
#include "protocol/messages/FUserInfo.h"
#include "shell/GameContext.h"
#include "state/EventBus.h"
#include "state/UserProfile.h"

namespace KorvelithGo {

void MoveDebugLocation::OnCreate() {
    EventBus::USER_INFO_CHANGED.SubscribeOnce(Bind(this, &MoveDebugLocation::OnUser));
    // The event reports later changes, so the user already known is applied at once.
    OnUser(UserProfile::userInfo);
}

void MoveDebugLocation::OnUser(const Ptr<FUserInfo>& user) {
    marker->SetActive(user->IsDevMode());
}

void MoveDebugLocation::OnFrame() {
    const LocationManager* locations = GameContext::i ? GameContext::i->locationManager.Get() : nullptr;
    if (!locations || !locations->currentLocation || !marker->IsActiveSelf()) return;
    // The marker's own height is kept; a hidden marker isn't moved.
    marker->Pose().SetPosition(locations->currentLocation->convertCoordinateToVector(marker->Pose().Position().y));
}

} // namespace KorvelithGo
