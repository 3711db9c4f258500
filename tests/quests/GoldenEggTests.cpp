// The week's golden egg on the sandbox's side: kept with the player's eggs, ready to open at once, and the only egg
// whose creature the player may choose.
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FHatchedEggs.h"
#include "protocol/messages/FHatchingResult.h"
#include "protocol/messages/FIncubator.h"
#include "protocol/messages/FQuestCompleted.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserHatchingInfo.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "service/Services.h"
#include "tests/support/SandboxTest.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

using namespace testing;

class GoldenEgg : public SandboxTest {
protected:
    GoldenEgg() { SignIn(); }

    /// The reply, or the refusal's cause.
    template <class T>
    std::variant<T, std::string> Await(const Async<T>& call) {
        // Stays empty until one of the two callbacks has run, which is how the loop knows that an
        // answer came. T must not be std::string itself, or the two alternatives could not be told
        // apart by type.
        std::optional<std::variant<T, std::string>> result;
        call.OnSuccess([&](T value) { result = std::move(value); }).OnFail([&](const Ptr<FServiceError>& error) {
            result = error->cause;
        });
        // Replies arrive while frames run, so the wait has to drive them itself. The limit of 600
        // turns a lost reply into an error instead of an endless loop.
        for (int frame = 0; frame < 600 && !result; ++frame)
            RunFrames(1);
        if (!result) throw std::runtime_error("no reply");
        return *result;
    }
    template <class T>
    T Reply(const Async<T>& call) {
        auto result = Await(call);
        // Records the cause first, because std::get below then throws and ends the case without
        // naming it.
        if (auto* refused = std::get_if<std::string>(&result)) ADD_FAILURE() << "refused: " << *refused;
        return std::get<T>(result);
    }

    /// The week's treasure, dug up where it lies.
    Ptr<FQuestCompleted> FindTreasure() {
        server.Command("fragments 9");
        server.Command("give SHOVEL 1");
        double latitude = 0, longitude = 0;
        // The sandbox answers with latitude and longitude as text; both numbers must be read for
        // the dig to be at the right place.
        EXPECT_EQ(std::sscanf(server.Command("treasure").c_str(), "%lf,%lf", &latitude, &longitude), 2);
        auto request = New<FClientRequest>();
        request->coordsWithAccuracy = GeoCoordsWithAccuracy::of(maps::Coordinates{latitude, longitude});
        const Ptr<FUpdate> update = Reply(Services::Item.UseShovel(request));
        // The finished quest comes as one item among others in the update, so it is searched for
        // by type.
        for (const auto& item : update->items)
            if (auto completed = item.As<FQuestCompleted>()) return completed;
        ADD_FAILURE() << "no quest completed";
        return nullptr;
    }

    Ptr<FUserHatchingInfo> Hatchery() { return Reply(Services::userCreature.GetHatchingInfo()); }
};

TEST_F(GoldenEgg, IsKeptReadyInAShellOfItsOwnAndHatchesTheChosenCreatureOnce) {
    // Counts are taken before the treasure, since the account may already own eggs and incubators.
    // The later checks compare with these.
    const size_t eggsBefore = Hatchery()->eggs.size(), incubators = Hatchery()->incubators.size();
    const Ptr<FQuestCompleted> completed = FindTreasure();
    // Must stop the case here, as the lines below follow both pointers.
    ASSERT_TRUE(completed && completed->goldenEgg);
    const Ptr<FHatchedEggs> golden = completed->goldenEgg;
    ASSERT_FALSE(golden->incubatorId.empty()) << "an egg in no incubator is never offered";
    EXPECT_TRUE(golden->egg->chooseCreature);

    const Ptr<FUserHatchingInfo> info = Hatchery();
    ASSERT_EQ(info->eggs.size(), eggsBefore + 1);
    // The new egg is expected at the end of the list; comparing the ids confirms that it is the
    // one from the quest.
    const Ptr<FEgg> kept = info->eggs.back();
    EXPECT_EQ(kept->id, golden->egg->id);
    EXPECT_TRUE(kept->chooseCreature);
    EXPECT_EQ(kept->incubatorId, golden->incubatorId);
    EXPECT_EQ(info->incubators.size(), incubators) << "its shell is none of the bag's incubators";

    // The golden egg is opened by its incubator's id like other eggs, although that incubator is
    // not counted in the bag.
    const Ptr<FHatchingResult> hatched =
        Reply(Services::userCreature.OpenHatchedEggWithCreature(golden->incubatorId, CreatureType::MONSTER_WATER_4));
    EXPECT_EQ(hatched->creature->name, CreatureType::MONSTER_WATER_4);
    EXPECT_EQ(Hatchery()->eggs.size(), eggsBefore);
    // Opening used up the egg together with its shell, so a second try finds no incubator under
    // that id.
    EXPECT_EQ(std::get<std::string>(Await(Services::userCreature.OpenHatchedEgg(golden->incubatorId))),
              "INCUBATOR_NOT_FOUND");
}

TEST_F(GoldenEgg, AnOrdinaryEggTakesNoChoice) {
    server.Command("hatch EGG_KM_2");
    const Ptr<FUserHatchingInfo> info = Hatchery();
    // Ready means lying in an incubator that hatches and having passed the whole distance; other
    // eggs of the account are skipped.
    const auto ready = std::ranges::find_if(
        info->eggs, [](const Ptr<FEgg>& egg) { return egg->isHatching && egg->passedDistance >= egg->totalDistance; });
    ASSERT_NE(ready, info->eggs.end());
    const std::string incubator = (*ready)->incubatorId.value();
    EXPECT_EQ(std::get<std::string>(
                  Await(Services::userCreature.OpenHatchedEggWithCreature(incubator, CreatureType::MONSTER_WATER_4))),
              "BAD_REQUEST");
    // Has to come after the refused call: it shows that the refusal left the egg in place, still
    // to be opened without a choice.
    EXPECT_TRUE(std::holds_alternative<Ptr<FHatchingResult>>(Await(Services::userCreature.OpenHatchedEgg(incubator))));
}

} // namespace
} // namespace KorvelithGo
