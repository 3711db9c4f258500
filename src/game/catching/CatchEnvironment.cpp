#include "game/catching/CatchEnvironment.h"

#include "engine/math/Random.h"
#include "game/world/LocationManager.h"
#include "protocol/messages/FAvaUpdate.h"
#include "shell/GameContext.h"
#include "state/UserProfile.h"
#include "util/DayNightHelper.h"

namespace KorvelithGo {

void CatchEnvironment::Prepare() {
    Look look = Look::Day;
    // The night is that of the phone's current position, as on the map.
    const LocationManager* locations = GameContext::i ? GameContext::i->locationManager.Get() : nullptr;
    if (UserProfile::avaUpdate->InDungeon())
        look = Look::Dungeon;
    else if (DayNightHelper::IsNight(locations ? locations->currentLocation : std::nullopt))
        look = Look::Night;
    Show(look, Random::Shared().Int(-180, 180));
}

void CatchEnvironment::Show(Look look, int yaw) {
    for (const Ref<GameObject>& part : {Day, DayFx, Night, NightFx, Dungeon, DungeonFx})
        if (part) part->SetActive(false);
    const auto show = [](const Ref<GameObject>& part) {
        if (part) part->SetActive(true);
    };
    switch (look) {
    case Look::Day: show(Day), show(DayFx); break;
    case Look::Night: show(Night), show(NightFx); break;
    case Look::Dungeon: show(Dungeon), show(DungeonFx); break;
    }
    // About the world's up axis through the origin, where the scenery stands.
    Pose().SetPosition(Vec3(0));
    Pose().SetEuler({0, float(yaw), 0});
    if (onLook) onLook(look);
}

} // namespace KorvelithGo
