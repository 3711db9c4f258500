#include "game/collection/items/ItemUse.h"

#include "game/collection/bag/ItemsController.h"
#include "game/collection/bag/ItemsListPanel.h"
#include "game/collection/items/UseItemPanel.h"
#include "game/world/LocationManager.h"
#include "game/world/WorldContext.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/NotBuiltYet.h"

namespace KorvelithGo::ItemUse {

namespace {

void ApplyPlayer(const Ptr<FAvaUpdate>& update) {
    update->Handle();
}

/// Asks first while the effect still runs.
void Confirmed(bool running, const char* questionKey, Action use) {
    if (!running) return use();
    ModalDialog::Show(Localized(questionKey), std::move(use));
}

UseItemPanel& Dialog() {
    return GameContext::i->GetPanel<UseItemPanel>(useItemPanel);
}

/// One piece leaves the cache at once, and is not put back on failure: the next opening of the bag reloads it.
void TakeOne(ItemType type) {
    Cache::Bag().RemoveFromCache(type, 1);
    GameContext::i->ItemsPanel().itemsList->Redraw();
}

} // namespace

void UseIncense() {
    TakeOne(ItemType::INCENSE);
    Services::Item.UseIncense().OnSuccess(ApplyPlayer).OnFail(FadeNotification::ShowError);
    GameContext::i->CloseDialogsAndShowWorld(true);
}

void UseExperienceBooster() {
    TakeOne(ItemType::EXPERIENCE_BOOSTER);
    Services::Item.UseExperienceBooster().OnSuccess(ApplyPlayer).OnFail(FadeNotification::ShowError);
    GameContext::i->CloseDialogsAndShowWorld(true);
}

void UseSuperVision() {
    const LocationManager* location = GameContext::i->locationManager.Get();
    if (WorldContext::i && WorldContext::i->IsGpsAvailable() && location && location->currentLocation) {
        const maps::Coordinates& here = *location->currentLocation;
        Services::Item.UseSuperVision(New<GeoCoords>(here.latitude, here.longitude))
            .OnSuccess(ApplyPlayer)
            .OnFail(FadeNotification::ShowError);
    } else {
        FadeNotification::ShowError(Localized("key.error.gps.signal.notFound"));
    }
    GameContext::i->CloseDialogsAndShowWorld(true);
}

void UseItem(ItemType type, int) {
    if (type == ItemType::INCENSE) {
        Dialog().Show(type, [] {
            Confirmed(UserProfile::avaUpdate->incenseLeftTime > 0, "key.modal.incenseActive", UseIncense);
        });
    } else if (ItemTypeEx::IsHeal(type) || ItemTypeEx::IsResurrection(type)) {
        NotBuiltYet("collection"); // the heal chooser on the damaged or fallen creatures, a potion at a time
    } else if (type == ItemType::SHOVEL) {
        Dialog().Show(type, "key.quest.weekly.button", [] {
            GameContext::i->ItemsPanel().HideWithFlashEffect();
            NotBuiltYet("quests"); // the weekly quest tab
        });
    } else if (type == ItemType::SUPER_VISION) {
        Dialog().Show(type, [] {
            Confirmed(UserProfile::avaUpdate->superVisionLeftTime > 0, "key.modal.superVisionActive", UseSuperVision);
        });
    } else if (type == ItemType::EXPERIENCE_BOOSTER) {
        Dialog().Show(type, [] {
            Confirmed(UserProfile::avaUpdate->hasActiveBuff(BuffType::EXPERIENCE_BOOSTER),
                      "key.modal.experienceBoosterActive", UseExperienceBooster);
        });
    } else {
        FadeNotification::Show(Localized("dialog.items.cannotUse"));
    }
}

} // namespace KorvelithGo::ItemUse
