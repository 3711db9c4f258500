/*
 * Walks the collection's screens through their main states and takes a named picture of each with
 * Shoot. It is a single test because each state grows out of the one before: the storage supplies
 * the creature for the details, and the bestiary is loaded before the registration. The waits
 * between steps let animations and replies settle, or catch them midway on purpose.
 */
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/register/RegisterCreatureScreen.h"
#include "protocol/messages/FCreadex.h"
#include "shell/widgets/AdditionalOptionsPanel.h"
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
    Tap(*scene.Find("Sort"));
    RunSeconds(0.5);
    Shoot("collection/storage-sort");
    Tap(*scene.Find("Sort"));
    RunSeconds(0.5);
    // A drag over no distance for 0.6 s is a long press, which starts the selection; the tap on
    // the fifth tile adds to it.
    Drag(CenterOf(Tiles().at(0)->Object()), {0, 0}, 0.6);
    Tap(Tiles().at(4)->Object());
    RunSeconds(0.5);
    Shoot("collection/storage-selecting");
    context.Storage().GetCreaturePanel().SwitchToDefaultMode();
    // The list is kept because the empty update replaces it, and the first tile is needed again
    // further down.
    const Ptr<FUserCreaturesList> stocked = context.Storage().GetCreaturePanel().ShownList();
    context.Storage().UpdateCreaturesList(New<FUserCreaturesList>());
    RunSeconds(0.5);
    Shoot("collection/storage-empty");
    context.Storage().UpdateCreaturesList(stocked);
    RunSeconds(0.5);

    const Ptr<FUserCreature> first = Tiles().at(0)->UserCreature();
    context.Storage().HideSilent();
    auto& details = context.ShowScreen<CreatureDetailsScreen>(Screen(ClientScreen::CREATURE_DETAILS));
    details.OnServerUpdate(first, nullptr, true);
    RunSeconds(2);
    Shoot("collection/details");
    const Vec2 from{800, 500};
    // Pull leaves the finger down, so the picture shows the swipe halfway. The release follows
    // from the same end point.
    Pull(from, {-380, 0}, 0.5);
    Shoot("collection/details-swiping");
    Touch(from + Vec2(-380, 0), false);
    RunSeconds(1);
    details.OnMenuClick();
    RunSeconds(0.5);
    Shoot("collection/details-menu");
    details.detailsPanel->optionsPanel->Hide(true);

    Ptr<FCreadex> creadex;
    Cache::Creadex().Update([&](Ptr<FCreadex> got) { creadex = got; });
    RunSeconds(1);
    // The reply arrives through the callback while frames run. Without it the test must stop here,
    // since the next lines read its entries.
    ASSERT_TRUE(creadex);
    auto& registration = context.ShowScreen<RegisterCreatureScreen>(Screen(ClientScreen::REGISTER_CREATURE));
    registration.Prepare(creadex->entries.at(20)->name, false, creadex, nullptr);
    // The first picture is taken 0.4 s into the registration, the second once it has had 2 s more.
    RunSeconds(0.4);
    Shoot("collection/registration");
    RunSeconds(2);
    Shoot("collection/registered");
}

} // namespace
} // namespace KorvelithGo
