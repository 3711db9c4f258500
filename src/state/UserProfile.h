// The signed-in user's state, as the server last reported it. Main thread only.
#pragma once

#include "protocol/Forward.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FUserInfo.h"

#include <optional>
#include <string>

namespace KorvelithGo {

struct ClientSettings;

class UserProfile {
public:
    // These three belong to the device and the server, so `Clear` keeps them.
    static std::optional<std::string> portalId;     ///< the server's mark, sent back with every call
    static std::optional<std::string> deviceUserId; ///< the account that this device's own identity opens
    static Ptr<FConfig> config;                     ///< never absent: all zero until one arrives

    static Ptr<FUserInfo> userInfo;   ///< never absent: its `userId` is empty before sign-in
    static Ptr<FAvaUpdate> avaUpdate; ///< never absent: level 0 until one arrives
    static double avaUpdateTime;      ///< real seconds at which it arrived; 0 until then

    // At most one fight is present, while it runs.
    static Ptr<FFightUpdate> arenaFight;
    static Ptr<FFightUpdate> wizardFight;
    static Ptr<FEncounterUpdate> encounter;

    static Ptr<FActiveObjectsUpdate> activeObjects;
    static Ptr<FTutorQuestUpdate> tutorQuests;

    /// Read from the stored settings at its first use, and again after `Clear`.
    static ClientSettings& clientSettings();

    /// None before sign-in.
    static std::optional<std::string> UserId();
    static bool HasFreshNews();
    static void Clear();
};

} // namespace KorvelithGo
