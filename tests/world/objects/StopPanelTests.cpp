// The stop panel over a stop of the map.
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaViews.h"
#include "game/collection/loot/LootController.h"
#include "game/collection/loot/LootViews.h"
#include "game/magic/PersonalizationPanel.h"
#include "game/magic/PersonalizationViews.h"
#include "game/world/ActivePointPanel.h"
#include "game/world/BuildingKinds.h"
#include "game/world/BuildingLooks.h"
#include "game/world/DropAnimComponent.h"
#include "game/world/PitstopData.h"
#include "game/world/StopAnimController.h"
#include "game/world/WorldObjectViews.h"
#include "game/world/WorldObjects.h"
#include "protocol/messages/FArena.h"
#include "protocol/messages/FArenaWithBattleUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemCoins.h"
#include "protocol/messages/FLootItemDust.h"
#include "protocol/messages/FLootItemExp.h"
#include "protocol/messages/FPickItemsResponse.h"
#include "protocol/messages/FPitstop.h"
#include "protocol/messages/FTile.h"
#include "protocol/messages/FTileState.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "tests/world/game/WorldStage.h"

namespace KorvelithGo {
namespace {

constexpr double north = 50.7753, east = 6.0839;

// A player of level 10 stands at north, east and can use stops within 50 metres. Tests make a
// Record at some distance, put it on the map with Stop and show it with Open; stops at 10 or 20
// metres are in reach and those at 240 are not.
class StopPanelOnMap : public WorldStage {
protected:
    StopPanelOnMap() {
        RegisterWorldObjectViews();
        RegisterPersonalizationViews();
        UserProfile::avaUpdate->activationRadius = 50;
        UserProfile::avaUpdate->level = 10;
        StandAt(north, east);
    }

    // Gives the stop an empty pitstop, so tests can set a lure or a personalization on it
    // directly.
    static Ptr<FBuilding> Record(std::string id, double metresNorth) {
        auto stop = New<FBuilding>();
        stop->id = std::move(id);
        stop->type = BuildingType::STOP;
        stop->coords = New<GeoCoords>(north + metresNorth / 111'195, east);
        stop->pitstop = New<FPitstop>();
        return stop;
    }

    // The look comes first because it brings the PitstopData that takes the record. The position
    // is worked out from the record's coordinates, at ground height.
    GameObject& Stop(const Ptr<FBuilding>& record) {
        GameObject& stop = GameObject::Create("STOP:" + record->id,
                                              [](GameObject& root) { BuildBuildingLook(root, "stop", SetUpStop); });
        stop.Pose().SetPosition(record->coords->toGroundLevel().convertCoordinateToVector(0));
        stop.Get<PitstopData>().SetState(record);
        return stop;
    }

    // Shows the stop in the world's one panel: a second call refills the same object, so
    // references from an earlier call stay good. The two frames let the panel settle before a test
    // reads it.
    ActivePointPanel& Open(GameObject& stop) {
        auto& panel = world.GetPanel<ActivePointPanel>(Prefabs::ui.activePointPanel);
        panel.ShowPitstop(stop, [this](GameObject*) { ++exits; });
        RunFrames(2);
        return panel;
    }

    WorldContext& world = MakeWorld(nullptr);
    // How often the panel has asked the map to leave the pick. It tells a panel that was closed by
    // hand from one that went because the pick was already over.
    int exits = 0;
};

TEST_F(StopPanelOnMap, AStopOutOfReachSaysHowFarItIsAndTurnsUsableWhenThePlayerComesNear) {
    const Ptr<FBuilding> record = Record("far", 240);
    ActivePointPanel& panel = Open(Stop(record));
    EXPECT_TRUE(panel.errorContainer->IsActiveSelf());
    EXPECT_THAT(panel.errorText->GetText(), testing::HasSubstr("0.2 km"));
    EXPECT_FALSE(panel.insertLureBtn->IsInteractable());

    // The stop is at 240 metres and the player now at 230, so 10 metres remain.
    StandAt(north + 230.0 / 111'195, east);
    // The panel is not told of the move; it gets a little over a second to notice by itself.
    RunSeconds(1.1);
    EXPECT_FALSE(panel.errorContainer->IsActiveSelf());
    EXPECT_TRUE(panel.insertLureBtn->IsInteractable());
    panel.OnClose();
    EXPECT_EQ(exits, 1);
}

TEST_F(StopPanelOnMap, ARebuildThatRemovesThePickedStopClosesItsPanel) {
    auto& buildings = GameObject::Create("Buildings").Add<BuildingController>();
    buildings.stop = Template("Stop", [](GameObject& root) { BuildBuildingLook(root, "stop", SetUpStop); });
    world.buildingController = buildings;
    // The template and the radius must be set before the update from the cache, which builds the
    // stop at 10 metres from them.
    UserProfile::config->buildingsVisionRadius = 500;
    auto state = New<FTileState>();
    state->buildings.push_back(Record("picked", 10));
    buildings.BuildingsCache.Put(New<FTile>(New<Tile>(1, 1, 15)), state);
    buildings.UpdateBuildingsFromCache();
    GameObject* stop = buildings.GetBuildingObject("picked");
    ASSERT_TRUE(stop);
    // Set by hand, in place of the tap and the camera flight that would otherwise start the pick.
    buildings.currentPickModeBuilding = stop;
    ActivePointPanel& panel = Open(*stop);
    ASSERT_TRUE(panel.IsActive());

    buildings.ClearState();
    RunFrames(1);
    EXPECT_FALSE(buildings.currentPickModeBuilding);
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(exits, 0); // the rebuild has already ended the pick
}

// A tap zooms the stop in before the pick is settled. When EnterPickMode gives up early it has to
// take back both the pick and the zoom, or the stop would stay enlarged with no panel to close.
TEST_F(StopPanelOnMap, APickThatEndsBeforeItsFlightZoomsTheStopOut) {
    auto& buildings = GameObject::Create("Buildings").Add<BuildingController>();
    world.buildingController = buildings;
    GameObject& stop = Stop(Record("cut", 10));
    auto& looks = *stop.FindInChildren<StopAnimController>(Search::IncludeInactive);
    looks.ZoomIn();                                                       // as a tap does
    stop.Get<PitstopData>().StartRoutine(buildings.EnterPickMode(&stop)); // there is no camera to fly
    RunFrames(1);
    EXPECT_FALSE(buildings.currentPickModeBuilding);
    EXPECT_FALSE(looks.zoomTarget);
}

TEST_F(StopPanelOnMap, ALateLureReplyForAnotherStopLeavesThePanelAlone) {
    const Ptr<FBuilding> shown = Record("shown", 10), other = Record("other", 20);
    GameObject& stop = Stop(shown);
    // The other stop stands on the map as well, so its reply is a valid one and must be told apart
    // by its id.
    Stop(other);
    ActivePointPanel& panel = Open(stop);

    other->pitstop->lureBy = "Wren";
    other->pitstop->lureTimeLeft = 600;
    panel.OnLureInserted(other);
    EXPECT_EQ(panel.Building()->id, "shown");
    EXPECT_FALSE(panel.lureGroup->IsActiveSelf());

    shown->pitstop->lureBy = "key.lure.bySystem";
    shown->pitstop->lureTimeLeft = 600;
    // The same call with the record of the stop shown does take effect, which proves that the
    // silence above came from the id. It fills the panel and also puts the particles on the stop
    // itself.
    panel.OnLureInserted(shown);
    EXPECT_TRUE(panel.lureGroup->IsActiveSelf());
    EXPECT_FALSE(panel.insertLureBtn->IsInteractable()) << "one lure at a time";
    EXPECT_TRUE(stop.Get<PitstopData>().lureParticlesObject);
}

TEST_F(StopPanelOnMap, ThePersonalizationPanelGoesWhenThePlayerWalksOffAndDoesNotComeBackWithTheNextStop) {
    const Ptr<FBuilding> record = Record("near", 10);
    GameObject& stop = Stop(record);
    ActivePointPanel& panel = Open(stop);
    panel.OpenPersonalizationPanel();
    // Looks among inactive children too, as a closed panel would not be found otherwise. No panel
    // at all counts as not shown.
    const auto shown = [&] {
        auto* personalization = panel.Object().FindInChildren<PersonalizationPanel>(Search::IncludeInactive);
        return personalization && personalization->IsActive();
    };
    ASSERT_TRUE(shown());

    // Moves the player to 230 metres from the stop, well past the reach of 50.
    StandAt(north + 240.0 / 111'195, east);
    RunSeconds(1.1);
    EXPECT_FALSE(shown()) << "out of reach";

    StandAt(north, east);
    RunSeconds(1.1);
    // Opened again, now that the stop is in reach, and left open while the whole panel closes:
    // that is the state that must not survive until the next Open.
    panel.OpenPersonalizationPanel();
    panel.OnClose();
    Open(stop);
    EXPECT_FALSE(shown()) << "a panel opens on the stop, not on its personalization";
}

TEST_F(StopPanelOnMap, ALatePersonalizationAnswerChangesOnlyTheStopThatItAnswers) {
    const Ptr<FBuilding> first = Record("first", 10), second = Record("second", 20);
    GameObject& firstStop = Stop(first);
    GameObject& secondStop = Stop(second);
    ActivePointPanel& panel = Open(firstStop);
    panel.OpenPersonalizationPanel();
    PersonalizationPanel& personalization = PersonalizationPanel::Of(panel);
    // Builds the reply as a separate record. The pitstop is copied as well, since the copied
    // building would still share it with the first record, and setting the personalization would
    // then change the stop before any answer came. An empty kind means no personalization.
    const auto answer = [&](std::optional<PersonalizedStop> kind) {
        auto changed = New<FBuilding>(*first);
        changed->pitstop = New<FPitstop>(*first->pitstop);
        changed->pitstop->personalized = kind;
        return changed;
    };
    // Counts the sources that are playing, so a test can tell whether an answer made a sound
    // without knowing which one.
    const auto sounds = [&] {
        int playing = 0;
        for (const AudioSource* source : Shown("AUDIO").GetAll<AudioSource>())
            playing += source->IsPlaying();
        return playing;
    };

    // The player has moved on to the second stop by the time the answer for the first arrives.
    // Neither the panel nor the second stop's record may take it over.
    panel.OnClose();
    Open(secondStop);
    personalization.OnStopChanged(answer(PersonalizedStop::EGGS));
    EXPECT_EQ(panel.Building()->id, "second");
    EXPECT_FALSE(panel.personalizationGroup->IsActiveSelf());
    EXPECT_EQ(secondStop.Get<PitstopData>().building->id, "second") << "the stop shown keeps its own record";
    EXPECT_EQ(firstStop.Get<PitstopData>().building->id, "first");

    panel.OnClose();
    // Gives the sounds of closing time to end, so that they do not blur the count before and after
    // the answer.
    RunSeconds(2);
    const int before = sounds();
    personalization.OnStopChanged(answer(std::nullopt));
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(panel.Building()->id, "second") << "a closed panel is not filled";
    EXPECT_EQ(sounds(), before) << "nor heard";

    // The counterpart: with the first stop shown again, its answer is taken, closes the
    // personalization and marks the panel.
    Open(firstStop);
    panel.OpenPersonalizationPanel();
    personalization.OnStopChanged(answer(PersonalizedStop::BALLS));
    EXPECT_FALSE(personalization.IsActive()) << "its own answer closes the personalization";
    EXPECT_TRUE(panel.personalizationGroup->IsActiveSelf());
}

TEST_F(StopPanelOnMap, TheLootOfASpinAnsweredOnceThePanelShowsAnotherStopGoesToTheFeed) {
    RegisterWorldObjects();
    BuildLootFeed(context);
    Stop(Record("spun", 20));
    ActivePointPanel& panel = Open(Stop(Record("shown", 10)));
    const auto answer = [] {
        auto picked = New<FPickItemsResponse>();
        picked->loot = New<FLoot>();
        auto exp = New<FLootItemExp>();
        exp->qty = 40;
        picked->loot->lootList.push_back(exp);
        auto update = New<FUpdate>();
        update->items.push_back(picked);
        return update;
    };
    // Rows already marked for removal can still hang in the container, so they are left out of the
    // count.
    const auto inFeed = [&] {
        return std::ranges::count_if(context.lootController->container->Children(),
                                     [](const GameObject& row) { return !row.IsDoomed(); });
    };

    // The loot belongs to the stop that was spun. As the panel shows another one, the single item
    // becomes a row in the feed, where the player still sees it.
    panel.OnSpun("spun", answer());
    RunFrames(2);
    EXPECT_FALSE(panel.dropAnim->Object().IsActiveSelf()) << "no bubble out of the stop shown";
    EXPECT_EQ(inFeed(), 1);

    // Loot for the stop on show flies out of it as bubbles instead.
    panel.OnSpun("shown", answer());
    EXPECT_TRUE(panel.dropAnim->Object().IsActiveSelf());
}

TEST_F(StopPanelOnMap, TheFeedsRowsStandClearOfTheCardAndTheTooFarWarning) {
    BuildLootFeed(context);
    // The card at its tallest: lured and personalized.
    const Ptr<FBuilding> record = Record("far", 240);
    // Set before the panel opens, so that it is laid out at full height from the start. The
    // distance of 240 metres brings up the warning.
    record->pitstop->lureBy = "Moss";
    record->pitstop->personalized = PersonalizedStop::EGGS;
    ActivePointPanel& panel = Open(Stop(record));
    ASSERT_TRUE(panel.errorContainer->IsActiveSelf());
    // A spin's loot of four kinds, answered once the panel shows this far stop.
    auto loot = New<FLoot>();
    // Dust comes twice on purpose of the count below: four entries must give four rows, so equal
    // kinds are not merged.
    const Ptr<FBaseLootItem> items[] = {New<FLootItemDust>(), New<FLootItemCoins>(), New<FLootItemDust>(),
                                        New<FLootItemExp>()};
    for (const Ptr<FBaseLootItem>& item : items) {
        item->qty = 120;
        loot->lootList.push_back(item);
    }
    context.lootController->ShowLootResult(loot);
    RunFrames(2);
    // Screen rectangles are read next, and they are right only once the layout has been worked out
    // for the texts now shown.
    LayoutPass::Rebuild(panel.Object());
    const Rect warning = RectTransform::Of(*panel.errorContainer).ScreenRect();
    const Rect card = RectTransform::Of(panel.personalizationImage->Object()).ScreenRect(); // the card's last row
    int rows = 0;
    for (GameObject& row : context.lootController->container->Children()) {
        const Rect place = RectTransform::Of(row).ScreenRect();
        EXPECT_FALSE(place.Overlaps(warning)) << "row " << rows << " under the warning";
        // Strictly less, so a row that just touches the card fails too.
        EXPECT_LT(place.max.y, card.min.y) << "row " << rows << " over the card";
        ++rows;
    }
    // Keeps the loop from passing on an empty feed.
    EXPECT_EQ(rows, 4);
}

TEST_F(StopPanelOnMap, AnArenaOrLibraryFoughtForCarriesItsMarkAtItsRoofUntilTheFightEnds) {
    RegisterArenaViews(); // the mark's look
    auto& buildings = GameObject::Create("Buildings").Add<BuildingController>();
    FillBuildingLooks(buildings);
    world.buildingController = buildings;
    UserProfile::config->buildingsVisionRadius = 500;
    auto state = New<FTileState>();
    for (const auto& [id, type] : {std::pair{"fort", BuildingType::ARENA}, {"books", BuildingType::LIBRARY}}) {
        Ptr<FBuilding> building = Record(id, 30);
        building->type = type;
        // Record makes a stop; an arena or a library has an arena in place of the pitstop.
        building->pitstop = nullptr;
        building->arena = New<FArena>();
        state->buildings.push_back(building);
    }
    buildings.BuildingsCache.Put(New<FTile>(New<Tile>(1, 1, 15)), state);
    buildings.UpdateBuildingsFromCache();
    const std::string markName(Prefabs::particles.capturableBattleEffect.Get().Name());
    // The mark is found by its prefab's name among the building's children, and is null while
    // there is none. The building itself must already be built, as its pointer is followed
    // unchecked.
    const auto mark = [&](const char* id) { return buildings.GetBuildingObject(id)->Find(markName); };

    auto battles = New<FArenaWithBattleUpdate>();
    battles->arenaWithBattle = {"fort", "books"};
    buildings.OnArenaBattleStateUpdate(*battles);
    for (const char* id : {"fort", "books"}) {
        ASSERT_TRUE(mark(id)) << id;
        // The capsule stands on the ground, so its centre lies at half its height. With a centre
        // at 5 the height is 10, and the mark must hang above 6.
        const float height = 2 * buildings.GetBuildingObject(id)->Get<CapsuleCollider>().center.y;
        EXPECT_GT(mark(id)->Pose().LocalPosition().y, 0.6f * height) << id << ": above the model, not inside it";
    }

    // The update names all buildings still fought for, not the changes. Leaving out the fort ends
    // its mark, while the library keeps its own.
    battles->arenaWithBattle = {"books"};
    buildings.OnArenaBattleStateUpdate(*battles);
    // The removed mark goes with the next frame.
    RunFrames(1);
    EXPECT_FALSE(mark("fort"));
    EXPECT_TRUE(mark("books"));
}

} // namespace
} // namespace KorvelithGo
