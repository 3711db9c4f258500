/*
 * Turns the server's prompts and notices into timed attempts and bus events. A request for the
 * alliance choice is not shown on arrival: it goes through SessionTimers, and TryShowChooseScreen
 * puts itself back there until a dialog may open. A session reset therefore also ends the
 * attempts.
 */
#include "state/Prompts.h"

#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAllianceChooseRequest.h"
#include "protocol/messages/FInAppEventUpdate.h"
#include "protocol/messages/FIngameNotifications.h"
#include "state/EventBus.h"
#include "state/SessionTimers.h"
#include "state/UserProfile.h"
#include "util/Log.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

// While dialogs stay barred, the attempts come about 1, 4, 7 and 10 seconds after the request.
constexpr float firstAttemptSeconds = 1, retrySeconds = 3;

/// Captures the request itself, so that the attempt happens whoever else still holds it.
void AttemptLater(const Ptr<FAllianceChooseRequest>& request, float seconds) {
    SessionTimers::After(seconds, [request] { request->TryShowChooseScreen(); });
}

void OnAllianceChooseRequest(const Ptr<FAllianceChooseRequest>& request) {
    AttemptLater(request, firstAttemptSeconds);
}

void OnIngameNotifications(const Ptr<FIngameNotifications>& update) {
    Log::d(fmt::format("Received {0} ingame notifications", update->notifications.size()));
    // The world's notice queue takes them in a step of its own.
}

void OnInAppEvents(const Ptr<FInAppEventUpdate>& update) {
    for (const Ptr<InAppEventInfo>& event : update->events)
        EventBus::IN_APP_EVENT.Dispatch(event);
}

} // namespace

void FAllianceChooseRequest::TryShowChooseScreen() {
    // shared_from_this gives a pointer to the base type, so it is cast back before being handed
    // on.
    const auto self = Ptr<FBaseItemUpdate>(shared_from_this()).As<FAllianceChooseRequest>();
    if (!Prompts::canShowSuddenDialog()) return AttemptLater(self, retrySeconds);
    // The player may have joined an alliance while the request waited; this ends it without a
    // further attempt.
    if (UserProfile::userInfo->alliance) return;
    if (Prompts::showAllianceChoice) Prompts::showAllianceChoice(self);
}

void Prompts::Register() {
    UpdateHandlers::Add<FAllianceChooseRequest>(OnAllianceChooseRequest);
    UpdateHandlers::Add<FIngameNotifications>(OnIngameNotifications);
    UpdateHandlers::Add<FInAppEventUpdate>(OnInAppEvents);
}

} // namespace KorvelithGo
