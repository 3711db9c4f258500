// A world screen without its view: the session root, the position feed and the refresh of the first scene, and a
// world whose parts each test adds as it needs them. Nobody answers its calls.
#pragma once

#include "game/world/BuildingController.h"
#include "game/world/ElementalTowerData.h"
#include "game/world/LocationManager.h"
#include "game/world/WorldContext.h"
#include "game/world/WorldUpdateContext.h"
#include "protocol/messages/FAvaUpdate.h"
#include "tests/shell/ShellTest.h"

namespace KorvelithGo {

class WorldStage : public ShellTest {
protected:
    WorldStage() {
        UserProfile::avaUpdate = New<FAvaUpdate>();
        context.locationManager = context.Object().Add<LocationManager>();
        context.worldUpdateContext = context.Object().Add<WorldUpdateContext>();
    }
    ~WorldStage() override { UserProfile::avaUpdate = New<FAvaUpdate>(); }

    /// Puts the player there, as a first fix would.
    void StandAt(double latitude, double longitude, double accuracy = 5) {
        const maps::Coordinates place{latitude, longitude, 0, 1 + clock->Seconds(), accuracy};
        if (!feed().currentLocation) feed().SetOrigin(place);
        feed().currentLocation = place;
    }
    LocationManager& feed() { return *context.locationManager; }

    /// Builds the world's root with the parts that `build` adds, and makes it the world screen.
    WorldContext& MakeWorld(const Callback<void(GameObject&, WorldContext&)>& build) {
        GameObject& root = GameObject::Create("World", [&](GameObject& object) {
            auto& world = object.Add<WorldContext>();
            world.worldPanelsContainer = object.AddChild("Panels");
            world.worldObjects = object.AddChild("WorldObjects");
            world.map3d = object.AddChild("Map");
            if (build) build(object, world);
        });
        return root.Get<WorldContext>();
    }

    static Template PlainLook() {
        return Template("Look", [](GameObject& root) { root.Add<ElementalTowerData>(); });
    }
    static void GiveLooks(BuildingController& buildings) {
        for (Template* look : {&buildings.stop, &buildings.library, &buildings.altar, &buildings.contest,
                               &buildings.stadium, &buildings.roost, &buildings.obelisk, &buildings.DungeonShop,
                               &buildings.elementalFire, &buildings.elementalWater, &buildings.elementalWind,
                               &buildings.elementalEarth, &buildings.elementalDungeon})
            *look = PlainLook();
    }
};

} // namespace KorvelithGo
