#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/register/RegisterCreatureScreen.h"
#include "protocol/messages/FCreadex.h"
#include "tests/game/collection/CollectionTest.h"
#include "tests/support/RenderTest.h"

namespace KorvelithGo {
namespace {

using CollectionLooks = CollectionTestOn<support::RenderTest>;

TEST_F(CollectionLooks, TheStorageTheDetailsAndTheRegistration) {
    SignIn(14);
    OpenStorage();
    RunSeconds(2);
    Shoot("collection/storage");

    const Ptr<FUserCreature> first = Tiles().at(0)->UserCreature();
    context.Storage().HideSilent();
    auto& details = context.ShowScreen<CreatureDetailsScreen>(Screen(ClientScreen::CREATURE_DETAILS));
    details.OnServerUpdate(first, nullptr, true);
    RunSeconds(2);
    Shoot("collection/details");

    Ptr<FCreadex> creadex;
    Cache::Creadex().Update([&](Ptr<FCreadex> got) { creadex = got; });
    RunSeconds(1);
    ASSERT_TRUE(creadex);
    auto& registration = context.ShowScreen<RegisterCreatureScreen>(Screen(ClientScreen::REGISTER_CREATURE));
    registration.Prepare(creadex->entries.at(20)->name, false, creadex, nullptr);
    RunSeconds(0.4);
    Shoot("collection/registration");
    RunSeconds(2);
    Shoot("collection/registered");
}

} // namespace
} // namespace KorvelithGo
