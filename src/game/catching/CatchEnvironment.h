// The scenery of the catching scene's normal view: a day, a night or a dungeon look, turned at random.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class CatchEnvironment final : public Component {
public:
    enum class Look { Day, Night, Dungeon };

    /// Chooses the look from the player's place and time.
    void Prepare();
    void Show(Look look, int yaw);
    /// The whole scenery.
    void SetActive(bool active) { Object().SetActive(active); }

    Ref<GameObject> Day, DayFx, Night, NightFx, Dungeon, DungeonFx;
    /// Holds the three looks' effects, of which `Show` keeps the one of its look.
    Ref<GameObject> Effects;
    /// Each look's sky and fog, which the scene's camera takes.
    Callback<void(Look)> onLook;
};

} // namespace KorvelithGo
