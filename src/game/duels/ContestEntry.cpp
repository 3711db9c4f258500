/*
 * Sends the request that creates a contest and collects the password for joining one.
 * CreateContest gives the placement dialog SendCreation to run on apply; that needs a known
 * location, locks the dialog and sends the request. OnCreated then hides the dialog and the main
 * menu, while OnCreationFailed unlocks the dialog for another try.
 */
#include "game/duels/ContestEntry.h"

#include "engine/ui/InputField.h"
#include "game/world/BuildingKinds.h"
#include "game/world/LocationManager.h"
#include "game/world/WorldContext.h"
#include "game/world/menu/MainMenuDialog.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/PutBuildingDialog.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {
namespace {

// Uses WorldContext::i unchecked, so a world must exist. The answer handlers test for one first,
// since the world may be gone by the time the server replies.
PutBuildingDialog& PlaceDialog() {
    return WorldContext::i->GetPanel<PutBuildingDialog>(Prefabs::ui.putBuildingPanel);
}

void OnCreated(Ptr<FUpdate> update) {
    if (WorldContext::i) PlaceDialog().Hide();
    if (MainMenuDialog* menu = MainMenuDialog::Existing()) menu->HideSilent();
    if (update) update->OnServerUpdate();
}

void OnCreationFailed(Ptr<FServiceError> error) {
    if (WorldContext::i) PlaceDialog().EnableDialogComponents(true);
    FadeNotification::ShowError(error);
}

void SendCreation() {
    const auto location =
        GameContext::i->locationManager ? GameContext::i->locationManager->currentLocation : std::nullopt;
    // The dialog has not been locked yet, so the player can apply again once a location is found.
    if (!location) {
        FadeNotification::ShowError(LocalizationManager::GetLocalizedValue("key.error.gps.signal.notFound"));
        return;
    }
    PutBuildingDialog& place = PlaceDialog();
    // Only the result of HashPassword goes into the request, not the typed text.
    const std::optional<std::string> hash =
        ContestData::HashPassword(ContestEntry::PasswordOrNone(place.passwordInputField->GetText()));
    // Blocks a second apply until the server has answered.
    place.EnableDialogComponents(false);
    Services::contest.CreateContestWithPassword(New<GeoCoords>(location->latitude, location->longitude), hash)
        .OnSuccess(OnCreated)
        .OnFail(OnCreationFailed);
}

} // namespace

namespace ContestEntry {

std::optional<std::string> PasswordOrNone(const std::string& typed) {
    if (typed.empty()) return std::nullopt;
    return typed;
}

void CreateContest() {
    if (WorldContext::i) PlaceDialog().Show(true, false, SendCreation);
}

void JoinWithPassword(Callback<void(std::optional<std::string> password)> join) {
    if (!WorldContext::i) return;
    auto& dialog = WorldContext::i->GetPanel<PasswordDialog>(Prefabs::ui.passwordPanel);
    dialog.Show();
    // Replaces the handler of any earlier join, since the dialog is shared. The field is read at
    // closing time, and an empty one gives `join` no password.
    dialog.onClose = [join, field = dialog.passwordInputField] { join(PasswordOrNone(field->GetText())); };
}

} // namespace ContestEntry
} // namespace KorvelithGo
