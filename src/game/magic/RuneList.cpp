/*
 * Shows how many of each rune the player holds, converts runes, and places or removes the player's
 * altar. Counts come from the bag cache and from the server's answer to a conversion, and both end
 * in UpdateRunes, which reuses the rows. The altar buttons follow altarCoords and the level in the
 * stored avatar state, which OnBuildingDestroy also edits. Server requests hold an InFlight token,
 * so a repeated press sends nothing while one is unanswered.
 */
#include "game/magic/RuneList.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/magic/MagicRules.h"
#include "game/magic/RecipeList.h"
#include "game/world/BuildingKinds.h"
#include "game/world/MapPlace.h"
#include "protocol/EnumTraits.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FAltar.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBagItem.h"
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserInfo.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Services.h"
#include "service/cache/BagCache.h"
#include "service/cache/Cache.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Sprites.h"
#include "shell/widgets/InteractiveButton.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

#include <fmt/format.h>

namespace KorvelithGo {

// A rune's row

void AltarRuneRowView::SetData(ItemType type, int count) {
    _type = type;
    runeType->SetTexture(Sprites::GetItemByName(EnumName(type)));
    runesCountText->SetText(fmt::format("{}", count));
    description->SetText(LocalizationManager::GetLocalizedValue(fmt::format("key.altar.rune.descr.{}", type)));
    convertButton->SetActive(type != ItemType::RUNE_6);
    // Conversion opens at three runes: a count of 2 leaves the button disabled, a count of 3
    // enables it.
    convertButton->SetInteractable(count > 2);
}

void AltarRuneRowView::Convert() {
    // A press that arrives while the button is disabled gets an error notice, and no request is
    // sent.
    if (!convertButton->IsInteractable()) {
        FadeNotification::ShowError(LocalizationManager::GetLocalizedValue("error.altar.cannotConvert"));
        return;
    }
    // The token is empty while an earlier conversion holds it. Keeping passes it on to the
    // request, since a token held only by this function would be given up on return, before the
    // answer.
    const InFlight::Token converting = _converting.Begin();
    if (!converting) return;
    Services::magic.ConvertRunes(_type)
        .Keeping(converting)
        .OnSuccess(Bind(this, &AltarRuneRowView::ServerUpdate))
        .OnFail(FadeNotification::ShowError);
}

void AltarRuneRowView::ServerUpdate(Ptr<FBagUpdate> bagUpdate) {
    // The cache is updated first and regardless of the list, so the new counts are kept even if
    // the row no longer sits under a RuneListController. The whole list is refreshed because the
    // answer is a bag, not one row's count.
    Cache::Bag().UpdateCachedValue(bagUpdate);
    if (auto* list = Object().FindInParents<RuneListController>()) list->UpdateRunes(bagUpdate);
    FadeNotification::Show(LocalizationManager::GetLocalizedValue("key.notification.done"));
    // The notice tells of the runes wherever the player is; the sound belongs to the open list.
    if (IsActive()) SoundManager::PlaySound(SoundResources::state_change);
}

// The page

void RuneListController::OnCreate() {
    TabPanel::OnCreate();
    // Subscribed from creation to destruction, not from enable to disable, so both handlers can
    // also run while the page is hidden. A subscription added here needs its counterpart in
    // OnDestroy.
    EventBus::AVATAR_UPDATE.Subscribe(Bind(this, &RuneListController::OnUpdateAvatar));
    EventBus::BUILDING_DESTROY.Subscribe(Bind(this, &RuneListController::OnBuildingDestroy));
}

void RuneListController::OnDestroy() {
    EventBus::AVATAR_UPDATE.Unsubscribe(Bind(this, &RuneListController::OnUpdateAvatar));
    EventBus::BUILDING_DESTROY.Unsubscribe(Bind(this, &RuneListController::OnBuildingDestroy));
}

void RuneListController::OnEnable() {
    TabPanel::OnEnable();
    Refresh();
}

// The buttons are set at once from the stored avatar state, while the rune counts come through the
// callback given to the bag cache.
void RuneListController::Refresh() {
    OnUpdateAvatar(UserProfile::avaUpdate);
    Cache::Bag().Update(Bind(this, &RuneListController::UpdateRunes));
}

void RuneListController::OnUpdateAvatar(Ptr<FAvaUpdate> update) {
    // One of the two buttons is shown at a time, by whether the player has an altar. The level
    // gates both: with altarAvailableFromLevel at 5, level 4 sees a disabled button and level 5 an
    // enabled one.
    const bool hasAltar = update->altarCoords != nullptr;
    putAltarButton->SetActive(!hasAltar);
    remooveAltarButton->SetActive(hasAltar);
    const bool allowed = update->level >= UserProfile::config->altarAvailableFromLevel;
    putAltarButton->SetInteractable(allowed);
    remooveAltarButton->SetInteractable(allowed);
}

void RuneListController::OnBuildingDestroy(Ref<BuildingData> building) {
    const auto* altar = dynamic_cast<const AltarData*>(building.Get());
    if (!altar) return;
    // Only the player's own altar takes their altar away; another player's leaving the map says nothing of it.
    const std::optional<std::string> owner =
        altar->building && altar->building->altar ? std::optional(altar->building->altar->ownerId) : std::nullopt;
    // The owner stays empty when the building or its altar details are absent, and
    // IsOwnAltarLeaving has to decide on that too. Without user info there is no id to compare, so
    // the event is ignored.
    if (!UserProfile::userInfo || !MagicRules::IsOwnAltarLeaving(owner, UserProfile::userInfo->userId)) return;
    // The stored state is changed before Refresh, which reads it to choose the button. A hidden
    // page skips the refresh and catches up in OnEnable.
    UserProfile::avaUpdate->altarCoords = nullptr;
    if (Object().IsActive()) Refresh();
}

void RuneListController::ToogleAltar() {
    const int needed = UserProfile::config->altarAvailableFromLevel;
    // The level is tested before the altar, so it limits removal as well as placing.
    if (UserProfile::avaUpdate->level < needed) {
        FadeNotification::ShowError(LocalizationManager::GetLocalizedValue("key.altar.level.error", needed));
        return;
    }
    if (UserProfile::avaUpdate->altarCoords) {
        // Removal sends the player's position with the request, so without a position it stops
        // here with a notice.
        const std::optional<maps::Coordinates> here = MapPlace::Player();
        if (!here) {
            FadeNotification::ShowError(LocalizationManager::GetLocalizedValue("key.error.gps.signal.notFound"));
            return;
        }
        const InFlight::Token removing = _removing.Begin();
        if (!removing) return;
        Services::magic.RemoveAltar(New<GeoCoords>(here->latitude, here->longitude))
            .Keeping(removing)
            .OnSuccess([](Ptr<FUpdate> update) {
                update->OnServerUpdate();
                SoundManager::PlaySound(SoundResources::state_change);
            })
            .OnFail(FadeNotification::ShowError);
        return;
    }
    // Placing starts with a recipe. The choice goes out on the same event as a press in the plain
    // recipe list, so listeners need not know where it was made.
    SelectRecipeDialog::Get().Show([](RecipeType recipe) { EventBus::ALTAR_RECIPE_SELECTED.Dispatch(recipe); });
}

void RuneListController::UpdateRunes(Ptr<FBagUpdate> bag) {
    // Counts through the enum's ordinals, so RUNE_1 to RUNE_6 must stay consecutive. The first
    // call makes six rows in that order; later calls find each row by its type and only refill it.
    for (int ordinal = int(ItemType::RUNE_1); ordinal <= int(ItemType::RUNE_6); ++ordinal) {
        const auto type = ItemType(ordinal);
        AltarRuneRowView* row = nullptr;
        for (AltarRuneRowView* existing : runesList->FindAllInChildren<AltarRuneRowView>(Search::IncludeInactive))
            if (existing->Type() == type) row = existing;
        if (!row) row = &GameObjectEx::InstantiateChild(*runesList, rowTemplate).Get<AltarRuneRowView>();
        // A rune absent from the bag shows 0, as do all six when the bag is null. If the bag has
        // two entries of one type, say 2 and then 5, the row shows the later one, 5.
        int count = 0;
        if (bag)
            for (const Ptr<FBagItem>& item : bag->items)
                if (item && item->type == type) count = item->count;
        row->SetData(type, count);
    }
}

} // namespace KorvelithGo
