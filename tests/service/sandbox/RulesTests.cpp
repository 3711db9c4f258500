/*
 * Tests the rules of the sandbox game directly, without a server or HTTP. Work on an account runs
 * inside Game::Transact, which hands it a Call for reading and changing that account's records; a
 * refusal thrown from it undoes its changes. Several tests therefore change things in one Run and
 * check them in a second, to see what was really stored. The rest cover the species data, the
 * configuration, stored records whose fields have changed, and the messages for faulty data files.
 */
#include "protocol/SerializerContext.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemDust.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "sandbox/rules/Bestiary.h"
#include "sandbox/rules/Buffs.h"
#include "sandbox/rules/Outfit.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Species.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/rules/Updates.h"
#include "sandbox/store/Tables.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

using namespace testing;
using enum ItemType;

class SandboxRules : public Test {
protected:
    // Account 1 is outfitted before each test, so tests that need exact amounts first clear the
    // goods or compare with what was there.
    SandboxRules() { Run(OutfitBeginner); }
    void Run(const std::function<void(Call&)>& work) { game.Transact(1, work); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    Game game{{.clock = clock}, "http://127.0.0.1:1"};
};

TEST_F(SandboxRules, ARefusedCallChangesNothing) {
    int coins = 0;
    Run([&](Call& call) { coins = call.Own<Player>().goods.coins; });
    // The gift and the erased record both come before the refusal. That the coins are unchanged
    // afterwards proves that the whole call is undone, not just its last step.
    const auto overspend = [](Call& call) {
        Give(call, {.coins = 5});
        call.records.Erase<Player>(call.account);
        Take(call, {.items = {{LURE, 1}}});
    };
    EXPECT_THAT([&] { Run(overspend); }, ThrowsMessage<Refusal>("NOT_ENOUGH_RESOURCES"));
    // A negative amount is refused outright, or taking -1 coins would give one.
    EXPECT_THAT([&] { Run([](Call& call) { Take(call, {.coins = -1}); }); }, ThrowsMessage<Refusal>("BAD_REQUEST"));
    Run([&](Call& call) { EXPECT_EQ(call.Own<Player>().goods.coins, coins); });
}

TEST_F(SandboxRules, GoodsAreGivenTakenAndShown) {
    // A keeper decides how many of an item are accepted: it takes 1 of the 5 eggs offered, and the
    // loot shows 1.
    game.features.itemKeepers[EGG_KM_2] = [](Call&, ItemType, int) { return 1; };
    Run([](Call& call) {
        call.Own<Player>().goods = {};
        call.Own<Player>().bagSize = 3;
        const Gains gains = Give(call, {.dust = 9, .items = {{LURE, 2}, {EGG_KM_2, 5}, {INCUBATOR_3, 4}}});
        EXPECT_EQ(gains.loot->GetDust(), 9);
        EXPECT_THAT(gains.loot->GetItems(), ElementsAre(Pair(LURE, 2), Pair(EGG_KM_2, 1), Pair(INCUBATOR_3, 4)));
        // The bag holds 3 and has 2 lures. The 4 incubators do not count towards its size, or it
        // would be full already. One more lure fills it.
        EXPECT_FALSE(BuildAvaUpdate(call)->isBagFull);
        Give(call, {.coins = INT_MAX, .items = {{LURE, 1}}});
        // The second gift would push the sum past the range of an int, yet the amount shown must
        // stay positive.
        Give(call, {.coins = INT_MAX});
        EXPECT_TRUE(BuildAvaUpdate(call)->isBagFull);
        EXPECT_GT(BuildAvaUpdate(call)->coins, 0);
        Take(call, {.items = {{LURE, 3}}});
    });
    Run([](Call& call) {
        const Ptr<FBagUpdate> bag = BuildBag(call);
        // With all 3 lures taken, their entry is gone instead of staying at zero. The egg left to
        // the keeper is not listed in the bag either.
        ASSERT_EQ(bag->items.size(), 1);
        EXPECT_EQ(bag->items[0]->type, INCUBATOR_3);
    });
}

TEST_F(SandboxRules, ExperienceClimbsSeveralLevelsAndStopsAtTheTop) {
    std::vector<int> reached;
    game.features.onLevelReached.emplace_back([&](Call&, int level) { reached.push_back(level); });
    Run([&](Call& call) {
        const int coins = call.Own<Player>().goods.coins;
        // Pays for levels 1 and 2 with 10 points left over, so the hook is called for 2 and then
        // 3, and 10 remains as progress.
        const Gains gains = Give(call, {.experience = ExperienceToLeave(1) + ExperienceToLeave(2) + 10});
        EXPECT_THAT(reached, ElementsAre(2, 3));
        EXPECT_EQ(BuildAvaUpdate(call)->currentExperience, 10);
        EXPECT_GT(gains.levelUpLoot->GetCoins(), 0);
        EXPECT_EQ(BuildAvaUpdate(call)->coins, coins + gains.levelUpLoot->GetCoins());

        Give(call, {.experience = INT_MAX});
        // No further level to reach is shown as 0. At the top, the level cap of creatures equals
        // the highest level in the configuration.
        EXPECT_EQ(BuildAvaUpdate(call)->nextLevelExperience, 0);
        EXPECT_EQ(CreatureLevelCap(call), call.Config().monsterMaxLevel);
    });
}

TEST_F(SandboxRules, ABuffIsProlongedAndRunsOut) {
    constexpr BuffType type = BuffType::EXPERIENCE_BOOSTER;
    Run([](Call& call) { AddBuff(call, type, 100, 10'000); });
    clock->Advance(4);
    Run([](Call& call) {
        AddBuff(call, type, 50, 10'000);
        // The weaker buff adds its time without lowering the strength. After 4 of 10 seconds,
        // 6'000 ms are left, and 10'000 more make 16'000.
        EXPECT_EQ(BuffPercent(call, type), 100);
        EXPECT_EQ(BuildAvaUpdate(call)->buffs.at(0)->timeLeft, 16'000);
    });
    clock->Advance(16);
    // The buff is already gone at the very moment its time is up.
    Run([](Call& call) { EXPECT_EQ(BuffPercent(call, type), std::nullopt); });
}

TEST_F(SandboxRules, EverySpeciesGrowsByLevelAndEvolutionAndHasNamedSkills) {
    for (const CreatureType type : EnumValues<CreatureType>()) {
        Creature creature = MakeCreature(type, 1, game.random);
        // The second argument is the level cap: at level 1 of 2 the creature can still be
        // improved, and at level 2 below it no longer can.
        const Ptr<FUserCreature> young = Describe(creature, 2);
        EXPECT_TRUE(young->improvable && young->hp > 0 && young->mainSkillDps > 0) << EnumName(type);
        EXPECT_TRUE(game.config->clientTexts.contains("skill.main." + young->mainSkill));
        EXPECT_TRUE(game.config->clientTexts.contains("skill.charge." + young->chargedSkill));

        for (const auto& [next, candies] : young->possibleEvolutions) {
            Creature evolved = creature;
            evolved.type = next;
            // Only the type changes while the level stays the same, so the gain in cp comes from
            // evolution alone. The candy type must stay the same along the line.
            EXPECT_GT(Describe(evolved, 2)->cp, young->cp);
            EXPECT_EQ(Describe(evolved, 2)->candyType, young->candyType);
        }
        ++creature.level;
        EXPECT_GT(Describe(creature, 2)->cp, young->cp);
        EXPECT_FALSE(Describe(creature, 2)->improvable);
    }
}

TEST_F(SandboxRules, ALargeStorageComesBackAsItWasKept) {
    Ptr<FUserCreaturesList> kept;
    Run([&](Call& call) {
        OutfitVeteran(call);
        for (int i = 0; i < 2000; ++i)
            Keep(call, MakeCreature(CreatureType::MONSTER_FIRE_4, 3, call.random)).alias = "Zoë 🔥";
        kept = BuildCreatureList(call);
    });
    Run([&](Call& call) {
        // The list is built again in a new call and compared by value with the one from the first.
        // The alias with its accent and emoji checks that text beyond ASCII survives storage.
        EXPECT_TRUE(SameValue(BuildCreatureList(call), kept));
        EXPECT_TRUE(IsStorageFull(call));
        const Ptr<FCreadex> bestiary = call.Own<Bestiary>().Build();
        EXPECT_EQ(bestiary->entries.size(), EnumValues<CreatureType>().size());
        // Exactly 2000, so each Keep counted once in the bestiary, and the entry is found at the
        // index of its species.
        EXPECT_EQ(bestiary->entries.at(SpeciesOf(CreatureType::MONSTER_FIRE_4).index)->caughtQuantity, 2000);
    });
}

TEST_F(SandboxRules, TheConfigurationCoversEveryRecipeAndKeepsItsFingerprint) {
    const FConfig& config = *game.config;
    EXPECT_EQ(config.recipes.size(), EnumValues<RecipeType>().size());
    EXPECT_EQ(config.artifactSellPrice.size(), EnumValues<ArtifactName>().size());
    for (const auto& [quality, key] : config.catchPopup)
        EXPECT_TRUE(config.clientTexts.contains(key)) << key;
    // The hash must be the same after the configuration has been sent and read back, or client and
    // server would disagree about whether theirs match.
    const Bytes sent = SerializerContext::PORTAL.Serialize(game.config);
    EXPECT_EQ(SerializerContext::PORTAL.Deserialize(sent).As<Ptr<FConfig>>()->GetMd5Hash(), config.GetMd5Hash());
}

// Shares its key with Newer, so that a record stored as one can be read back as the other. The
// names passed in Fields connect the stored values to the members.
struct Older {
    static constexpr std::string_view key = "sample";
    int kept = 0, dropped = 0;
    Ptr<FBaseLootItem> prize;

    void Fields(auto&& field) {
        field("dropped", dropped);
        field("kept", kept);
        field("prize", prize);
    }
};

// Compared with Older, kept is wider, dropped is missing and added is new with a default of 7.
struct Newer {
    static constexpr std::string_view key = "sample";
    int64_t kept = 0;
    int added = 7;
    Ptr<FBaseLootItem> prize;

    void Fields(auto&& field) {
        field("added", added);
        field("kept", kept);
        field("prize", prize);
    }
};

TEST_F(SandboxRules, AStoredRecordOutlivesChangesToItsFields) {
    // Stores kept as 3 and dropped as 4. The prize is held through its base type and must come
    // back as the derived type.
    Run([](Call& call) { call.Own<Older>("a") = {3, 4, New<FLootItemDust>()}; });
    Run([](Call& call) {
        EXPECT_EQ(call.Own<Newer>("a").kept, 3);
        // The stored record has no such field, so the member keeps its default.
        EXPECT_EQ(call.Own<Newer>("a").added, 7);
        EXPECT_TRUE(call.Own<Newer>("a").prize.As<FLootItemDust>());
        EXPECT_EQ(call.Own<Newer>("b").kept, 0);
        // Shared records are apart from an account's own: the same name "a" holds 3 above and is
        // empty here.
        EXPECT_EQ(call.Shared<Newer>("a").kept, 0);
    });
}

TEST(SandboxData, AMistakeInAFileIsNamed) {
    // With Match::Exact, a missing field, a misspelt extra one, a fraction and an unknown enum
    // name each raise an error that begins with the name of the field.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"duration": 1, "runes": []})", "percent: it is missing"},
        {R"({"duration": 1, "percent": 2, "runes": [], "rnues": []})", "rnues: there is no such field"},
        {R"({"duration": 1.5, "percent": 2, "runes": []})", "duration: \"1.5\" is no whole number"},
        {R"({"duration": 1, "percent": 2, "runes": ["RUNE_9"]})", "runes: \"RUNE_9\" is no known name"},
    };
    for (const auto& [json, message] : cases)
        EXPECT_THAT([&] { FromTree<Ptr<FRecipeConfig>>(ParseJson(json), Match::Exact); },
                    ThrowsMessage<DataError>(message));
}

} // namespace
} // namespace sandbox
