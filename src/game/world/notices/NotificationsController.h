// The queue of notices that wait for a quiet world screen: push notices sent inside the game, and a student's gifts.
#pragma once

#include "protocol/Enums.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <vector>

namespace KorvelithGo {

class NotificationsController final : public Component {
public:
    enum class DelayedNotificationType { CANDIE, MONSTER, PUSH_NOTIFICATION };

    struct DelayedNotification {
        DelayedNotificationType type{};
        int qty = 0;
        CreatureType creatureType{};
        Ptr<FCreadex> creadex;
        Ptr<FUserCreature> creature;
        Ptr<FNotification> pushNotification;
    };

    /// Seconds of free screen before the first waiting notice shows.
    static constexpr float freeScreenNeeded = 2.0f;
    /// Counted from after a notice, so that the next one waits 12 s in all.
    static constexpr float pauseAfterNotice = -10.0f;

    std::vector<DelayedNotification> notificationQueue;
    float freeScreenDuration = 0;

    /// One waiting notice of each kind; a later one of a kind that waits is dropped.
    void QueueNotification(DelayedNotification notification);

    void OnCreate() override;
    void OnFrame() override;
    /// The step of a frame, given whether another window covers the world screen.
    void Tick(float deltaTime, bool windowOpened);

private:
    static void ShowNotification(const DelayedNotification& notification);
};

void RegisterNotices();

} // namespace KorvelithGo
