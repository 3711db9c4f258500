#include "game/world/AvatarController.h"

#include "game/world/LocationManager.h"
#include "shell/GameContext.h"

namespace KorvelithGo {

void AvatarController::OnLateFrame() {
    const LocationManager* locations = GameContext::i ? GameContext::i->locationManager.Get() : nullptr;
    if (locations && locations->currentLocation)
        Pose().SetPosition(locations->currentLocation->convertCoordinateToVector());
}

} // namespace KorvelithGo
