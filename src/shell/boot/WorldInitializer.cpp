#include "shell/boot/WorldInitializer.h"

#include "phone/PushNotifications.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Identifiers.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "service/telemetry/ClientTracking.h"
#include "shell/GameContext.h"
#include "state/UserProfile.h"
#include "util/Log.h"

namespace KorvelithGo {

Routine WorldInitializer::Initialize() {
    // Applied again, so that every part of the new screen hears of the user.
    UserProfile::userInfo->Handle();
    if (GameContext::i->world) GameContext::i->world->ShowMainButtons();
    Cache::InitLoad();
    RegisterForPushNotices();
    co_await NextFrame();
}

void WorldInitializer::RegisterForPushNotices() {
    auto& push = phone::Get<phone::PushNotifications>();
    push.onRegistered.AddListener(Bind(this, &WorldInitializer::OnRegistered));
    // Bound, so that the listeners of earlier sessions do not pile up on the process-long service.
    push.onReceived.AddListener(
        Bind(this, [](const std::string& notice) { Log::d("Push notice received: " + notice); }));
    push.Initialize();
    push.SetBadgeNumber(0);
    ClientTracking::InitPushNotifications(push.AreAllowed()).Fire();
}

void WorldInitializer::OnRegistered(const std::string& providerName, const std::string& registrationId) {
    // A session reset makes the next world screen within the frame that ends this one.
    if (Object().IsDoomed()) return;
    Services::player.UpdatePushRegistrationId(Identifiers::DeviceId(), providerName, registrationId);
}

} // namespace KorvelithGo
