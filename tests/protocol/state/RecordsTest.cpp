/*
 * Checks small rules that the protocol records answer from their own fields and the values handed
 * in. Most cases fill a record by hand and ask it at once. The arena case first sends the record
 * through the portal serializer, because its answer depends on the moment of reading.
 */
#include "engine/storage/Settings.h"
#include "protocol/SerializerContext.h"
#include "protocol/messages/FArena.h"
#include "protocol/messages/FArenaDetails.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserInfo.h"
#include "state/UserProfile.h"
#include "tests/support/SceneTest.h"

namespace KorvelithGo {
namespace {

class Records : public support::SceneTest {};

TEST_F(Records, AppearanceUnpacksGenderAndRace) {
    using enum AvatarAppearType;
    // The lowest bit picks the gender and the rest the race, where anything but zero is Assasin: 5
    // is binary 101, so odd gives female and the remaining 2 gives Assasin.
    const AvatarAppearType packed[]{MageMale,    MageFemale,    AssasinMale, AssasinFemale,
                                    AssasinMale, AssasinFemale, AssasinMale, AssasinFemale};
    for (int info = 0; info < 8; ++info)
        EXPECT_EQ(FUserInfo::GetAvatarAppearType(info), packed[info]) << info;
    EXPECT_EQ(FUserInfo::GetAvatarAppearType(1, 0), MageFemale);
    // With gender and race passed apart, a race above 1 still counts as Assasin.
    EXPECT_EQ(FUserInfo::GetAvatarAppearType(0, 2), AssasinMale);
}

TEST_F(Records, DeveloperToolsCanBeSwitchedOffOnTheDevice) {
    FUserInfo user;
    EXPECT_FALSE(user.IsDevMode());
    user.devMode = true;
    EXPECT_TRUE(user.IsDevMode());
    // The stored setting outranks the user's own flag, which is still true here.
    engine::Settings::SetInt(FUserInfo::DevModeDisabledKey, 1);
    EXPECT_FALSE(user.IsDevMode());
}

TEST_F(Records, ArenaProtectionCountsFromItsArrivalHoweverLateItIsAskedAbout) {
    FArena sent;
    sent.protectionTtl = 30;
    const Bytes bytes = SerializerContext::PORTAL.Serialize(New<FArena>(sent));
    // These 100 seconds exceed the 30 of protection, so counting from sending would fail below.
    // Counted from reading, 29.5 seconds are still within it and 30.5 are past it.
    RunSeconds(100);
    const auto arena = SerializerContext::PORTAL.Deserialize(bytes).As<Ptr<FArena>>();
    RunSeconds(29.5);
    EXPECT_TRUE(arena->IsProtected());
    RunSeconds(1);
    EXPECT_FALSE(arena->IsProtected());
}

TEST_F(Records, CandiesAndRemoteChargesAreCountedFromThePlayersState) {
    FUserCreature creature;
    creature.candyType = CreatureType::MONSTER_FIRE_2;
    FAvaUpdate player;
    EXPECT_EQ(creature.GetCandyCount(player), 0);
    player.candies = {{CreatureType::MONSTER_FIRE_1, 3}, {CreatureType::MONSTER_FIRE_2, 7}};
    EXPECT_EQ(creature.GetCandyCount(player), 7);

    FArenaDetails arena;
    arena.remoteBuildingControlChargesMaxCount = 2;
    arena.remoteBuildingControlChargesUsed = 1;
    EXPECT_TRUE(arena.HasRemoteBuildingControlCharges());
    // Used equal to the maximum already means none left.
    arena.remoteBuildingControlChargesUsed = 2;
    EXPECT_FALSE(arena.HasRemoteBuildingControlCharges());
}

} // namespace
} // namespace KorvelithGo
