/*
 * Server updates put notices into one queue, and the controller brings them out one at a time
 * while no additional window is open. OnFrame hands the elapsed time to Tick, which counts the
 * free screen time and passes the front entry to ShowNotification once the wait is over. Candies
 * and push notices appear as notifications, while a brought creature can open a chain of screens
 * that ends back on the map. The queue and its timer are shared by these steps and are emptied on
 * a session reset, so nothing carries over to another account.
 */
#include "game/world/notices/NotificationsController.h"

#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/register/RegisterCreatureScreen.h"

#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FIngameNotifications.h"
#include "protocol/messages/FMentorshipAwardUpdate.h"
#include "protocol/messages/FNotification.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/dialogs/CandieNotification.h"
#include "shell/dialogs/IngameNotification.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/SessionReset.h"
#include "util/Log.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

// Null until the first scene has built the controller. Both update handlers then drop what they
// received instead of keeping it for later.
NotificationsController* Queue() {
    return GameContext::i && GameContext::i->notificationsController ? GameContext::i->notificationsController.Get()
                                                                     : nullptr;
}

void OnIngameNotifications(const Ptr<FIngameNotifications>& update) {
    Log::d(fmt::format("Received {} ingame notifications", update->notifications.size()));
    NotificationsController* queue = Queue();
    if (!queue) return;
    // QueueNotification refuses a second waiting entry of the same type, so an update with three
    // notices adds at most the first of them.
    for (const Ptr<FNotification>& notice : update->notifications)
        queue->QueueNotification(
            {.type = NotificationsController::DelayedNotificationType::PUSH_NOTIFICATION, .pushNotification = notice});
}

// A dragon and candies in one award become two entries of different types, so both fit into an
// empty queue. The creature goes in first and therefore shows first.
void OnMentorshipAward(const Ptr<FMentorshipAwardUpdate>& update) {
    NotificationsController* queue = Queue();
    if (!queue) return;
    using enum NotificationsController::DelayedNotificationType;
    if (update->gotDragon)
        queue->QueueNotification({.type = MONSTER,
                                  .qty = 1,
                                  .creatureType = update->creatureType,
                                  .creadex = update->creadex,
                                  .creature = update->userCreature});
    if (update->gotCandiesCount > 0)
        queue->QueueNotification(
            {.type = CANDIE, .qty = update->gotCandiesCount, .creatureType = update->creatureType});
}

/// The details of a creature that a student brought; closing them returns to the map.
void ShowDetails(Ptr<FUserCreature> creature) {
    // Reached with null when the award brought a book page but no creature; going straight to the
    // map keeps the player from being left on the book page.
    if (!creature) {
        GameContext::i->ShowWorldScreen(true);
        return;
    }
    GameContext::i->ShowScreen(
        Prefabs::screens[ClientScreen::CREATURE_DETAILS],
        [creature](GameObject& screen) {
            screen.Get<CreatureDetailsScreen>().OnServerUpdate(
                creature, [](Ptr<FUserCreature>) { GameContext::i->ShowWorldScreen(true); }, false);
        },
        nullptr);
}

/// Its page of the creature book first, when the award brings one (a kind new to the player), then its details, then
/// back to the map.
void ShowBroughtCreature(const NotificationsController::DelayedNotification& notification) {
    // Without a page the details open directly, and with neither page nor creature no screen opens
    // at all.
    if (!notification.creadex) {
        if (notification.creature) ShowDetails(notification.creature);
        return;
    }
    // The lambda takes its own copies because the notification is a local of Tick, which may be
    // gone by the time the screen or its closing action runs.
    GameContext::i->ShowScreen(
        Prefabs::screens[ClientScreen::REGISTER_CREATURE],
        [type = notification.creatureType, creadex = notification.creadex,
         creature = notification.creature](GameObject& screen) {
            screen.Get<RegisterCreatureScreen>().Prepare(type, false, creadex, [creature] { ShowDetails(creature); });
        },
        nullptr);
}

void BuildNotices(GameContext& context) {
    // On the session root itself, which nothing switches off, so the queue is served after any flow of screens.
    context.notificationsController = context.Object().Add<NotificationsController>();
}

} // namespace

void NotificationsController::QueueNotification(DelayedNotification notification) {
    for (const DelayedNotification& waiting : notificationQueue)
        if (waiting.type == notification.type) return;
    notificationQueue.push_back(std::move(notification));
}

void NotificationsController::OnCreate() {
    // The notices belong to the account that received them.
    SessionReset::Add(Bind(this, [this] {
        notificationQueue.clear();
        freeScreenDuration = 0;
    }));
}

void NotificationsController::OnFrame() {
    if (notificationQueue.empty()) {
        freeScreenDuration = 0;
        return;
    }
    Tick(float(Time::Delta()), GameContext::i->IsAnyAdditionalWindowOpened());
}

// The free time has to be unbroken: an open window sets it back to 0, which also ends a running
// pause early. Otherwise a notice shows when the sum passes 2 s; after one has shown, the count
// starts at -10, so the next waiting entry needs a little over 12 s.
void NotificationsController::Tick(float deltaTime, bool windowOpened) {
    if (notificationQueue.empty() || windowOpened) {
        freeScreenDuration = 0;
        return;
    }
    freeScreenDuration += deltaTime;
    if (freeScreenDuration <= freeScreenNeeded) return;
    // Copied, since erasing the front would leave a reference dangling. The entry leaves the queue
    // before it shows, so another of its type can be queued from then on.
    const DelayedNotification next = notificationQueue.front();
    notificationQueue.erase(notificationQueue.begin());
    freeScreenDuration = pauseAfterNotice;
    ShowNotification(next);
}

void NotificationsController::ShowNotification(const DelayedNotification& notification) {
    switch (notification.type) {
    case DelayedNotificationType::CANDIE: {
        const std::string text = LocalizationManager::GetLocalizedValue(
            "key.loot.result.candyFromMentorship", LocalizedTitles::Candie(notification.creatureType));
        CandieNotification::Show(notification.creatureType, notification.qty, LocalizationManager::ToUpper(text), 2.5f,
                                 3.5f);
        break;
    }
    case DelayedNotificationType::MONSTER: ShowBroughtCreature(notification); break;
    case DelayedNotificationType::PUSH_NOTIFICATION: {
        // The success callback runs after the queue entry is gone, so it holds the notice itself.
        // After a failure the notice isn't put back into the queue.
        const Ptr<FNotification> notice = notification.pushNotification;
        // The banner shows only once the server has taken note; a failure is only logged.
        Services::player.AcknowledgeNotification(notice->type)
            .OnSuccess([notice](const auto&) { IngameNotification::Show(notice->title, notice->message); })
            .OnFail([](const Ptr<FServiceError>&) { Log::w("The notice was not acknowledged"); });
        break;
    }
    }
}

void RegisterNotices() {
    GameContext::onFirstScene.AddListener(BuildNotices);
    UpdateHandlers::Add<FIngameNotifications>(OnIngameNotifications);
    UpdateHandlers::Add<FMentorshipAwardUpdate>(OnMentorshipAward);
}

} // namespace KorvelithGo
