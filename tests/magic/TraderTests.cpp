// The trader's offer against the sandbox: a purchase on its way ignores further presses, and a refusal lets the
// player try again.
#include "engine/audio/AudioSource.h"
#include "game/collection/bag/BagViews.h"
#include "game/magic/DungeonShopPanel.h"
#include "game/magic/Register.h"
#include "protocol/messages/DungeonShopOffer.h"
#include "protocol/messages/FArtifactsUpdate.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FDungeonShopDetails.h"
#include "protocol/messages/GeoCoords.h"
#include "shell/kit/Theme.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/InteractiveButton.h"
#include "state/UserProfile.h"
#include "tests/shop/ShopTest.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

class Trader : public SignedInTest {
protected:
    // The body runs once panel and offer are set, and opens an offer asking for 50 coins and the
    // artifact's previous level. The callback counts completed purchases only.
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
    // Goes through the faults logged during the test: missing artifact pictures are expected,
    // while any other fault fails it. ADD_FAILURE suits a destructor, as it records the failure
    // without returning or throwing.
    ~Trader() override {
        // The artifacts' pictures come in a bundle, which these tests do not serve.
        for (const std::string& fault : log.TakeFaults())
            if (!fault.starts_with("Missing texture: ARTIFACT_")) ADD_FAILURE() << fault;
    }

    // Static, as it runs while the members are still being initialised. The magic feature is
    // registered before the prefab is instantiated, so that the panel's components are known by
    // then.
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
    // Comes before the first call has been answered, so it must not send another.
    offer.BuyArtifact();
    EXPECT_FALSE(offer.BuyButton->IsInteractable());
    RunSeconds(2);
    // Outside a dungeon the trader refuses; one call went out.
    EXPECT_EQ(Calls("PlayerService.buyArtifactInDungeonShop").size(), 1u);
    EXPECT_EQ(bought, 0);
    EXPECT_TRUE(offer.BuyButton->IsInteractable());
    // The refusal has freed the button, so this press sends a second call and the total becomes
    // two.
    offer.BuyArtifact();
    RunSeconds(2);
    EXPECT_EQ(Calls("PlayerService.buyArtifactInDungeonShop").size(), 2u);
}

TEST_F(Trader, WhatThePlayerLacksIsRedBeforeThePressWhichThenSendsNothing) {
    ASSERT_TRUE(offer.CanBuy());
    EXPECT_EQ(offer.CoinsPrice->GetColor(), kit::ink);
    // One coin short. The avatar is changed behind the panel's back, so UpdateButton has to be
    // called for the colours and the button to follow; the dust and the artifact keep the normal
    // colour.
    UserProfile::avaUpdate->coins = 49; // the offer asks 50
    offer.UpdateButton();
    EXPECT_EQ(offer.CoinsPrice->GetColor(), kit::danger);
    EXPECT_EQ(offer.DustPrice->GetColor(), kit::ink);
    EXPECT_EQ(offer.ArtifactNamePrice->GetColor(), kit::ink);
    EXPECT_FALSE(offer.BuyButton->IsInteractable());
    // Called directly, past the disabled button, which shows that the method itself checks the
    // price.
    offer.BuyArtifact();
    RunSeconds(2);
    EXPECT_THAT(Calls("PlayerService.buyArtifactInDungeonShop"), testing::IsEmpty());
}

TEST_F(Trader, AnAnswerAfterThePanelsClosedNeitherFlashesNorSounds) {
    // Counts the sources now playing; each true adds one.
    const auto sounds = [&] {
        int playing = 0;
        for (const AudioSource* source : Shown("AUDIO").GetAll<AudioSource>())
            playing += source->IsPlaying();
        return playing;
    };
    RegisterBagViews(); // the bag takes the artifacts
    offer.Object().SetActive(false);
    panel.SetActive(false);
    RunSeconds(2);
    // Compared with a count taken just before and not with zero, since other sounds may be
    // playing.
    const int before = sounds();
    // Hands over the answer directly, as if it had arrived after the closing.
    panel.Get<DungeonShopPanel>().HandleSuccess(New<FArtifactsUpdate>());
    EXPECT_FALSE(context.IsFading());
    EXPECT_EQ(sounds(), before);
}

} // namespace
} // namespace KorvelithGo
