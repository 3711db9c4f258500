/*
 * Plays the shop's panel as a signed-in player would, against the sandbox server. The fixture
 * opens the shop; each test clicks tiles, confirms in the description dialog and lets the clock
 * run so that replies arrive. Results are read from three sides: the calls the server recorded,
 * the tiles on the screen, and the configuration or profile the client holds. Tiles are looked up
 * afresh by list and title, because a purchase or a reopening may lay them out again.
 */
#include "engine/ui/Text.h"
#include "game/shop/ShopRules.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FArtifactPrice.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FPrice.h"
#include "protocol/messages/FShopConfig.h"
#include "protocol/messages/ProductLot.h"
#include "service/Services.h"
#include "tests/shop/ShopTest.h"

namespace KorvelithGo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Shop : public SignedInTest {
protected:
    // The member `shop` is already bound here: members are initialized after the base constructor,
    // which registers the shop and signs in, and before this body.
    Shop() {
        shop.Show();
        RunSeconds(2);
    }
    // This runs before the base's `log` is destroyed. Taking the faults here empties that log, so
    // its own check passes and each other fault has to be reported by hand.
    ~Shop() override {
        // The artifacts' pictures come in a bundle, which these tests do not serve.
        for (const std::string& fault : log.TakeFaults())
            if (!fault.starts_with("Missing texture: ARTIFACT_")) ADD_FAILURE() << fault;
    }

    // Takes away the balance this helper last set and gives the new one. SetCoins(149) takes 2500,
    // gives 149 and leaves `given` at -2351, so the next call takes 2500 - 2351 = 149. Coins spent
    // in between are not counted, so set the balance before buying.
    void SetCoins(int coins) {
        server.Command("take coins " + std::to_string(veteranCoins + given));
        server.Command("give coins " + std::to_string(coins));
        given = coins - veteranCoins;
        FetchPlayer();
    }

    /// The tiles of a list, by their titles.
    std::vector<ShopItemController*> Tiles(std::string_view list) {
        // A tile marked for destruction can still be found among the children; leaving it out
        // keeps the counts right just after a new layout.
        std::vector<ShopItemController*> tiles;
        for (ShopItemController* tile :
             scene.Find(list, Search::IncludeInactive)->FindAllInChildren<ShopItemController>())
            if (!tile->Object().IsDoomed()) tiles.push_back(tile);
        return tiles;
    }

    ShopItemController& Tile(std::string_view list, std::string_view title) {
        for (ShopItemController* tile : Tiles(list))
            if (tile->nameText->GetText() == title) return *tile;
        throw std::runtime_error(fmt::format("no {} in {}", title, list));
    }

    // Confirms whatever the dialog then holds and waits for the reply. It does not check for
    // success, so the refused purchase can go through it too.
    void Buy(ShopItemController& tile) {
        tile.OnClick();
        shop.itemDescription->DoConfirm();
        RunSeconds(2);
    }

    static constexpr int veteranCoins = 2500;
    int given = 0;
    ShopController& shop = context.ShopPanel();
};

TEST_F(Shop, OneCoinShortSendsNothingAndTheExactCoinsBuy) {
    SetCoins(149);
    ShopItemController& lure = Tile("CommonItems", "1 LURE");
    Buy(lure);
    EXPECT_THAT(Calls("PlayerService.buy"), IsEmpty());
    // The dialog stays open after the refusal, which is why the second attempt below confirms
    // without clicking the tile again.
    EXPECT_TRUE(shop.itemDescription->IsOpen());
    log.TakeWarnings();

    SetCoins(150);
    shop.itemDescription->DoConfirm();
    RunSeconds(2);
    EXPECT_THAT(Calls("PlayerService.buy"), ElementsAre(R"(["LURE",1,150])"));
    EXPECT_FALSE(shop.itemDescription->IsOpen());
    EXPECT_EQ(UserProfile::avaUpdate->coins, 0);
}

TEST_F(Shop, TheLastBagUpgradeTakesItsTileAwayAndTheNextCheckBringsTheChange) {
    for (int bought = 0; bought < 3; ++bought) {
        ASSERT_EQ(Tiles("UpgradeItems").size(), 2u) << bought;
        Buy(Tile("UpgradeItems", "BIGGER BAG"));
    }
    EXPECT_THAT(Calls("PlayerService.upgradeBag"), testing::SizeIs(3));
    ASSERT_EQ(Tiles("UpgradeItems").size(), 1u);
    EXPECT_EQ(Tiles("UpgradeItems")[0]->nameText->GetText(), "BIGGER DEN");
    // The held configuration was edited in place: three purchases brought the lot's quantity down
    // to 0.
    EXPECT_EQ(shop.HeldConfig()->bagUpgrade->qty, 0);

    // The edited lot changed the digest, so the server sends its configuration, in which the bag is sold out too.
    shop.Hide();
    // The check is due only when strictly more than twenty seconds have passed since the load; 25
    // clears that.
    RunSeconds(25);
    shop.Show();
    RunSeconds(2);
    EXPECT_THAT(Calls("PlayerService.getShopConfigIfModified"), testing::SizeIs(1));
    EXPECT_EQ(Tiles("UpgradeItems").size(), 1u);
}

TEST_F(Shop, TheLastBagUpgradeIsTakenAwayAlsoWhenTheShopIsClosedWhileItIsBought) {
    Buy(Tile("UpgradeItems", "BIGGER BAG"));
    Buy(Tile("UpgradeItems", "BIGGER BAG"));
    // The third purchase is spelled out because Buy would run two seconds and let the reply in
    // before the shop is hidden.
    Tile("UpgradeItems", "BIGGER BAG").OnClick();
    shop.itemDescription->DoConfirm();
    shop.Hide(); // which lays the tiles out afresh, while the purchase is under way
    RunSeconds(2);
    shop.Show();
    RunSeconds(1);
    EXPECT_THAT(Calls("PlayerService.upgradeBag"), testing::SizeIs(3));
    ASSERT_EQ(Tiles("UpgradeItems").size(), 1u);
    EXPECT_EQ(Tiles("UpgradeItems")[0]->nameText->GetText(), "BIGGER DEN");
}

TEST_F(Shop, AConfirmationBuysTheArtifactItWasOpenedWithThoughItsTileIsRefilled) {
    ShopItemController& tile = Tile("ShopArtifacts", "TELEPATHY I");
    tile.OnClick();
    // An avatar update refills the tiles by position while the confirmation is open.
    const auto other = New<FArtifactPrice>(*Tile("ShopArtifacts", "DUST I").Offer()->artifactPrice);
    tile.UpdateArtifactLot(other);
    shop.itemDescription->DoConfirm();
    RunSeconds(2);
    EXPECT_THAT(Calls("PlayerService.buyArtifactInShop"), ElementsAre(R"(["ARTIFACT_TELEPATHY_1"])"));
}

TEST_F(Shop, ABoughtArtifactStaysBoughtWhenTheShopIsHiddenAndOpenedAgain) {
    Buy(Tile("ShopArtifacts", "KEEN RADAR"));
    EXPECT_FALSE(Tile("ShopArtifacts", "KEEN RADAR").IsUsable());
    // Taken after the purchase, so the comparison below shows that hiding and filtering leave the
    // held configuration's contents as they were.
    const Bytes digest = ShopConfigDigest(shop.HeldConfig());
    shop.Hide();
    // The filter narrows the common items to lures; the artifact tiles are still there to be
    // looked up.
    shop.ShowFiltered([](ItemType type) { return type == ItemType::LURE; });
    RunSeconds(1);
    EXPECT_FALSE(Tile("ShopArtifacts", "KEEN RADAR").IsUsable());
    EXPECT_TRUE(Tile("ShopArtifacts", "TELEPATHY I").IsUsable());
    EXPECT_EQ(ShopConfigDigest(shop.HeldConfig()), digest);
    for (ShopItemController* lot : Tiles("CommonItems"))
        EXPECT_THAT(lot->nameText->GetText(), HasSubstr("LURE"));

    Tile("ShopArtifacts", "KEEN RADAR").OnClick();
    EXPECT_FALSE(shop.itemDescription->IsOpen());
}

} // namespace
} // namespace KorvelithGo
