// The templates of the stop, the chest and the wild creatures' marks, and the views of the stop and chest panels.
#pragma once

#include "shell/resources/Asset.h"

namespace KorvelithGo {

struct WorldObjectTemplates {
    static constexpr GameObjectAsset stopNear{"World/StopNear"};
    static constexpr GameObjectAsset chest{"World/Chest"};
    static constexpr GameObjectAsset chestAppear{"Particles/p_FX_chestAppear"};
    static constexpr GameObjectAsset creatureRing2{"Particles/FX_creatureCircle2"};
    static constexpr GameObjectAsset creatureRing3{"Particles/FX_creatureCircle3"};
    static constexpr GameObjectAsset creatureBirth{"Particles/FX_monsterMapBirth"};
    static constexpr GameObjectAsset creatureExtinction{"Particles/FX_monsterMapExtinction"};
    static constexpr GameObjectAsset creatureTap{"Particles/FX_monsterMapTap"};
};

void RegisterWorldObjectViews();
class WorldContext;
/// The controllers of the chests and the wild creatures, on the objects that hold them, and the stop panel's part in
/// the buildings' pick mode.
void BuildWorldObjectControllers(WorldContext& world, GameObject& chests, GameObject& creatures);

} // namespace KorvelithGo
