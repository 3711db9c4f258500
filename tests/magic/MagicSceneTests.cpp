// The magic feature's controllers on a world screen without its view: the placement dialog, the altars' departures,
// the dungeon's area and leave, and the radar's pages.
#include "engine/physics/Physics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/magic/AltarController.h"
#include "game/magic/DungeonController.h"
#include "game/magic/RadarController.h"
#include "game/magic/Register.h"
#include "game/magic/RuneList.h"
#include "game/world/BuildingKinds.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAltar.h"
#include "protocol/messages/FAltarDetails.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FCreatureUpdate.h"
#include "protocol/messages/FDungeonUpdate.h"
#include "protocol/messages/FSpellCastDone.h"
#include "protocol/messages/FUserInfo.h"
#include "protocol/messages/FWildCreature.h"
#include "protocol/messages/GeoCoords.h"
#include "shell/dialogs/PutBuildingDialog.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/InteractiveButton.h"
#include "state/EventBus.h"
#include "tests/world/game/WorldStage.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

// The scene's origin: DungeonArea and Radar stand the player here, and Near measures its offsets
// from it.
constexpr double latitude = 50.7763, longitude = 6.0836;

// Offsets are in metres, positive to the east and north: Near(30, -20) lies 30 m east and 20 m
// south of the origin, and Near(0, 0) is the origin itself.
GeoCoords Near(double east, double north) {
    const maps::Coordinates place = maps::Coordinates{latitude, longitude}.Moved(east, north);
    return GeoCoords(place.latitude, place.longitude);
}

// Placement

class Placement : public WorldStage {
protected:
    // Shows the dialog with a callback that counts the applies it accepts, then lets a second pass
    // so that the tests act on a dialog that has settled.
    void Open(bool shared, bool modifiable) {
        dialog.Show(shared, modifiable, Bind(&world, [this] { ++applied; }));
        RunSeconds(1);
    }

    // Declared before dialog, whose initialiser looks the panel up in this world; members are
    // built in the order they are declared.
    WorldContext& world = MakeWorld(nullptr);
    PutBuildingDialog& dialog = world.GetPanel<PutBuildingDialog>(Prefabs::ui.putBuildingPanel);
    // Goes up only when the dialog accepts a choice, and keeps counting over several applies
    // within one test.
    int applied = 0;
};

TEST_F(Placement, AContestsFixedChoiceStaysFixedAndLeavesTheAltarsPasswordAlive) {
    // Shared and not modifiable: the toggle shows its state but takes no change.
    Open(true, false);
    EXPECT_TRUE(dialog.sharedCheckbox->IsOn());
    EXPECT_FALSE(dialog.sharedCheckbox->IsInteractable());
    // Disables the controls on the same dialog instance that is opened again below, so a state
    // left behind here would carry over.
    dialog.EnableDialogComponents(false); // while the contest's call runs
    dialog.Hide();

    // The second opening has to undo both the fixed toggle and the disabled controls; otherwise
    // the password field below would appear but take no input.
    Open(false, true);
    EXPECT_FALSE(dialog.passwordRow->IsActiveSelf());
    // The password row follows the toggle: hidden while the altar is not shared, shown as soon as
    // it is.
    dialog.sharedCheckbox->SetOn(true);
    EXPECT_TRUE(dialog.passwordRow->IsActiveSelf());
    EXPECT_TRUE(dialog.passwordInputField->IsInteractable());
    EXPECT_TRUE(dialog.sharedCheckbox->IsInteractable());
}

TEST_F(Placement, AShortPasswordIsRefusedOnlyWhileShared) {
    Open(false, true);
    dialog.sharedCheckbox->SetOn(true);
    // Three characters are refused and four accepted. A refusal does not run the callback, so
    // applied stays at 0 until the second try.
    dialog.passwordInputField->SetText("abc");
    dialog.OnApply();
    EXPECT_EQ(applied, 0);
    dialog.passwordInputField->SetText("abcd");
    dialog.OnApply();
    EXPECT_EQ(applied, 1);
    // One character would be refused while shared. With the toggle off the password no longer
    // counts, and applied goes from 1 to 2.
    dialog.passwordInputField->SetText("a");
    dialog.sharedCheckbox->SetOn(false);
    dialog.OnApply();
    EXPECT_EQ(applied, 2);
}

// An altar leaving the map

class AltarsLeaving : public WorldStage {
protected:
    // The body runs after the runes member has been built, so the page already exists when it is
    // handed the avatar. The avatar's altarCoords are set first, because the page reads from them
    // that the player has an altar and offers its removal.
    AltarsLeaving() {
        UserProfile::userInfo = New<FUserInfo>();
        UserProfile::userInfo->userId = "user-1";
        UserProfile::config->altarAvailableFromLevel = 5;
        UserProfile::avaUpdate->altarCoords = New<GeoCoords>(Near(0, 0));
        runes.Get<RuneListController>().OnUpdateAvatar(UserProfile::avaUpdate);
    }

    // Announces the departure of an altar owned by the given user. Only the event is dispatched;
    // the object itself stays in the scene, and its building carries no more than a type and an
    // altar with its owner.
    void Leaves(const std::string& owner) {
        GameObject& object = GameObject::Create("Altar");
        auto& altar = object.Add<AltarData>();
        altar.building = New<FBuilding>();
        altar.building->type = BuildingType::ALTAR;
        altar.building->altar = New<FAltar>();
        altar.building->altar->ownerId = owner;
        EventBus::BUILDING_DESTROY.Dispatch(Ref<BuildingData>(&altar));
    }

    /// The magic dialog's page, which hears of the departures once it has been made.
    GameObject& runes = GameObject::Create("Runes", [](GameObject& root) {
        // The page's references are wired by hand, as no prefab is loaded here. Each button gets
        // an object of its own, so that one can be shown while the other is hidden.
        auto& page = root.Add<RuneListController>();
        page.runesList = root.AddChild("List");
        page.putAltarButton = root.AddChild("Put").Add<InteractiveButton>();
        page.remooveAltarButton = root.AddChild("Remove").Add<InteractiveButton>();
    });
};

TEST_F(AltarsLeaving, OnlyThePlayersOwnAltarTakesTheirAltarAway) {
    // The owner differs from the player's userId, so the coordinates stay and the page still
    // offers the removal.
    Leaves("bot-altarist");
    EXPECT_TRUE(UserProfile::avaUpdate->altarCoords);
    EXPECT_TRUE(runes.Get<RuneListController>().remooveAltarButton->Object().IsActiveSelf());
    // Now the owner matches userInfo's userId: the avatar's altarCoords are cleared and the page
    // turns to the button for putting a new altar.
    Leaves("user-1");
    EXPECT_FALSE(UserProfile::avaUpdate->altarCoords);
    EXPECT_TRUE(runes.Get<RuneListController>().putAltarButton->Object().IsActiveSelf());
}

// The altar's dialog

class AltarDialog : public WorldStage {
protected:
    // Some tests pass this same nickname as the owner in Details, which makes that altar the
    // player's own. The world is already made by then, since members are initialised before the
    // body runs.
    AltarDialog() {
        RegisterMagic();
        UserProfile::userInfo->nickname = "Wanderer1";
    }

    // Builds the details of an altar 20 m east of the origin. The id is what the dialog matches an
    // update against, and the owner's nickname is what the tests read back from it.
    static Ptr<FAltarDetails> Details(std::string id, std::string owner) {
        auto details = New<FAltarDetails>();
        details->buildingId = std::move(id);
        details->coords = New<GeoCoords>(Near(20, 0));
        details->ownerNickname = std::move(owner);
        return details;
    }

    WorldContext& world = MakeWorld(nullptr);
};

TEST_F(AltarDialog, DetailsOfAnotherAltarOrForAClosedDialogLeaveItAsItStands) {
    AltarController& dialog = AltarController::Get();
    // Opens the dialog on the altar with the id "shown"; the updates that follow are measured
    // against that id.
    dialog.ShowWithDetails(std::nullopt, Details("shown", "Wrenna"));
    RunFrames(1);
    UpdateHandlers::Handle(Details("left", "Wanderer1")); // a poll of the altar open before
    EXPECT_EQ(dialog.ownerNickName->GetText(), "Wrenna");
    EXPECT_FALSE(dialog.castButton->Object().IsActiveSelf());

    // The same id with another owner is accepted, so it is the building that decides, not the
    // name.
    UpdateHandlers::Handle(Details("shown", "Moss"));
    EXPECT_EQ(dialog.ownerNickName->GetText(), "Moss") << "the altar shown takes its own";

    // Once closed, the dialog ignores even the id it showed last, and the text remains from the
    // last update it took.
    dialog.HideSilent();
    UpdateHandlers::Handle(Details("shown", "Wrenna"));
    EXPECT_EQ(dialog.ownerNickName->GetText(), "Moss");
}

TEST_F(AltarDialog, ASpellCastOnceTheDialogIsClosedFlashesNothingAndStillSaysSo) {
    // Makes a fresh message for each handling, as the test sends the cast twice: first to a closed
    // dialog, then to an open one.
    const auto cast = [] {
        auto done = New<FSpellCastDone>();
        done->altarCoords = New<GeoCoords>(Near(20, 0));
        return done;
    };
    AltarController& dialog = AltarController::Get();
    dialog.ShowWithDetails(std::nullopt, Details("shown", "Wanderer1"));
    RunFrames(1);
    dialog.HideSilent();
    // Gives whatever the closing started time to run out, so that the fade check below speaks for
    // the cast.
    RunSeconds(1);
    UpdateHandlers::Handle(cast());
    EXPECT_FALSE(context.IsFading()) << "no fade over whatever the player looks at now";
    // The player is told of the cast whether or not the dialog is open; only the fade depends on
    // it.
    EXPECT_TRUE(Shown("FadeNotification").IsActive());

    dialog.ShowWithDetails(std::nullopt, Details("shown", "Wanderer1"));
    RunFrames(1);
    UpdateHandlers::Handle(cast());
    EXPECT_TRUE(context.IsFading()) << "an open dialog goes behind the fade";
    // The fade has begun with the dialog still there; two seconds later the dialog must have
    // closed.
    RunSeconds(2);
    EXPECT_FALSE(dialog.IsActive());
}

// The dungeon's area

class DungeonArea : public WorldStage {
protected:
    DungeonArea() {
        RegisterMagic();
        StandAt(latitude, longitude);
    }

    // Varies shape and size at a fixed place. The rotation is not zero, so the check that the area
    // lies flat is made on a turned one.
    static Ptr<FDungeonUpdate> Update(DungeonShapeType shape, int size) {
        auto update = New<FDungeonUpdate>();
        update->coords = New<GeoCoords>(Near(0, 0));
        update->type = shape;
        update->size = size;
        update->rotation = 0.5f;
        return update;
    }

    // BuildDungeons fills in the world's dungeonController. The avatar is a bare object, which the
    // tests move by setting its position.
    WorldContext& world = MakeWorld([](GameObject& root, WorldContext& made) {
        BuildDungeons(*made.worldObjects, made);
        made.avatar = root.AddChild("Avatar");
    });
    // Has to follow world, because the controller it dereferences is created by the callback
    // above.
    DungeonController& dungeons = *world.dungeonController;
};

TEST_F(DungeonArea, TheAreaLiesFlatScaledByItsShapeAndASecondIsIgnored) {
    dungeons.CreateDungeon(Update(DungeonShapeType::SQUARE, 2));
    GameObject* area = dungeons.Area();
    ASSERT_TRUE(area);
    // A forward axis with a y of 1 or -1 points straight up or down, which leaves the area's plane
    // level with the ground; the absolute value accepts both.
    EXPECT_NEAR(std::abs(area->Pose().Forward().y), 1, 1e-4);
    EXPECT_NEAR(area->Pose().LocalScale().x, 3.6f, 1e-4);
    EXPECT_NEAR(area->Pose().Position().y, 0.5f, 1e-4);
    // A different shape and size make sure the second update is not simply a repeat; the area must
    // still be the same object.
    dungeons.CreateDungeon(Update(DungeonShapeType::CIRCLE, 5));
    EXPECT_EQ(dungeons.Area(), area);
}

TEST_F(DungeonArea, TheFigureIsInsideOnlyOverTheArea) {
    dungeons.CreateDungeon(Update(DungeonShapeType::CIRCLE, 1));
    // 10 m east and 10 m north is about 14 m from the centre, within a circle of size 1; the 80 m
    // used below is outside it. A few frames run after each move, so that the controller can
    // notice it.
    world.avatar->Pose().SetPosition(Near(10, 10).toGroundLevel().convertCoordinateToVector());
    RunFrames(3);
    EXPECT_TRUE(dungeons.IsInside());
    world.avatar->Pose().SetPosition(Near(80, 0).toGroundLevel().convertCoordinateToVector());
    RunFrames(3);
    EXPECT_FALSE(dungeons.IsInside());
}

// A spell cast at the player's altar

class SpellCast : public DungeonArea {
protected:
    static Ptr<FSpellCastDone> Done(SpellType spell) {
        auto done = New<FSpellCastDone>();
        done->altarCoords = New<GeoCoords>(Near(30, -20));
        done->spellType = spell;
        return done;
    }
    // Finds an effect by its prefab's name, or gives null. Inactive objects are included, so an
    // effect that was merely hidden would still be found, and the checks for its absence below
    // demand that it is really removed.
    GameObject* Effect(const GameObjectAsset& effect) const {
        return world.worldObjects->Find(effect.Get().Name(), Search::IncludeInactive);
    }
};

TEST_F(SpellCast, TheSpellsEffectStandsOnTheAltarForTenSeconds) {
    // The first spell has an effect of its own, while the second falls back on the default one.
    // Both are cast in a row, so one effect must not replace the other.
    UpdateHandlers::Handle(Done(SpellType::ARMAGEDDON));
    UpdateHandlers::Handle(Done(SpellType::PROTECT_ARENA));
    RunFrames(1);
    for (const GameObjectAsset& effect :
         {Prefabs::particles.castSpellEffectArmageddon, Prefabs::particles.castSpellEffectDefault}) {
        GameObject* shown = Effect(effect);
        ASSERT_TRUE(shown) << effect.path;
        EXPECT_TRUE(shown->IsActive());
        // The same offset as in Done, taken at height 0.
        const auto altar = Near(30, -20).toGroundLevel().convertCoordinateToVector(0);
        EXPECT_NEAR(glm::distance(shown->Pose().Position(), altar), 0, 1e-3);
    }
    // At 9.5 seconds the effect must still stand, and one second later, at 10.5, both must be
    // gone; this brackets the ten seconds without depending on an exact frame.
    RunSeconds(9.5f);
    EXPECT_TRUE(Effect(Prefabs::particles.castSpellEffectDefault));
    RunSeconds(1);
    EXPECT_FALSE(Effect(Prefabs::particles.castSpellEffectArmageddon));
    EXPECT_FALSE(Effect(Prefabs::particles.castSpellEffectDefault));
}

// The radar

class Radar : public WorldStage {
protected:
    Radar() { StandAt(latitude, longitude); }

    /// `count` creatures, 10 m apart going north.
    static Ptr<FCreatureUpdate> Update(int count, bool extended, int size = 9, int extendedSize = 15) {
        // The creature wild-0 is the nearest at 10 m, wild-1 stands at 20 m, and so on, which lets
        // a test check the order by id.
        auto update = New<FCreatureUpdate>();
        for (int i = 0; i < count; ++i) {
            auto wild = New<FWildCreature>();
            wild->id = fmt::format("wild-{}", i);
            wild->name = CreatureType::MONSTER_FIRE_1;
            wild->coords = New<GeoCoords>(Near(0, 10.0 * (i + 1)));
            update->inRadar.push_back(wild);
        }
        update->radarExtended = extended;
        update->radarSize = size;
        update->radarExtendedSize = extendedSize;
        return update;
    }

    // Children marked for destruction can still be listed until they are removed. Without skipping
    // them, a redraw in the same frame would count the old cells along with the new.
    int Cells() const {
        int cells = 0;
        for (GameObject* child : radar.gridPanel->ChildList())
            if (!child->IsDoomed()) ++cells;
        return cells;
    }
    // One dot stands for each page; doomed ones are left out for the same reason as in Cells.
    int Dots() const {
        int dots = 0;
        for (GameObject* child : radar.pagesContainer->ChildList())
            if (!child->IsDoomed()) ++dots;
        return dots;
    }

    WorldContext& world =
        MakeWorld([](GameObject& root, WorldContext& made) { BuildRadar(root.AddChild("Widgets"), made); });
    // Set by BuildRadar in the callback above, so it must be declared after world.
    RadarController& radar = *world.radar;
};

TEST_F(Radar, TenOnTheEnlargedRadarMakeTwoPagesAndAShrunkListShowsItsLastPage) {
    radar.detailedPannelBg->SetActive(true);
    radar.UpdateCreaturesOnRadar(Update(10, true));
    // A page holds nine: ten creatures fill the first and leave one for the second, hence two
    // dots.
    EXPECT_EQ(Cells(), 9);
    EXPECT_EQ(Dots(), 2);
    radar.GoRightPage();
    EXPECT_EQ(Cells(), 1);
    // Pages count from 0, so 1 is the last here, and a further step right stays on it instead of
    // wrapping round.
    radar.GoRightPage();
    EXPECT_EQ(radar.CurrentPage(), 1);

    // Nine creatures fit on one page, so page 1 no longer exists and the radar has to step back to
    // page 0, or it would show an empty grid.
    radar.UpdateCreaturesOnRadar(Update(9, true));
    EXPECT_EQ(radar.CurrentPage(), 0);
    EXPECT_EQ(Cells(), 9);
    EXPECT_EQ(Dots(), 1);
}

TEST_F(Radar, AFullNormalRadarOffersTheVideoWithTheCreaturesItAdds) {
    radar.detailedPannelBg->SetActive(true);
    // Eight is one short of the radar's size of 9, so nothing is offered yet; the ninth creature
    // fills it.
    radar.UpdateCreaturesOnRadar(Update(8, false));
    EXPECT_FALSE(radar.bonusBtn->IsActiveSelf());
    radar.UpdateCreaturesOnRadar(Update(9, false));
    EXPECT_TRUE(radar.bonusBtn->IsActiveSelf());
    // The enlarged size less the normal one: 15 - 9 = 6.
    EXPECT_EQ(radar.rewardCount->GetText(), "+6");
    EXPECT_EQ(radar.SelectedCreatureType(), CreatureType::MONSTER_FIRE_1);
    EXPECT_EQ(radar.Creatures().front()->id, "wild-0"); // the nearest first
}

TEST_F(Radar, WhileItsVideoPlaysTheListChangesButNotTheEnlargement) {
    radar.detailedPannelBg->SetActive(true);
    radar.UpdateCreaturesOnRadar(Update(9, false));
    radar.RewardedVideoProgress(true);
    // The update claims an enlarged radar with twelve creatures. The list is taken at once, but
    // the enlarged flag is held back and the grid stays empty while the video runs.
    radar.UpdateCreaturesOnRadar(Update(12, true));
    EXPECT_FALSE(radar.IsExtended());
    EXPECT_EQ(radar.Creatures().size(), 12u);
    EXPECT_EQ(Cells(), 0);

    // Without an enlarged state from the server, it gives up after seven seconds and draws the normal view.
    radar.RewardedVideoProgress(false);
    // Three seconds are within the wait, so the grid is still empty; five more make eight, past
    // the limit of seven, and nine of the twelve creatures are drawn.
    RunSeconds(3);
    EXPECT_EQ(Cells(), 0);
    RunSeconds(5);
    EXPECT_EQ(Cells(), 9);
    EXPECT_TRUE(radar.singleTabHeader->IsActiveSelf());
}

} // namespace
} // namespace KorvelithGo
