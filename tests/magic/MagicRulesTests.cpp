// The arithmetic of altars, the trader's prices and the radar's pages and order.
#include "game/magic/MagicRules.h"
#include "protocol/messages/DungeonShopOffer.h"
#include "protocol/messages/FAltarDetails.h"
#include "protocol/messages/FWildCreature.h"
#include "shell/dialogs/PutBuildingDialog.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

using namespace MagicRules;
using testing::ElementsAre;

// With a recipe of three runes, slots 0 to 2 count and slot 3 is unused. Slot 1 is empty at first,
// which alone blocks the cast. One player may fill several slots, as Ash does with 0 and 1.
TEST(Altar, ASlotBeyondTheRecipeIsUnusedAndTheCastNeedsEveryRune) {
    FAltarDetails details;
    details.runeOwnerNames[0] = "Ash";
    details.runeOwnerNames[2] = "Wrenna";
    EXPECT_EQ(LookOfSlot(details, 3, 0), SlotLook::Filled);
    EXPECT_EQ(LookOfSlot(details, 3, 1), SlotLook::Empty);
    EXPECT_EQ(LookOfSlot(details, 3, 3), SlotLook::Unused);
    EXPECT_FALSE(CanCast(details, 3));
    details.runeOwnerNames[1] = "Ash";
    EXPECT_TRUE(CanCast(details, 3));
}

TEST(Altar, OnlyThePlayersOwnAltarLeavingTakesTheirAltar) {
    EXPECT_TRUE(IsOwnAltarLeaving("user-1", "user-1"));
    EXPECT_FALSE(IsOwnAltarLeaving("bot-altarist", "user-1"));
    // An altar with no known owner is never taken for the player's own.
    EXPECT_FALSE(IsOwnAltarLeaving(std::nullopt, "user-1"));
}

TEST(PlacementPassword, IsRefusedBetweenOneAndThreeCharacters) {
    // An empty password means none was chosen and is allowed. From one to three characters it is
    // too short, and four are enough.
    EXPECT_FALSE(PutBuildingDialog::IsPasswordTooShort(""));
    EXPECT_TRUE(PutBuildingDialog::IsPasswordTooShort("abc"));
    EXPECT_FALSE(PutBuildingDialog::IsPasswordTooShort("abcd"));
    // Characters, not bytes: three letters of two bytes each are still too few.
    EXPECT_TRUE(PutBuildingDialog::IsPasswordTooShort("\xC3\xA4\xC3\xB6\xC3\xBC"));
}

TEST(Dungeon, SquaresAndRectanglesGrowFasterThanCircles) {
    // Squares and rectangles grow by 1.8 for each unit of size and circles by 1, so size 2 gives
    // 3.6 against 2.
    EXPECT_FLOAT_EQ(DungeonScale(DungeonShapeType::SQUARE, 2), 3.6f);
    EXPECT_FLOAT_EQ(DungeonScale(DungeonShapeType::RECTANGLE, 1), 1.8f);
    EXPECT_FLOAT_EQ(DungeonScale(DungeonShapeType::CIRCLE, 2), 2.0f);
    EXPECT_DOUBLE_EQ(TooFarKilometres(170), 0.17);
    // 60 metres would be 0.06 km but come out as 0.1, the least distance shown, while 170 metres
    // keep their hundredths.
    EXPECT_DOUBLE_EQ(TooFarKilometres(60), 0.1);
}

class TraderPrice : public testing::Test {
protected:
    // The player starts with exactly the price: 300 dust, 50 coins and the artifact to exchange.
    // Each test can then break a single condition. The lookups capture this and read the members
    // when called, so later changes to owned, items or freeIncubators take effect without
    // rebuilding holdings.
    TraderPrice() {
        offer.artifactName = ArtifactName::ARTIFACT_TELEPATHY_2;
        offer.prevArtifactName = ArtifactName::ARTIFACT_TELEPATHY_1;
        offer.dust = 300;
        offer.coins = 50;
        holdings.owns = [this](ArtifactName name) { return owned.contains(name); };
        holdings.itemCount = [this](ItemType type) { return items.contains(type) ? items.at(type) : 0; };
        holdings.freeIncubators = [this](ItemType) { return freeIncubators; };
        holdings.dust = 300;
        holdings.coins = 50;
    }

    DungeonShopOffer offer;
    Holdings holdings;
    std::set<ArtifactName> owned{ArtifactName::ARTIFACT_TELEPATHY_1};
    std::map<ItemType, int> items;
    // Empty means the number is not known yet, which differs from knowing that none is free; both
    // make an incubator price unpayable.
    std::optional<int> freeIncubators;
};

TEST_F(TraderPrice, TheArtifactsDustAndCoinsDecide) {
    EXPECT_TRUE(CanPay(offer, holdings));
    owned.insert(ArtifactName::ARTIFACT_TELEPATHY_2);
    EXPECT_FALSE(CanPay(offer, holdings)); // owned already
    owned = {};
    EXPECT_FALSE(CanPay(offer, holdings)); // the price artifact is missing
    owned = {ArtifactName::ARTIFACT_TELEPATHY_1};
    // One coin short of 50, with everything else in order again, so the coins alone decide.
    holdings.coins = 49;
    EXPECT_FALSE(CanPay(offer, holdings));
}

// Offers name their items as text, while the bag is keyed by ItemType, so each name must first be
// matched to a type.
TEST_F(TraderPrice, ItemsCountFromTheBagAndIncubatorsOnlyWhenFreeAndKnown) {
    offer.items["RUNE_6"] = 2;
    items[ItemType::RUNE_6] = 1;
    EXPECT_FALSE(CanPay(offer, holdings));
    items[ItemType::RUNE_6] = 2;
    EXPECT_TRUE(CanPay(offer, holdings));

    // Incubators are looked up through freeIncubators and never in the bag. Two are asked for, so
    // one free is still too few. The runes from above remain payable and do not affect the result.
    offer.items["INCUBATOR_3"] = 2;
    EXPECT_FALSE(CanPay(offer, holdings)); // the hatching info has not arrived
    freeIncubators = 1;
    EXPECT_FALSE(CanPay(offer, holdings));
    freeIncubators = 2;
    EXPECT_TRUE(CanPay(offer, holdings));
}

TEST_F(TraderPrice, EachLackingPartOfThePriceIsNamedApart) {
    offer.items["RUNE_6"] = 2;
    offer.items["RUNE_5"] = 1;
    offer.items["RUNE_OF_TOMORROW"] = 1;
    items[ItemType::RUNE_6] = 2;
    // One dust short of 300, while the 50 coins still suffice, so dust is named and coins are not.
    // RUNE_6 is held in full and stays off the list. RUNE_5 is missing, and the last rune has no
    // known type, which counts as lacking.
    holdings.dust = 299;
    owned = {};
    const Shortfall lacking = Lacking(offer, holdings);
    EXPECT_TRUE(lacking.exchanged);
    EXPECT_TRUE(lacking.dust);
    EXPECT_FALSE(lacking.coins);
    EXPECT_THAT(lacking.items, testing::ElementsAre("RUNE_5", "RUNE_OF_TOMORROW"));
    EXPECT_FALSE(CanPay(offer, holdings));
}

// A name without a matching type cannot be counted in the bag. Ignoring it would offer a trade
// whose full price the player has not seen covered.
TEST_F(TraderPrice, AnItemOfNoKnownTypeMakesTheOfferUnaffordable) {
    offer.items["RUNE_OF_TOMORROW"] = 1;
    EXPECT_FALSE(CanPay(offer, holdings));
}

// Pages are counted from zero and there is always at least one. When the tenth creature goes, page
// 1 no longer exists and falls back to page 0; a negative page also becomes 0.
TEST(RadarPages, NineAPageAndALostPageBecomesTheLast) {
    EXPECT_EQ(PageCount(0), 1);
    EXPECT_EQ(PageCount(9), 1);
    EXPECT_EQ(PageCount(10), 2);
    EXPECT_EQ(ClampPage(1, 10), 1);
    EXPECT_EQ(ClampPage(1, 9), 0);
    EXPECT_EQ(ClampPage(3, 0), 0);
    EXPECT_EQ(ClampPage(-1, 20), 0);
}

// The creatures carry only an id. Distances go into the caller's map under that id, where the
// sorting callbacks look them up, so ids must be unique within a list.
std::vector<Ptr<FWildCreature>> Creatures(std::initializer_list<std::pair<const char*, float>> list,
                                          std::map<std::string, float>& distances) {
    std::vector<Ptr<FWildCreature>> made;
    for (const auto& [id, distance] : list) {
        auto creature = New<FWildCreature>();
        creature->id = id;
        distances[id] = distance;
        made.push_back(creature);
    }
    return made;
}

std::vector<std::string> Ids(const std::vector<Ptr<FWildCreature>>& creatures) {
    std::vector<std::string> ids;
    for (const auto& creature : creatures)
        ids.push_back(creature->id);
    return ids;
}

TEST(RadarOrder, NearestFirstOnTheRealDistanceAndEqualsKeepTheirPlace) {
    std::map<std::string, float> distances;
    // 0.004 apart, which a comparison truncated to hundredths would call equal; the unknown place goes last.
    auto creatures =
        Creatures({{"far", 40}, {"b", 12.004f}, {"a", 12}, {"c", 12.004f}, {"nowhere", NAN}, {"near", 3}}, distances);
    // A comparison with NaN is false both ways, which would break the ordering a sort relies on,
    // so unknown distances need a rule of their own. The equal b and c keep the order they were
    // listed in, behind the slightly nearer a.
    SortNearest(creatures, [&](const FWildCreature& creature) { return distances.at(creature.id); });
    EXPECT_THAT(Ids(creatures), ElementsAre("near", "a", "b", "c", "far", "nowhere"));
}

TEST(RadarOrder, TheIconTakesTheSmallestTruncatedKeyAndTheFirstOfATie) {
    std::map<std::string, float> squared;
    // 100 x 2.004 and 100 x 2.009 both truncate to 200: the first listed wins.
    auto creatures = Creatures({{"x", 9}, {"first", 2.009f}, {"second", 2.004f}}, squared);
    // On the untruncated values the third creature would win, with index 2. An empty list has no
    // nearest one and gives -1, which callers must not use as an index.
    EXPECT_EQ(NearestIndex(creatures, [&](const FWildCreature& creature) { return squared.at(creature.id); }), 1);
    EXPECT_EQ(NearestIndex({}, [](const FWildCreature&) { return 0.0f; }), -1);
}

} // namespace
} // namespace KorvelithGo
