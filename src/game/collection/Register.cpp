/*
 * Connects the collection feature to the rest of the game: its views to the assets they build, and
 * its handlers to the messages the server sends. RegisterCollection does the wiring, and the
 * handlers above it run later, when a message arrives. They keep no state of their own but pass
 * the parts of a message to the storage, the creadex cache, the hatched-egg panel and the loot
 * feed.
 */
#include "game/collection/Register.h"

#include "game/collection/artifacts/ArtifactViews.h"
#include "game/collection/bag/BagViews.h"
#include "game/collection/bestiary/BestiaryViews.h"
#include "game/collection/buffs/BuffViews.h"
#include "game/collection/details/DetailsViews.h"
#include "game/collection/eggs/EggViews.h"
#include "game/collection/hatched/HatchedEggData.h"
#include "game/collection/hatched/HatchedViews.h"
#include "game/collection/heal/HealViews.h"
#include "game/collection/items/ItemViews.h"
#include "game/collection/loot/LootController.h"
#include "game/collection/loot/LootViews.h"
#include "game/collection/register/RegisterViews.h"
#include "game/collection/remaster/RemasterViews.h"
#include "game/collection/resistance/ResistViews.h"
#include "game/collection/roost/RoostViews.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/collection/storage/StorageViews.h"
#include "game/collection/tile/TileViews.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FHatchedEggs.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FTransferMonsterToCandiesResponse.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"

namespace KorvelithGo {
namespace {

/// The server's push of the whole list of creatures.
void OnCreaturesList(const Ptr<FUserCreaturesList>& list) {
    // A list that comes while there is no GameContext is dropped here, since the storage is
    // reached through it.
    if (GameContext::i) GameContext::i->Storage().UpdateCreaturesList(list);
}

/// What a transfer gave: the loot goes the way of the server's loot push, which shows it and fills the bag.
void OnTransfer(const Ptr<FTransferMonsterToCandiesResponse>& response) {
    // Both parts are optional. The loot is dispatched as if it had come alone, so it ends in the
    // LootController::Receive registered below.
    if (response->loot) UpdateHandlers::Handle(response->loot);
    if (response->creadex) Cache::Creadex().ApplyCreadexUpdate(response->creadex);
}

/// An egg ready to open goes to the hatched-egg panel; the push's own loot to the loot feed.
void OnHatchedEggs(const Ptr<FHatchedEggs>& update) {
    // An empty incubatorId means that no egg is to be opened; the loot is still looked at, as the
    // two parts are independent.
    if (!update->incubatorId.empty()) ShowHatchedEgg(update->incubatorId, update->egg, false);
    if (update->loot && !update->loot->lootList.empty()) LootController::Receive(update->loot);
}

} // namespace

void RegisterCollection() {
    RegisterTileViews();
    RegisterStorageViews();
    RegisterRegisterViews();
    RegisterDetailsViews();
    RegisterBagViews();
    RegisterBestiaryViews();
    RegisterHealViews();
    RegisterResistViews();
    RegisterRemasterViews();
    RegisterEggViews();
    RegisterHatchedViews();
    RegisterBuffViews();
    RegisterItemViews();
    RegisterArtifactViews();
    RegisterRoostViews();
    // The feed is not built here but put off until the first scene, while the views above are
    // registered at once.
    GameContext::onFirstScene.AddListener(BuildLootFeed);
    UpdateHandlers::Add<FUserCreaturesList>(OnCreaturesList);
    UpdateHandlers::Add<FTransferMonsterToCandiesResponse>(OnTransfer);
    UpdateHandlers::Add<FLoot>(LootController::Receive);
    UpdateHandlers::Add<FHatchedEggs>(OnHatchedEggs);
}

} // namespace KorvelithGo
