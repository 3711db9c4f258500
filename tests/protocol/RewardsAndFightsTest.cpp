/*
 * Covers the bytes of fight, catching and quest messages, the counters and log texts of video
 * rewards, and a result that can be made but not serialized. The byte examples go through the
 * portal serializer in both directions; the rest works on messages in memory.
 */
#include "protocol/Hex.h"
#include "protocol/SerializerContext.h"
#include "protocol/messages/FCatchingCreature.h"
#include "protocol/messages/FDailyQuest.h"
#include "protocol/messages/FFightRequest.h"
#include "protocol/messages/FRewardBuff.h"
#include "protocol/messages/FRewardedVideoOption.h"
#include "protocol/messages/FRewardedVideoResult.h"
#include "protocol/messages/FRewardedVideoUpdate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

const SerializerContext& portal = SerializerContext::PORTAL;

// T is named by the caller and Fill is deduced. Filling inside one expression lets a changed
// message stand directly in the table of examples.
template <class T, class Fill>
Ptr<T> Filled(Fill fill) {
    auto message = New<T>();
    fill(*message);
    return message;
}

TEST(RewardsAndFights, AbsentAndEmptyFieldsTakeTheirOwnBytes) {
    // Each message comes twice, first with its defaults and then with one field set, so a pair
    // differs in the bytes of that field alone. An emplaced but empty pitstopPath turns 00 into
    // 0D0000, and is thus not the same as an absent one.
    const std::pair<WireValue, const char*> examples[]{
        {New<FFightRequest>(), "75 00 00000000 00000000 0000 00 00000000 00"},
        {Filled<FFightRequest>([](auto& report) { report.battleId = "b"; }),
         "75 0C000162 00000000 00000000 0000 00 00000000 00"},
        {New<FCatchingCreature>(), "55 00 00 00 0000 00000000 00 00000000 0000 00 00000000 0000 00 0000 0000 00000000"},
        {Filled<FCatchingCreature>([](auto& creature) { creature.feedFoodType = ItemType::FOOD_CATCH_CHANCE; }),
         "55 00 00 00 0000 00000000 00 00000000 0000 20001A 00000000 0000 00 0000 0000 00000000"},
        {New<FDailyQuest>(), "6B 00000000 00 00 00000000 00 00000000 00"},
        {Filled<FDailyQuest>([](auto& quest) { quest.pitstopPath.emplace(); }),
         "6B 00000000 00 00 00000000 0D0000 00000000 00"},
    };
    for (const auto& [value, hex] : examples) {
        const Bytes bytes = portal.Serialize(value);
        EXPECT_EQ(ToHex(bytes), ToHex(FromHex(hex)));
        // Reading and writing again must give the same bytes, which fails if reading turns an
        // empty field into an absent one or the reverse.
        EXPECT_EQ(ToHex(portal.Serialize(portal.Deserialize(bytes))), ToHex(bytes));
    }
}

TEST(RewardsAndFights, AVideoRewardCountsByReferenceOrElseAsAWhole) {
    FRewardedVideoOption option;
    option.refreshTimeLeft = 600;
    // The second count is 2^32 + 5, which needs more than 32 bits; its low 32 bits are 5, the
    // value expected below.
    option.referenceToWatchedToday = {{"arena", 2}, {"wide", (std::int64_t(1) << 32) + 5}};
    option.referenceToRefreshTimeLeft = {{"arena", 40}};
    EXPECT_EQ(option.WatchedTodayByReference("arena"), 2);
    EXPECT_EQ(option.WatchedTodayByReference("wide"), 5);
    EXPECT_EQ(option.WatchedTodayByReference("other"), 0);
    EXPECT_EQ(option.ExpirationByReference("arena"), 40);
    // An unknown reference has been watched 0 times, but its expiration falls back to the 600 of
    // the whole option.
    EXPECT_EQ(option.ExpirationByReference("other"), 600);
}

TEST(RewardsAndFights, VideoMessagesShowInLogsWithTheirOwnTexts) {
    const auto option = New<FRewardedVideoOption>();
    option->rewardId = "duel";
    option->watchedToday = 1;
    option->dailyLimit = 3;
    option->refreshTimeLeft = 60;
    // The error key is not set, so its label ends the text with nothing after it.
    EXPECT_EQ(option->ToString(), "RewardId: duel, WatchedToday: 1, DailyLimit: 3, RefreshTimeLeft: 60, ErrorKey: ");

    FRewardedVideoUpdate offer;
    offer.source = "unit";
    // The same option twice shows how a list is joined: by a comma and a space, just like the
    // fields around it. The provider is not set here, so its text comes from the default.
    offer.options = {option, option};
    offer.optionsViewed = true;
    EXPECT_EQ(offer.ToString(), "Provider: ADMOB, Source: unit, Options: " + option->ToString() + ", " +
                                    option->ToString() + ", OptionsViewed: True");

    FRewardBuff buff;
    buff.buffType = RewardBuffType::ATTACKER_CP_BOOST;
    buff.duration = 60'000;
    buff.reference = "arena";
    EXPECT_EQ(buff.ToString(), "BuffType: ATTACKER_CP_BOOST, Duration: 60000, Reference: arena, isEncounter: False");
}

TEST(RewardsAndFights, AResultMadeForAnOfferOnlyCannotBeSent) {
    const auto offer = New<FRewardedVideoUpdate>();
    const auto result = New<FRewardedVideoResult>(offer);
    EXPECT_EQ(result->rewardedVideoUpdate, offer);
    EXPECT_FALSE(result->param);
    EXPECT_FALSE(result->referenceBuilding);
    // The failure comes from a null part that the wire format requires, and not before
    // serializing. The lambda puts off the call so that the matcher can catch the exception and
    // compare its text.
    EXPECT_THAT([&] { portal.Serialize(result); }, testing::ThrowsMessage<WireError>("Static object can't be null"));
}

} // namespace
} // namespace KorvelithGo
