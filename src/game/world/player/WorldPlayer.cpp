#include "game/world/player/WorldPlayer.h"

#include "game/world/notices/NotificationsController.h"

namespace KorvelithGo {

void RegisterWorldPlayer() {
    RegisterNotices();
}

} // namespace KorvelithGo
