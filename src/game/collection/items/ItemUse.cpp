#include "game/collection/items/ItemUse.h"

#include "game/collection/bag/ItemsController.h"
#include "game/collection/bag/ItemsListPanel.h"
#include "game/collection/heal/CreaturesHealMain.h"
#include "game/collection/items/UseItemPanel.h"
#include "game/collection/storage/CreaturePanel.h"
#include "game/collection/tile/CreatureTileController.h"
#include "game/quests/QuestPanel.h"
#include "game/world/LocationManager.h"
#include "game/world/WorldContext.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/widgets/InFlight.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

#include <memory>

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

/// What a potion of either kind does differently.
struct PotionKind {
    CreatureList::Filter filter;
    const char* noCreaturesKey;
    const char* noPotionKey;
    SoundResources sound;
};

PotionKind KindOf(ItemType type) {
    if (ItemTypeEx::IsHeal(type))
        return {[](const FUserCreature& creature) { return creature.IsDamaged(); }, "key.noCreatues.heal",
                "key.error.noHealPotion", SoundResources::monster_healed};
    return {[](const FUserCreature& creature) { return creature.IsDead(); }, "key.noCreatues.ressurect",
            "key.error.noResurrectionPotion", SoundResources::monster_ressurected};
}

/// A potion a creature, from the tapped stack, while the chooser is open.
void UsePotions(ItemType type, int count) {
    const PotionKind kind = KindOf(type);
    CreaturesHealMain& chooser = GameContext::i->CreaturesHeal();
    chooser.GetCreatureList().UpdateCreaturesList(New<FUserCreaturesList>());
    const auto left = std::make_shared<int>(count);
    // A potion asked for and not yet answered: the chooser's taps then ask nothing more, so that no potion is spent on
    // a creature that the first has healed already, nor one more than the stack holds.
    const auto asked = std::make_shared<InFlight>();
    const Ref<CreaturesHealMain> shown = chooser;
    chooser.Show(
        kind.filter,
        [type, kind, left, asked, shown](CreatureTileController& tile) {
            if (asked->IsOn()) return;
            if (*left <= 0) return FadeNotification::ShowError(Localized(kind.noPotionKey));
            const Ptr<FUserCreature> creature = tile.UserCreature();
            if (!creature || !kind.filter(*creature)) return;
            const Ref<CreatureTileController> tapped = tile;
            Services::userCreature.UsePotion(type, creature->id)
                .Keeping(asked->Begin())
                .OnSuccess([type, kind, left, shown, tapped, creature](float hp) {
                    if (hp > 0) {
                        --*left;
                        Cache::UserCreatures().SetHp(creature->id, hp);
                        if (shown) shown->GetCreatureList().SetupHealTitle(type, *left);
                        // The healing sounds in the chooser; closed meanwhile, it only reaches the records.
                        if (shown && shown->IsActive()) SoundManager::PlaySound(kind.sound);
                        const bool full = ItemTypeEx::IsResurrection(type) || hp >= creature->totalHp;
                        if (tapped) tapped->PlayHealAnim(type, full, hp, nullptr);
                    }
                    // The bag asks the cache again, as when it opens.
                    ItemsListPanel& bag = *GameContext::i->ItemsPanel().itemsList;
                    Cache::Bag().Update(Bind(&bag, &ItemsListPanel::UpdateItems));
                })
                .OnFail(FadeNotification::ShowError);
        },
        CreaturePanel::CREATURE_LIST_SORT_PERSIST_TAG_USE_ITEM, kind.noCreaturesKey);
    chooser.GetCreatureList().SetupHealTitle(type, count);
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
        // The server takes one for the vision it grants; the bag has it no more, even if the reply comes late.
        Services::Item.UseSuperVision(New<GeoCoords>(here.latitude, here.longitude))
            .OnSuccess([](const Ptr<FAvaUpdate>& update) {
                TakeOne(ItemType::SUPER_VISION);
                ApplyPlayer(update);
            })
            .OnFail(FadeNotification::ShowError);
    } else {
        FadeNotification::ShowError(Localized("key.error.gps.signal.notFound"));
    }
    GameContext::i->CloseDialogsAndShowWorld(true);
}

void UseItem(ItemType type, int count) {
    if (type == ItemType::INCENSE) {
        Dialog().Show(type, [] {
            Confirmed(UserProfile::avaUpdate->incenseLeftTime > 0, "key.modal.incenseActive", UseIncense);
        });
    } else if (ItemTypeEx::IsHeal(type) || ItemTypeEx::IsResurrection(type)) {
        UsePotions(type, count);
    } else if (type == ItemType::SHOVEL) {
        Dialog().Show(type, "key.quest.weekly.button", [] {
            GameContext::i->ItemsPanel().HideWithFlashEffect();
            GameContext::i->QuestPanel().ShowWeeklyQuestTab();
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
