#include "game/magic/Register.h"

#include "game/magic/AltarController.h"
#include "game/magic/DungeonController.h"
#include "game/magic/DungeonShopPanel.h"
#include "game/magic/DungeonViews.h"
#include "game/magic/MagicViews.h"
#include "game/magic/PersonalizationViews.h"
#include "game/quests/QuestController.h"
#include "game/world/WorldContext.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAltarDetails.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FDungeonShopDetails.h"
#include "protocol/messages/FDungeonUpdate.h"
#include "protocol/messages/FSpellCastDone.h"
#include "protocol/messages/GeoCoords.h"
#include "shell/GameObjectEx.h"
#include "shell/resources/Prefabs.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

/// Every altar's details that the server sends refresh the open altar.
void OnAltarDetails(const Ptr<FAltarDetails>& details) {
    if (AltarController* altar = AltarController::Existing()) altar->TryUpdateDetails(details);
}

/// An area is drawn only while the world screen exists.
void OnDungeon(const Ptr<FDungeonUpdate>& update) {
    WorldContext* world = WorldContext::i.Get();
    if (world && world->dungeonController) world->dungeonController->CreateDungeon(update);
    // Inside, the quest's path is hidden; outside, it is drawn again.
    if (world && world->questController) world->questController->UpdateQuest();
}

void OnDungeonShop(const Ptr<FDungeonShopDetails>& details) {
    if (WorldContext::i) DungeonShopPanel::Get().Show(details);
}

/// Leaving a dungeon, while the state stored still has it: the server has ended it, or confirmed a leave.
void LeaveEndedDungeon(const Ptr<FAvaUpdate>& player) {
    if (!UserProfile::avaUpdate->InDungeon() || player->InDungeon()) return;
    WorldContext* world = WorldContext::i.Get();
    if (world && world->dungeonController) world->dungeonController->ForceLeaveDungeon();
}

/// The spell's effect shows over the altar for so long, in seconds.
constexpr float spellCastShownFor = 10;

/// Among the world's objects, so that it hides with them; without a world screen there is no map to show it on.
void ShowSpellCast(const FSpellCastDone& done) {
    WorldContext* world = WorldContext::i.Get();
    if (!world || !world->worldObjects) return;
    const GameObjectAsset effect = done.spellType == SpellType::ARMAGEDDON
                                       ? Prefabs::particles.castSpellEffectArmageddon
                                       : Prefabs::particles.castSpellEffectDefault;
    if (!effect.Get()) return;
    GameObject& made = effect.Instantiate();
    GameObjectEx::SetParent(made, world->worldObjects.Get());
    made.Pose().SetPosition(done.altarCoords->toGroundLevel().convertCoordinateToVector(0));
    made.SetActive(true);
    made.DestroyAfter(spellCastShownFor);
}

void OnSpellCastDone(const Ptr<FSpellCastDone>& done) {
    if (AltarController* altar = AltarController::Existing()) altar->OnSpellCastDone(nullptr);
    ShowSpellCast(*done);
}

} // namespace

void RegisterMagic() {
    RegisterMagicViews();
    RegisterDungeonViews();
    RegisterPersonalizationViews();
    UpdateHandlers::Add<FAltarDetails>(OnAltarDetails);
    UpdateHandlers::Add<FSpellCastDone>(OnSpellCastDone);
    UpdateHandlers::Add<FDungeonUpdate>(OnDungeon);
    UpdateHandlers::Add<FDungeonShopDetails>(OnDungeonShop);
    UpdateHandlers::Add<FAvaUpdate>(LeaveEndedDungeon, UpdateStep::Before);
}

} // namespace KorvelithGo
