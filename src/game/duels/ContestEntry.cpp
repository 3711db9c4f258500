#include "game/duels/ContestEntry.h"

#include "game/world/BuildingKinds.h"
#include "game/world/LocationManager.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/dialogs/FadeNotification.h"
#include "util/NotBuiltYet.h"

namespace KorvelithGo {
namespace {

std::unique_ptr<PasswordPrompts> plugged;

PasswordPrompts* Prompts() {
    if (!plugged) NotBuiltYet("magic"); // the shared placement and password dialogs
    return plugged.get();
}

void SendCreation() {
    PasswordPrompts* prompts = plugged.get();
    if (!prompts) return;
    const auto location =
        GameContext::i->locationManager ? GameContext::i->locationManager->currentLocation : std::nullopt;
    if (!location) return;
    prompts->EnablePlacement(false);
    const auto place = New<GeoCoords>(location->latitude, location->longitude);
    Services::contest
        .CreateContestWithPassword(
            place, ContestData::HashPassword(ContestEntry::PasswordOrNone(prompts->PlacementPassword())))
        .OnSuccess([](Ptr<FUpdate> update) {
            if (plugged) plugged->HidePlacement();
            if (update) update->OnServerUpdate();
        })
        .OnFail([](Ptr<FServiceError> error) {
            if (plugged) plugged->EnablePlacement(true);
            FadeNotification::ShowError(error);
        });
}

} // namespace

void PasswordPrompts::Plug(std::unique_ptr<PasswordPrompts> prompts) {
    plugged = std::move(prompts);
}

PasswordPrompts* PasswordPrompts::Plugged() {
    return plugged.get();
}

namespace ContestEntry {

std::optional<std::string> PasswordOrNone(const std::string& typed) {
    if (typed.empty()) return std::nullopt;
    return typed;
}

void CreateContest() {
    if (PasswordPrompts* prompts = Prompts()) prompts->ShowPlacement(true, false, SendCreation);
}

void JoinWithPassword(Callback<void(std::optional<std::string> password)> join) {
    if (PasswordPrompts* prompts = Prompts())
        prompts->ShowPassword([join](std::string typed) { join(PasswordOrNone(typed)); });
}

} // namespace ContestEntry
} // namespace KorvelithGo
