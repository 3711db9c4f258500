/*
 * Checks the rules behind the arena screens as plain functions and one small class, with no panel,
 * server or frame loop. The form tests start from the same blue arena, change the few fields that
 * matter and compare the form that comes out. The others cover the attackers' slots, the alliance
 * choice, the order of owned objects, the tribute and the index of the defender on view. Each test
 * builds its own data, so none depends on another having run.
 */
#include "game/arena/ArenaRules.h"
#include "protocol/messages/FActiveObject.h"
#include "protocol/messages/FActiveObjectsUpdate.h"
#include "protocol/messages/FAllianceChooseRequest.h"
#include "protocol/messages/FArenaDetails.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

using namespace ArenaRules;
using State = Form::State;

/// A level 2 arena of the blue side, open to attack and to defenders.
FArenaDetails Arena() {
    // Made afresh on each call, so a test may change its copy freely. The level needed is 5, which
    // is why the tests use 4 or 1 for a player too low and 10 for one high enough.
    FArenaDetails details;
    details.buildingType = BuildingType::ARENA;
    details.minUseLevel = 5;
    details.level = 2;
    details.canAttack = true;
    details.canAddDefender = true;
    details.ownerAlliance = AllianceType::BLUE;
    return details;
}

TEST(ArenaForm, EachStateAndItsErrorLine) {
    // One row for each outcome. The second row is both too low and too far, which pins the order
    // of the checks: the level is named before the distance.
    const struct {
        const char* name;
        FArenaDetails details;
        int level;
        bool tooFar;
        State state;
        std::optional<std::string> error;
        bool fight, add;
    } cases[] = {
        {"near, high enough", Arena(), 10, false, State::Details, std::nullopt, true, true},
        {"below the level, wherever", Arena(), 4, true, State::NeedLevel, "key.error.needHigherLevelForArena", false,
         false},
        {"far without remote charges", Arena(), 10, true, State::TooFarOrBlocked, "key.error.buildingTooFar", false,
         false},
    };
    // The player is red and the arena blue, so these rows see it as an enemy's. The row's name is
    // printed on a failure, since the line number is the same for all of them.
    for (const auto& each : cases) {
        const Form form = FormFor(each.details, each.level, AllianceType::RED, each.tooFar, "0.4");
        EXPECT_EQ(form.state, each.state) << each.name;
        EXPECT_EQ(form.errorKey, each.error) << each.name;
        EXPECT_EQ(form.fightInteractable, each.fight) << each.name;
        EXPECT_EQ(form.addInteractable, each.add) << each.name;
    }
    // The argument of the error line depends on the error: the distance text as it was passed in,
    // or the level the arena asks for, here 5.
    const Form far = FormFor(Arena(), 10, AllianceType::RED, true, "0.4");
    EXPECT_EQ(far.errorArg, "0.4");
    EXPECT_EQ(FormFor(Arena(), 4, std::nullopt, false, "").errorArg, "5");
}

TEST(ArenaForm, FarWithRemoteChargesStillAddsWhileChargesLast) {
    FArenaDetails details = Arena();
    // Two charges with one used leave one, which is enough to add a defender from afar but not to
    // fight.
    details.remoteBuildingControlChargesMaxCount = 2;
    details.remoteBuildingControlChargesUsed = 1;
    Form form = FormFor(details, 10, AllianceType::BLUE, true, "3");
    EXPECT_EQ(form.state, State::Details);
    EXPECT_FALSE(form.fightInteractable);
    EXPECT_TRUE(form.addInteractable);
    EXPECT_TRUE(form.remoteShown);
    EXPECT_FALSE(form.remoteCountdown);
    EXPECT_EQ(form.remoteChargesLeft, 1);

    // The last charge is used up: adding closes and the countdown takes the place of the count.
    details.remoteBuildingControlChargesUsed = 2;
    form = FormFor(details, 10, AllianceType::BLUE, true, "3");
    EXPECT_FALSE(form.addInteractable);
    EXPECT_TRUE(form.remoteCountdown);
    // Near, the counter stays away.
    EXPECT_FALSE(FormFor(details, 10, AllianceType::BLUE, false, "").remoteShown);
}

TEST(ArenaForm, ABlockedLibraryAndTheProtectionMessageWin) {
    FArenaDetails library = Arena();
    library.buildingType = BuildingType::LIBRARY;
    // The player is near, high enough and of the owner's side, so nothing but the cooldown can
    // cause the blocked state.
    library.libraryBlockedCooldown = 90;
    Form form = FormFor(library, 10, AllianceType::BLUE, false, "");
    EXPECT_EQ(form.state, State::TooFarOrBlocked);
    EXPECT_EQ(form.errorKey, "key.error.libraryBlocked");
    EXPECT_FALSE(form.addShown);

    FArenaDetails guarded = Arena();
    guarded.protectionRemainingTime = 60;
    guarded.canAttack = false;
    // At level 1 the player is too low and at both levels too far, yet the protection message is
    // expected each time. It therefore has to be chosen ahead of the other two errors.
    for (const int level : {1, 10}) {
        form = FormFor(guarded, level, AllianceType::RED, true, "2");
        EXPECT_EQ(form.errorKey, "key.error.arenaUnderProtection") << level;
        EXPECT_TRUE(form.protectionForAttacker);
        EXPECT_FALSE(form.protectionForOwn);
    }
    // The same arena seen from the owner's side: only the player's alliance turns the attacker's
    // protection line into the owner's.
    EXPECT_TRUE(FormFor(guarded, 10, AllianceType::BLUE, false, "").protectionForOwn);
    // Nobody's relation without the player's alliance.
    form = FormFor(guarded, 10, std::nullopt, false, "");
    EXPECT_FALSE(form.protectionForOwn || form.protectionForAttacker);
}

TEST(ArenaForm, LevelZeroAndTheOwnSidesRestriction) {
    FArenaDetails details = Arena();
    // At level zero there is nothing to fight or to gain experience from, although the arena still
    // allows attacks.
    details.level = 0;
    EXPECT_FALSE(FormFor(details, 10, AllianceType::RED, false, "").fightShown);
    EXPECT_FALSE(FormFor(details, 10, AllianceType::RED, false, "").experienceShown);

    // The restriction names a side, not the arena as a whole: red sees the add button disabled
    // with a countdown, while blue may use it at once.
    details.restrictedForAllianceToCapture = AllianceType::RED;
    Form form = FormFor(details, 10, AllianceType::RED, false, "");
    EXPECT_TRUE(form.addShown);
    EXPECT_FALSE(form.addInteractable);
    EXPECT_TRUE(form.restrictionCountdown);
    form = FormFor(details, 10, AllianceType::BLUE, false, "");
    EXPECT_TRUE(form.addInteractable);
    EXPECT_FALSE(form.restrictionCountdown);
}

// With either side unknown the relation is neither, so an unowned arena does not count as an
// enemy's.
TEST(ArenaRelation, NeedsBothAlliances) {
    EXPECT_EQ(RelationOf(AllianceType::RED, AllianceType::RED), Relation::Own);
    EXPECT_EQ(RelationOf(AllianceType::RED, AllianceType::BLUE), Relation::Enemy);
    EXPECT_EQ(RelationOf(std::nullopt, AllianceType::BLUE), Relation::Neither);
    EXPECT_EQ(RelationOf(AllianceType::RED, std::nullopt), Relation::Neither);
}

TEST(AttackerSlots, AProposalIsPaddedToSixAndAMoreNumerousOneIsKept) {
    struct Case {
        std::vector<std::string> proposed;
        size_t slots;
        long empty;
    };
    // The arena's proposals and the duel lobby's offers alike; a new proposal replaces the old list.
    AttackerSlots slots;
    // Six is a minimum, not a limit: two creatures leave four empty slots, while seven or eight
    // get exactly as many slots as they need. The cases share one object and go from eight down to
    // none, so a leftover of an earlier proposal would show in the counts.
    for (const Case& c : {Case{{"a", "b"}, 6, 4}, Case{{"a", "b", "c", "d", "e", "f", "g", "h"}, 8, 0},
                          Case{{"1", "2", "3", "4", "5", "6", "7"}, 7, 0}, Case{{}, 6, 6}}) {
        slots.Propose(c.proposed);
        ASSERT_EQ(slots.Slots().size(), c.slots);
        EXPECT_EQ(std::ranges::count(slots.Slots(), AttackerSlots::Slot()), c.empty);
        // The empty slots do not appear among the chosen ones.
        EXPECT_EQ(slots.Chosen(), c.proposed);
    }
}

TEST(AttackerSlots, ChoosingSwapsEmptiesOrLeavesAlone) {
    // The steps below build on each other, so their order matters. The result of a choice is the
    // slot the creature held before, or -1 when it held none.
    AttackerSlots slots;
    slots.Propose({"a", "b"});
    // For the slot of a, the creature in b's slot: they swap.
    EXPECT_EQ(slots.Choose(-1, "a", "b"), 1);
    // The slots now hold b and a, then four empty ones.
    EXPECT_EQ(slots.Chosen(), (std::vector<std::string>{"b", "a"}));
    // For an empty slot, a creature that sits in another: that one empties.
    EXPECT_EQ(slots.Choose(4, std::nullopt, "a"), 1);
    EXPECT_EQ(slots.Slots()[1], std::nullopt);
    // Now b is in slot 0 and a in slot 4. The chosen list reads the same as before because it
    // skips the gap, so the slots themselves are checked too.
    EXPECT_EQ(slots.Chosen(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(slots.IndexOf("a"), 4);
    // The creature already in the pressed slot changes nothing.
    const auto before = slots.Slots();
    slots.Choose(-1, "b", "b");
    EXPECT_EQ(slots.Slots(), before);
    // A new creature fills an empty slot; the fight sends the filled ones in slot order.
    EXPECT_EQ(slots.Choose(2, std::nullopt, "z"), -1);
    // With z in slot 2 the order is 0, 2, 4: b, z, a. It follows the slots, not the order in which
    // the creatures were chosen.
    EXPECT_EQ(slots.Chosen(), (std::vector<std::string>{"b", "z", "a"}));
}

TEST(AllianceButtons, ByTheRecommendationAndWithoutOne) {
    FAllianceChooseRequest request;
    request.recommendedType = AllianceType::BLUE;
    // A single option hides the side that is not recommended and also marks it unavailable; the
    // bonus goes to the recommended side.
    request.oneOption = true;
    AllianceButtons buttons = AllianceButtonsFor(request);
    EXPECT_FALSE(buttons.redShown);
    EXPECT_TRUE(buttons.blueShown);
    EXPECT_TRUE(buttons.redUnavailable);
    EXPECT_FALSE(buttons.blueUnavailable);
    EXPECT_TRUE(buttons.blueBonus && !buttons.redBonus);

    request.recommendedType = AllianceType::RED;
    // With both options open the recommendation moves only the bonus.
    request.oneOption = false;
    buttons = AllianceButtonsFor(request);
    EXPECT_TRUE(buttons.redShown && buttons.blueShown);
    EXPECT_TRUE(buttons.redBonus && !buttons.blueBonus);
    EXPECT_FALSE(buttons.redUnavailable || buttons.blueUnavailable);

    // Without a recommendation both sides open, whatever was shown before.
    request.recommendedType.reset();
    // Left on deliberately: a single option has no effect when no side is recommended.
    request.oneOption = true;
    buttons = AllianceButtonsFor(request);
    EXPECT_TRUE(buttons.redShown && buttons.blueShown);
    EXPECT_FALSE(buttons.redBonus || buttons.blueBonus || buttons.redUnavailable || buttons.blueUnavailable);
}

Ptr<FActiveObject> Owned(std::string id, bool lost, bool favorite, bool protection, double metres) {
    auto object = New<FActiveObject>();
    object->arenaId = std::move(id);
    object->lost = lost;
    object->favorite = favorite;
    object->protection = protection;
    // The sort takes its distance from a function passed in, so a spare field can carry it here.
    object->timeLeft = float(metres); // the test's distance
    return object;
}

TEST(OwnedObjects, LostThenFavouriteThenProtectedThenNearer) {
    // The distances run against the ranks: the lost one is the farthest at 999, the favourite next
    // at 990, the protected one at 950. Sorting by distance first would put them last. Only the
    // two plain ones, at 100 and 900, are settled by distance.
    std::vector<Ptr<FActiveObject>> objects = {
        Owned("far", false, false, false, 900),    Owned("near", false, false, false, 100),
        Owned("guarded", false, false, true, 950), Owned("favourite", false, true, false, 990),
        Owned("lost", true, false, false, 999),
    };
    SortOwnedObjects(objects, [](const FActiveObject& object) { return double(object.timeLeft); });
    std::vector<std::string> order;
    for (const auto& object : objects)
        order.push_back(object->arenaId);
    EXPECT_EQ(order, (std::vector<std::string>{"lost", "favourite", "guarded", "near", "far"}));
}

TEST(OwnedObjects, ExperienceAloneIsNoTribute) {
    FActiveObjectsUpdate update;
    // Too small an amount of coins to count, together with experience, which does not count at
    // all.
    update.coinsPrecise = 0.004f;
    update.exp = 5;
    EXPECT_FALSE(HasTribute(update));
    // The size of the amount decides and not its sign, so a loss of coins counts as well.
    update.coinsPrecise = -0.02f;
    EXPECT_TRUE(HasTribute(update));
    update.coinsPrecise = 0;
    update.dust = 1;
    EXPECT_TRUE(HasTribute(update));
}

TEST(Markers, TheStepStaysInTheRow) {
    // The arguments are the index, the step and the number of entries. At either end the step has
    // no effect; it does not wrap round to the other end.
    EXPECT_EQ(StepIndex(0, -1, 3), 0);
    EXPECT_EQ(StepIndex(2, 1, 3), 2);
    EXPECT_EQ(StepIndex(1, 1, 3), 2);
    EXPECT_EQ(StepIndex(0, 1, 1), 0);
    // A stale index beyond a shorter list comes back into it.
    EXPECT_EQ(StepIndex(5, 0, 2), 1);
}

TEST(Markers, TheDefenderOnViewIsFoundAgainOrItsPlaceClamped) {
    const std::vector<std::string> ids{"a", "b", "c"};
    // The creature's id goes before the old place, which serves only when the id is gone or was
    // never given.
    EXPECT_EQ(KeptIndex(ids, "c", 0), 2); // moved: followed
    EXPECT_EQ(KeptIndex(ids, "gone", 1), 1);
    // Place 3 lies beyond three entries, so the last one, 2, is taken.
    EXPECT_EQ(KeptIndex(ids, "gone", 3), 2);
    EXPECT_EQ(KeptIndex(ids, std::nullopt, 2), 2);
    // An empty list gives 0, not -1, so a caller must still check that there is an entry to show.
    EXPECT_EQ(KeptIndex({}, "a", 2), 0);
}

} // namespace
} // namespace KorvelithGo
