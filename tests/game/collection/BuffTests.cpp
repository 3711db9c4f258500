// The buff indicators: what a buff shows between player states, which indicators exist, and the tooltips' words.
#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "game/collection/buffs/BuffController.h"
#include "game/collection/buffs/BuffRules.h"
#include "game/collection/buffs/BuffViews.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuff.h"
#include "protocol/messages/FConfig.h"
#include "state/UserProfile.h"
#include "tests/game/collection/CollectionTest.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

// MomentOf takes the first three values in milliseconds but the elapsed time in seconds, and it
// drops the fraction. In the third row 5.2 s counts as 5, so the activation of 5'000 falls to
// exactly 0: the buff is still frozen, yet the left time already reads 60'000 - 5'000 = 55'000. It
// runs only once activation is below 0.
TEST(BuffRules, AWaitingBuffShowsItsFullLengthFrozenAndARunningOneCountsDown) {
    const struct {
        double left, duration, activation, elapsed;
        BuffMoment moment;
    } cases[] = {
        {60'000, 60'000, 5'000, 0, {60'000, true}},      // starts in 5 s
        {60'000, 60'000, 5'000, 4.9, {60'000, true}},    // only whole seconds count
        {60'000, 60'000, 5'000, 5.2, {55'000, true}},    // at 0 it still waits, as the Part has it
        {60'000, 60'000, 5'000, 6.0, {54'000, false}},   // started
        {30'000, 30'000, 0, 0.5, {30'000, true}},        // incense just used: left equals duration
        {30'000, 30'000, 0, 1.0, {29'000, false}},       //   and one second later it runs
        {30'000, 40'000, -1, 0, {30'000, false}},        // the sandbox's running buffs come below 0
        {30'000, 40'000, -1, INFINITY, {30'000, false}}, // no known arrival counts as none elapsed
    };
    for (const auto& row : cases) {
        const BuffMoment moment = MomentOf(row.left, row.duration, row.activation, row.elapsed);
        EXPECT_FLOAT_EQ(moment.leftMs, row.moment.leftMs) << row.activation << " after " << row.elapsed;
        EXPECT_EQ(moment.frozen, row.moment.frozen) << row.activation << " after " << row.elapsed;
    }
}

// The value 25 lands at index 0 for the radius and at index 1 for the drops, so exchanging the
// order for either type would swap the numbers in its tooltip.
TEST(BuffRules, TheActivationRadiusTextTakesThePercentFirstAndTheOtherRecipesTheDuration) {
    const BuffText reach = TextOf(BuffType::ACTIVATION_RADIUS_IMPROVE, 90, 25, true, "");
    EXPECT_EQ(reach.key, "key.recipe.descr.RECIPE_ACTIVATION_RADIUS_IMPROVE_1");
    ASSERT_EQ(reach.arguments.size(), 2u);
    EXPECT_EQ(reach.arguments[0], "25");
    const BuffText plenty = TextOf(BuffType::INCREASE_DROP_FROM_STOPS, 90, 25, true, "");
    EXPECT_EQ(plenty.key, "key.recipe.descr.RECIPE_DOUBLE_DROP_FROM_STOPS_1");
    EXPECT_EQ(plenty.arguments.at(1), "25");
    // With the fourth argument false the key changes to the disabled wording.
    EXPECT_EQ(TextOf(BuffType::SUPER_VISION, 0, 0, false, "").key, "key.buff.tooltip.SUPER_VISION.disabled");
    // The last string becomes the only argument for INCENCE, while CRIMSON_VISION with an empty
    // one gets no arguments rather than a blank one.
    EXPECT_EQ(TextOf(BuffType::INCENCE, 0, 0, true, "owls").arguments, std::vector<std::string>{"owls"});
    EXPECT_TRUE(TextOf(BuffType::CRIMSON_VISION, 0, 0, true, "").arguments.empty());
    // Adding or removing a world screen buff must change this count too.
    EXPECT_EQ(WorldScreenBuffs().size(), 24u);
}

// Supplies a signed-in player with no listed buffs. UserProfile is static, so the buffs a test
// gives stay there until something clears them.
class Buffs : public CollectionTest {
protected:
    Buffs() {
        SignIn();
        UserProfile::config->worldScreenBuffDisplayMaxDurationTimeSeconds = 3600;
        UserProfile::avaUpdate->buffs.clear();
    }

    // The column builder is a temporary, but the controller belongs to the object built under the
    // global canvas, so the reference stays usable after the return.
    template <class Controller>
    Controller& Column() {
        return BuffColumn<Controller>().BuildUnder(*context.globalCanvas).template Get<Controller>();
    }
    // An activation of -1 makes the buff a running one, and stamping the update with the present
    // time starts its elapsed time near zero.
    static void Give(BuffType type, int64_t left, int64_t duration) {
        auto buff = New<FBuff>();
        buff->buffType = type;
        buff->timeLeft = left;
        buff->duration = duration;
        buff->timeToActivation = -1;
        UserProfile::avaUpdate->buffs.push_back(buff);
        UserProfile::avaUpdateTime = Time::Real();
    }
};

// Two hours are 7'200'000 ms against the fixture's limit of 3600 s, or 3'600'000 ms. Only the
// world's column applies that limit.
TEST_F(Buffs, TheWorldHidesLongBuffsTheCreatureShowsThemAndAVanishedBuffLosesItsIndicator) {
    Give(BuffType::EXPERIENCE_BOOSTER, 2 * 3600 * 1000, 2 * 3600 * 1000);
    auto& world = Column<BuffController>();
    auto& creature = Column<BuffControllerInCreature>();
    world.UpdateLabels();
    creature.UpdateLabels();
    EXPECT_FALSE(world.buffPanels.contains(BuffType::EXPERIENCE_BOOSTER)) << "above the world screen's longest";
    EXPECT_TRUE(creature.buffPanels.contains(BuffType::EXPERIENCE_BOOSTER));

    // The duration stays at two hours, so it is the time left that the world's column compares
    // with its limit.
    UserProfile::avaUpdate->buffs.front()->timeLeft = 60'000;
    world.UpdateLabels();
    ASSERT_TRUE(world.buffPanels.contains(BuffType::EXPERIENCE_BOOSTER));
    EXPECT_EQ(world.buffPanels.at(BuffType::EXPERIENCE_BOOSTER)->Get<BuffTemplate>().timer->GetText(), "1m");

    UserProfile::avaUpdate->buffs.clear();
    world.UpdateLabels();
    EXPECT_TRUE(world.buffPanels.empty());
}

// The time left is 0 in both halves, so the duration alone decides: 2 keeps the notice and 1
// removes it.
TEST_F(Buffs, AMaintenanceNoticeStaysUpAtNoTimeLeftOnItsRedGround) {
    Give(BuffType::SYSTEM_MAINTENANCE, 0, 2);
    auto& world = Column<BuffController>();
    world.UpdateLabels();
    ASSERT_TRUE(world.buffPanels.contains(BuffType::SYSTEM_MAINTENANCE));
    // This reference must not be read after the next UpdateLabels, which takes the panel out of
    // the map.
    const BuffTemplate& shown = world.buffPanels.at(BuffType::SYSTEM_MAINTENANCE)->Get<BuffTemplate>();
    EXPECT_EQ(shown.background->GetColor(), BuffController::SystemColor);

    UserProfile::avaUpdate->buffs.front()->duration = 1;
    world.UpdateLabels();
    EXPECT_FALSE(world.buffPanels.contains(BuffType::SYSTEM_MAINTENANCE));
}

// Super vision is read from its own fields of the update, so it appears although the buffs list is
// empty.
TEST_F(Buffs, SuperVisionWithoutACentreIsShownDisabled) {
    UserProfile::avaUpdate->superVisionLeftTime = 60'000;
    UserProfile::avaUpdate->superVisionDuration = 60'000;
    UserProfile::avaUpdate->superVisionCenter = nullptr;
    UserProfile::avaUpdateTime = Time::Real();
    auto& world = Column<BuffController>();
    world.UpdateLabels();
    ASSERT_TRUE(world.buffPanels.contains(BuffType::SUPER_VISION));
    EXPECT_TRUE(world.buffPanels.at(BuffType::SUPER_VISION)->Get<BuffTemplate>().DisabledOverlay->IsActiveSelf());
    // The fixture's own resets cover the display limit and the buffs list, not these fields, so
    // the test ends its super vision itself.
    UserProfile::avaUpdate->superVisionLeftTime = 0;
}

} // namespace
} // namespace KorvelithGo
