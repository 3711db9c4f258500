// Which of the cached buildings stand on the map, and how a rebuild treats them.
#include "engine/animation/Animator.h"
#include "game/world/AvatarController.h"
#include "game/world/BuildingLooks.h"
#include "protocol/messages/FBuff.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FTile.h"
#include "protocol/messages/FTileState.h"
#include "protocol/messages/GeoCoords.h"
#include "state/EventBus.h"
#include "tests/world/game/WorldStage.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

using namespace testing;

// Tile updates are pushed into a real BuildingController, and the tests check which objects then
// stand and which departures are announced. Arrive sends one tile, Shown reads back the names of
// what stands, and destroyed gathers ids from BUILDING_DESTROY. The player stands at this latitude
// and longitude and Building places everything due north of it, so one number gives each distance.
// New buildings are there as soon as Arrive returns, while a removal is checked after a frame or
// more.
constexpr double latitude = 50.7763, longitude = 6.0836;

Ptr<FBuilding> Building(std::string id, BuildingType type, double metresNorth) {
    auto building = New<FBuilding>();
    building->id = std::move(id);
    building->type = type;
    const maps::Coordinates place = maps::Coordinates{latitude, longitude}.Moved(0, metresNorth);
    building->coords = New<GeoCoords>(place.latitude, place.longitude);
    return building;
}

class Buildings : public WorldStage {
protected:
    Buildings() {
        UserProfile::config->buildingsVisionRadius = 400;
        StandAt(latitude, longitude);
        EventBus::BUILDING_DESTROY.Subscribe(
            Bind(&world, [this](const engine::Ref<BuildingData>& gone) { destroyed.push_back(gone->Id()); }));
    }

    /// One tile's state, as an update of its own.
    void Arrive(int x, std::vector<Ptr<FBuilding>> list) {
        // Sending an x again replaces what that tile held before, so an empty list clears it. Row
        // and zoom are fixed, so x alone tells tiles apart.
        auto update = New<FBuildingUpdate>();
        auto state = New<FTileState>();
        state->buildings = std::move(list);
        update->tileBuildings[New<FTile>(New<Tile>(x, 11002, 15))] = state;
        controller.OnBuildingsUpdate(*update);
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const BuildingData* data : controller.Buildings())
            if (!data->Object().IsDoomed()) names.push_back(data->Object().Name());
        return names;
    }

    // The controller has to be in the context when MakeWorld returns, because the next member
    // dereferences it during construction.
    WorldContext& world = MakeWorld([](GameObject& root, WorldContext& made) {
        auto& buildings = root.AddChild("Buildings").Add<BuildingController>();
        GiveLooks(buildings);
        made.buildingController = buildings;
    });
    BuildingController& controller = *world.buildingController;
    std::vector<std::string> destroyed;
};

TEST_F(Buildings, TheVisionRadiusDecidesButARoostIsAlwaysThere) {
    // 399 m is just inside the radius of 400 and 401 m just outside, while the roost is 3000 m
    // away, so only its type can bring it in.
    Arrive(16937, {Building("near", BuildingType::STOP, 399), Building("far", BuildingType::STOP, 401),
                   Building("nest", BuildingType::ROOST, 3000)});
    EXPECT_THAT(Shown(), UnorderedElementsAre("STOP:near", "ROOST:nest"));
}

TEST_F(Buildings, ABuildingWithoutALookIsLeftOutAndTheRestAreStillMade) {
    // The type without a look sits in the middle, so b standing proves that the work went on past
    // the fault.
    Arrive(16937, {Building("a", BuildingType::STOP, 10), Building("odd", BuildingType::MOCK, 20),
                   Building("b", BuildingType::ARENA, 30)});
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("GetPrefabByType: unknown building type MOCK")));
    EXPECT_THAT(Shown(), UnorderedElementsAre("STOP:a", "ARENA:b"));
}

TEST_F(Buildings, TheNewestTileWinsAndWhatLeavesIsAnnounced) {
    Arrive(16937, {Building("same", BuildingType::STOP, 10), Building("shop", BuildingType::DUNGEON_SHOP, 20)});
    EXPECT_THAT(Shown(), ElementsAre("STOP:same")); // no shop without crimson vision
    Arrive(16938, {Building("same", BuildingType::OBELISK, 15)});
    RunFrames(1);
    EXPECT_THAT(Shown(), ElementsAre("STOP:same")); // the object is kept, with its newer record
    EXPECT_EQ(controller.Buildings().front()->building->type, BuildingType::OBELISK);
    // Both tiles list the building, so it leaves only when the second is emptied too. It is
    // announced once, and the shop, which never stood, not at all.
    Arrive(16937, {});
    Arrive(16938, {});
    RunFrames(1);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(destroyed, ElementsAre("same"));
}

TEST_F(Buildings, TheTraderShowsToCrimsonEyesAndFacesTheFigure) {
    GameObject& figure = GameObject::Create("Avatar");
    figure.SetActive(false);                  // only its place matters here, not its model
    figure.Pose().SetPosition({300, 0, -40}); // away from the camera, which looks on from behind
    world.avatarController = figure.Add<AvatarController>();
    auto buff = New<FBuff>();
    buff->buffType = BuffType::CRIMSON_VISION;
    buff->timeLeft = 3'600'000;
    UserProfile::avaUpdate->buffs.push_back(buff);
    UserProfile::avaUpdateTime = Time::Real();
    Arrive(16937, {Building("shop", BuildingType::DUNGEON_SHOP, 20)});
    ASSERT_THAT(Shown(), ElementsAre("DUNGEON_SHOP:shop"));
    const auto& shop = controller.Buildings().front()->Pose();
    const Vec3 toward = figure.Pose().Position() - shop.Position();
    // Height is dropped from the direction so that only the turn about the vertical counts; a dot
    // product of 0.999 allows about 2.6 degrees of error.
    EXPECT_GT(glm::dot(shop.Forward(), glm::normalize(Vec3(toward.x, 0, toward.z))), 0.999f);
}

TEST_F(Buildings, TheCacheKeepsTheLast64TilesAndAMoveOfMoreThan50mRebuilds) {
    // 65 tiles, 16000 to 16064, go into 64 places, so the oldest, 16000, drops out and 16001
    // becomes the front.
    for (int x = 0; x < 65; ++x)
        Arrive(16000 + x, {Building(fmt::format("s{}", x), BuildingType::STOP, 5)});
    EXPECT_EQ(controller.BuildingsCache.Size(), 64);
    EXPECT_EQ(controller.BuildingsCache.Nodes().front().key->tile->x, 16001);

    // Clearing the cache leaves the objects standing until a rebuild, which then finds nothing to
    // make, so an empty map shows that a rebuild took place.
    controller.ClearStateCache();
    StandAt(latitude + 50 / 111'195.0, longitude); // 50 m north
    RunFrames(1);
    EXPECT_THAT(Shown(), Not(IsEmpty()));
    // The 50.2 m count from where the player stood when the tiles arrived, not from the step
    // before, which is only 0.2 m away.
    StandAt(latitude + 50.2 / 111'195.0, longitude);
    RunFrames(2);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Buildings, TheRoostPlaysOneOfItsFlourishesEveryNineSeconds) {
    BuildingController looks;
    FillBuildingLooks(looks);
    GameObject& roost = looks.roost.Instantiate();
    const auto* animator = roost.FindInChildren<Animator>(Search::IncludeInactive);
    ASSERT_TRUE(animator) << "the roost's model has no animations";
    // The checks at 8.5 s and 9.5 s lie on either side of the nine-second mark.
    RunSeconds(8.5);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    RunSeconds(1);
    EXPECT_THAT(std::string(animator->CurrentState()), AnyOf("Exp", "Exp2"));
}

} // namespace
} // namespace KorvelithGo
