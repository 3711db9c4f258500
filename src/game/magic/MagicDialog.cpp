/*
 * Carries a chosen recipe through to a standing altar. While the dialog is shown, a selected
 * recipe goes to PutAltar, which checks the conditions and opens the placement dialog; confirming
 * there runs Apply, which sends the request. Success closes the dialogs and opens the altar, while
 * failure leaves them open. passwordHash keeps the hash from Apply until the success handler needs
 * it.
 */
#include "game/magic/MagicDialog.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/magic/AltarController.h"
#include "game/magic/RecipeList.h"
#include "game/world/BuildingKinds.h"
#include "game/world/MapPlace.h"
#include "game/world/WorldContext.h"
#include "game/world/menu/MainMenuDialog.h"
#include "protocol/messages/FAltarDetails.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/PutBuildingDialog.h"
#include "shell/resources/Prefabs.h"
#include "shell/tabs/TabNavigator.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

// Apply reads the checkbox and password of the dialog that PutAltar showed, so both depend on
// GetPanel returning the same panel.
PutBuildingDialog& PlaceDialog() {
    return WorldContext::i->GetPanel<PutBuildingDialog>(Prefabs::ui.putBuildingPanel);
}

} // namespace

MagicDialog& MagicDialog::Get() {
    return WorldContext::i->GetPanel<MagicDialog>(Prefabs::ui.magicDialog);
}

void MagicDialog::OnShow() {
    // Comes before the check of tabNavigator, so that recipes are heard even without tabs.
    EventBus::ALTAR_RECIPE_SELECTED.Subscribe(Bind(this, &MagicDialog::PutAltar));
    if (!tabNavigator) return;
    for (int page = 0; page < 2; ++page)
        if (GameObject* content = tabNavigator->getTabContent(page)) GameObjectEx::ScrollToTop(*content);
}

void MagicDialog::OnHide() {
    // Names the same object and method as OnShow does, so that a hidden dialog no longer answers a
    // selection.
    EventBus::ALTAR_RECIPE_SELECTED.Unsubscribe(Bind(this, &MagicDialog::PutAltar));
}

// The level is a lower bound: with altarAvailableFromLevel at 5, level 4 is refused and level 5
// passes.
void MagicDialog::PutAltar(RecipeType recipeName) {
    const int needed = UserProfile::config->altarAvailableFromLevel;
    if (UserProfile::avaUpdate->level < needed) {
        FadeNotification::ShowError(LocalizationManager::GetLocalizedValue("key.altar.level.error", needed));
        return;
    }
    if (!WorldContext::i->IsGpsAvailable()) {
        FadeNotification::ShowError(LocalizationManager::GetLocalizedValue("key.error.gps.signal.notFound"));
        return;
    }
    SoundManager::PlaySound(SoundResources::state_change);
    if (UserProfile::avaUpdate->altarCoords) {
        FadeNotification::ShowError(LocalizationManager::GetLocalizedValue("key.error.youAlreadyHaveAltar"));
        return;
    }
    PlaceDialog().Show(false, true, Bind(this, [this, recipeName] { Apply(recipeName); }));
}

void MagicDialog::Apply(RecipeType recipe) {
    PutBuildingDialog& place = PlaceDialog();
    // The position is taken afresh, since the signal may have gone after PutAltar checked it.
    // Returning here leaves the dialog enabled for another try.
    const std::optional<maps::Coordinates> here = MapPlace::Player();
    if (!here) {
        FadeNotification::ShowError(LocalizationManager::GetLocalizedValue("key.error.gps.signal.notFound"));
        return;
    }
    // With the box off, text left in the password field is ignored.
    const bool shared = place.sharedCheckbox->IsOn();
    passwordHash = AltarData::HashPassword(shared ? std::optional(place.passwordInputField->GetText()) : std::nullopt);
    // Keeps a second press from sending another request; both handlers undo it.
    place.EnableDialogComponents(false);
    Services::magic.PutAltar(New<GeoCoords>(here->latitude, here->longitude), recipe, shared, passwordHash)
        .OnSuccess(Bind(this, &MagicDialog::OnPutAltarSuccess))
        .OnFail(Bind(this, &MagicDialog::OnPutAltarFail));
}

void MagicDialog::OnPutAltarFail(Ptr<FServiceError> error) {
    PlaceDialog().EnableDialogComponents(true);
    FadeNotification::ShowError(error);
}

void MagicDialog::OnPutAltarSuccess(Ptr<FUpdate> update) {
    PutBuildingDialog& place = PlaceDialog();
    place.EnableDialogComponents(true);
    update->OnServerUpdate();
    place.Hide();
    SelectRecipeDialog::Get().HideSilent();
    HideSilent();
    if (MainMenuDialog* menu = MainMenuDialog::Existing()) menu->HideSilent();
    // Opens the first altar found in the update and stops; with none, the dialogs just close. The
    // hash is copied into the callback, so a later Apply cannot change it.
    for (const Ptr<FBaseItemUpdate>& item : update->items) {
        const auto details = item.As<FAltarDetails>();
        if (!details) continue;
        GameContext::i->FlashingPanelChange(
            [hash = passwordHash, details] { AltarController::Get().ShowWithDetails(hash, details); });
        break;
    }
}

} // namespace KorvelithGo
