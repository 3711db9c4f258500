// The sandbox's altars and dungeons, through the client's calls: a cast needs every rune and then takes effect, and the
// leave from a dungeon always brings the town back whole.
#include "protocol/messages/FAltarDetails.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuff.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FBuildingUpdate.h"
#include "protocol/messages/FChestUpdate.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUpdateRequest.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "tests/shop/ShopTest.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

constexpr double latitude = 50.7763, longitude = 6.0836;

class SandboxMagic : public SignedInTest {
protected:
    // Prepares the request that both tests send to say where the player stands.
    SandboxMagic() {
        here = New<FClientRequest>();
        here->coordsWithAccuracy = New<GeoCoordsWithAccuracy>();
        here->coordsWithAccuracy->latitude = latitude;
        here->coordsWithAccuracy->longitude = longitude;
        here->coordsWithAccuracy->horizontalAccuracy = 5;
    }

    /// The reply, or the refusal's cause.
    template <class T>
    std::variant<Ptr<T>, std::string> Await(Async<Ptr<T>> call) {
        // Starts as "no answer", so that a call which got neither reply nor refusal in time can be
        // told from one that was refused. A refusal without an error object becomes "failed".
        std::variant<Ptr<T>, std::string> outcome = std::string("no answer");
        call.OnSuccess([&outcome](Ptr<T> reply) { outcome = reply; }).OnFail([&outcome](Ptr<FServiceError> error) {
            outcome = error ? error->cause : "failed";
        });
        // The clock has to run for the call to complete, so calls made through Await follow one
        // another and never overlap.
        RunSeconds(2);
        return outcome;
    }

    // Gives the update's first item of type T, or null when there is none. Some callers
    // dereference the result at once and so rely on the item being present.
    template <class T>
    static Ptr<T> Item(const FUpdate& update) {
        for (const Ptr<FBaseItemUpdate>& item : update.items)
            if (const auto found = item.As<T>()) return found;
        return nullptr;
    }

    Ptr<FClientRequest> here;
};

TEST_F(SandboxMagic, ACastWaitsForEveryRuneAndThenWidensTheReach) {
    // The world's refresh tells the sandbox where the player stands.
    auto refresh = New<FUpdateRequest>();
    refresh->clientRequest = here;
    Await(Services::map.GetUpdate(refresh));
    const auto put = Await(Services::magic.PutAltar(
        New<GeoCoords>(latitude, longitude), RecipeType::RECIPE_ACTIVATION_RADIUS_IMPROVE_1, true, std::nullopt));
    // The cause after the arrows is evaluated only when the assertion fails, so std::get does not
    // throw on a successful reply.
    ASSERT_TRUE(std::holds_alternative<Ptr<FUpdate>>(put)) << std::get<std::string>(put);
    const Ptr<FAltarDetails> details = Item<FAltarDetails>(*std::get<Ptr<FUpdate>>(put));
    ASSERT_TRUE(details);
    const auto altar = New<FBuildingRequest>(details->buildingId, details->coords, std::nullopt);
    // The reach before the cast, kept to compare with the one after it.
    const double reach = Item<FAvaUpdate>(*std::get<Ptr<FUpdate>>(put))->activationRadius;

    // Fills slots 0 and 1 and leaves slot 2 empty, so the cast is refused. A second rune into slot
    // 1 is refused as well and changes nothing.
    Await(Services::magic.PutRune(altar, std::nullopt, 0));
    Await(Services::magic.PutRune(altar, std::nullopt, 1));
    EXPECT_EQ(std::get<std::string>(Await(Services::magic.CastSpell(altar))), "ALTAR_NOT_FULL");
    EXPECT_EQ(std::get<std::string>(Await(Services::magic.PutRune(altar, std::nullopt, 1))), "SLOT_TAKEN");

    // The bot fills the last slot. The refusal to hand its rune to the player leaves the altar
    // full, which the cast below depends on.
    server.Command("bot rune");
    const auto taken = Await(Services::magic.TakeRune(altar, std::nullopt, 2));
    EXPECT_EQ(std::get<std::string>(taken), "NOT_YOUR_RUNE"); // the bot's
    const auto cast = Await(Services::magic.CastSpell(altar));
    ASSERT_TRUE(std::holds_alternative<Ptr<FUpdate>>(cast));
    // The reference stays valid because cast holds the update that owns the item.
    const FAvaUpdate& after = *Item<FAvaUpdate>(*std::get<Ptr<FUpdate>>(cast));
    EXPECT_GT(after.activationRadius, reach);
    EXPECT_TRUE(after.hasActiveBuff(BuffType::ACTIVATION_RADIUS_IMPROVE));
}

TEST_F(SandboxMagic, LeavingSucceedsOutsideAndBringsTheTownBackEachTime) {
    // The player never entered a dungeon, and the second round leaves again right after the first.
    // Each time the reply must carry the buildings, the chests and an avatar without a dungeon,
    // not just a bare success.
    for (int time = 0; time < 2; ++time) {
        const auto left = Await(Services::map.LeaveDungeon(here));
        ASSERT_TRUE(std::holds_alternative<Ptr<FUpdate>>(left)) << std::get<std::string>(left);
        const FUpdate& update = *std::get<Ptr<FUpdate>>(left);
        const auto tiles = Item<FBuildingUpdate>(update);
        ASSERT_TRUE(tiles);
        EXPECT_FALSE(tiles->tileBuildings.empty());
        EXPECT_TRUE(Item<FChestUpdate>(update));
        EXPECT_FALSE(Item<FAvaUpdate>(update)->dungeonId);
    }
}

} // namespace
} // namespace KorvelithGo
