// The trader's offer against the sandbox: a purchase on its way ignores further presses, and a refusal lets the
// player try again.
#include "game/magic/DungeonShopPanel.h"
#include "game/magic/Register.h"
#include "protocol/messages/DungeonShopOffer.h"
#include "protocol/messages/FDungeonShopDetails.h"
#include "protocol/messages/GeoCoords.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/InteractiveButton.h"
#include "tests/shop/ShopTest.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

class Trader : public SignedInTest {
protected:
    Trader() {
        auto details = New<FDungeonShopDetails>();
        details->id = "trader-1";
        details->coords = New<GeoCoords>(50.7763, 6.0836);
        details->offer = New<DungeonShopOffer>();
        details->offer->artifactName = ArtifactName::ARTIFACT_TELEPATHY_2;
        details->offer->prevArtifactName = ArtifactName::ARTIFACT_TELEPATHY_1;
        details->offer->coins = 50;
        offer.Show(details, Bind(&offer, [this](Ptr<FArtifactsUpdate>) { ++bought; }));
        RunSeconds(2);
    }
    ~Trader() override {
        // The artifacts' pictures come in a bundle, which these tests do not serve.
        for (const std::string& fault : log.TakeFaults())
            if (!fault.starts_with("Missing texture: ARTIFACT_")) ADD_FAILURE() << fault;
    }

    static GameObject& Panel() {
        RegisterMagic();
        return Prefabs::ui.dungeonShopPanel.Instantiate();
    }

    GameObject& panel = Panel();
    DungeonShopOfferPanel& offer = *panel.Get<DungeonShopPanel>().OfferPanel;
    int bought = 0;
};

TEST_F(Trader, APurchaseOnItsWayIgnoresPressesAndARefusalAllowsAnother) {
    ASSERT_TRUE(offer.CanBuy());
    offer.BuyArtifact();
    offer.BuyArtifact();
    EXPECT_FALSE(offer.BuyButton->IsInteractable());
    RunSeconds(2);
    // Outside a dungeon the trader refuses; one call went out.
    EXPECT_EQ(Calls("PlayerService.buyArtifactInDungeonShop").size(), 1u);
    EXPECT_EQ(bought, 0);
    EXPECT_TRUE(offer.BuyButton->IsInteractable());
    offer.BuyArtifact();
    RunSeconds(2);
    EXPECT_EQ(Calls("PlayerService.buyArtifactInDungeonShop").size(), 2u);
}

} // namespace
} // namespace KorvelithGo
