/*
 * Calls the shop's rule functions directly, with hand-made players, offers and configurations, so
 * no scene, clock or server takes part. The cases sit on the edges of each rule: equal coins
 * against one too few, exactly twenty seconds against slightly more, a pack size that is shown
 * against one that is not. Times are plain numbers passed in, which lets a case choose its instant
 * freely.
 */
#include "game/shop/ShopRules.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FShopConfig.h"
#include "protocol/messages/ProductLot.h"
#include "protocol/messages/SaleSetConfig.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

TEST(ShopRules, ALotsPictureShowsItsQuantityOnlyWhereItsKindDoes) {
    // The same quantity rule differs by type: a MAGIC_BALL_NORMAL lot of 20 keeps its bare name
    // and one of 21 gets "_21", while INCUBATOR_3 stays bare even at 5.
    const struct {
        ItemType type;
        int qty;
        std::string picture;
    } cases[] = {
        {ItemType::LURE, 1, "LURE"},
        {ItemType::LURE, 3, "LURE_3"},
        {ItemType::EXPERIENCE_BOOSTER, 2, "EXPERIENCE_BOOSTER_2"},
        {ItemType::MAGIC_BALL_NORMAL, 20, "MAGIC_BALL_NORMAL"},
        {ItemType::MAGIC_BALL_NORMAL, 21, "MAGIC_BALL_NORMAL_21"},
        {ItemType::POTION_RESURRECTION_1, 50, "POTION_RESURRECTION_1_50"},
        {ItemType::INCUBATOR_3, 5, "INCUBATOR_3"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ItemPictureName(each.type, each.qty), each.picture);
    EXPECT_EQ(OfferPictureName("welcome.gift.big"), "welcome_gift_big");
}

TEST(ShopRules, EqualCoinsBuyAndAFullBagRefusesOnlyWhatTakesRoom) {
    FAvaUpdate player;
    player.coins = 100;
    ShopOffer lot{.shopItemType = ShopItemType::COMMON, .itemType = ItemType::LURE, .lot = New<ProductLot>()};
    lot.lot->price = 100;
    EXPECT_EQ(CheckPurchase(lot, player), std::nullopt);
    player.coins = 99;
    EXPECT_EQ(CheckPurchase(lot, player), ShopRefusal::TooFewCoins);

    player.coins = 1000;
    player.isBagFull = true;
    EXPECT_EQ(CheckPurchase(lot, player), ShopRefusal::BagFull);
    ShopOffer saleSet{.shopItemType = ShopItemType::SALE_SET, .saleSet = New<SaleSetConfig>()};
    EXPECT_EQ(CheckPurchase(saleSet, player), ShopRefusal::BagFull);
    // With 1000 coins and a full bag these still pass, so BagFull depends on the kind of offer,
    // and for COMMON on the item type as well: LURE was refused above, INCUBATOR_3 is not.
    for (ShopOffer passes :
         {ShopOffer{.shopItemType = ShopItemType::COMMON, .itemType = ItemType::INCUBATOR_3},
          ShopOffer{.shopItemType = ShopItemType::UPGRADE}, ShopOffer{.shopItemType = ShopItemType::CREATURES},
          ShopOffer{.shopItemType = ShopItemType::ARTIFACT, .artifactSlot = true}})
        EXPECT_EQ(CheckPurchase(passes, player), std::nullopt);
}

TEST(ShopRules, TheDustOfAnArtifactNeverTakesLessThanTheWholePrice) {
    EXPECT_EQ(ArtifactDust(10, 1.5f), 15);
    // 10 * 0.5 gives 5, which is lifted to the price of 10.
    EXPECT_EQ(ArtifactDust(10, 0.5f), 10);
    EXPECT_EQ(ArtifactDust(3, 1.17f), 3); // in single precision 3.51 + 0.49 falls just short of 4
}

TEST(ShopRules, TheConfigurationIsCheckedOnlyStrictlyAfterTwentySecondsAndNeverBeforeALoad) {
    EXPECT_FALSE(ShopConfigNeedsCheck(false, 100, 120.0));
    EXPECT_TRUE(ShopConfigNeedsCheck(false, 100, 120.1));
    EXPECT_FALSE(ShopConfigNeedsCheck(true, 100, 200));
    // A load time of -1 means that nothing was loaded; taken as a real time it would be 201
    // seconds old and due.
    EXPECT_FALSE(ShopConfigNeedsCheck(false, -1, 200));
}

TEST(ShopRules, TheDigestFollowsAnEditInPlace) {
    EXPECT_EQ(ShopConfigDigest(nullptr).size(), 16u);
    const auto config = New<FShopConfig>();
    config->bagUpgrade = New<ProductLot>();
    config->creatureStorageUpgrade = New<ProductLot>();
    config->bagUpgrade->qty = 2;
    const Bytes before = ShopConfigDigest(config);
    EXPECT_EQ(ShopConfigDigest(config), before);
    // The pointer stays the same and just the quantity inside drops from 2 to 1, so the digest has
    // to come from the contents.
    --config->bagUpgrade->qty;
    EXPECT_NE(ShopConfigDigest(config), before);
    EXPECT_NE(ShopConfigDigest(nullptr), before);
}

} // namespace
} // namespace KorvelithGo
