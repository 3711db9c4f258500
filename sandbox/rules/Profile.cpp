/*
 * Puts together what the client learns about its account from the caller's Profile, the shared
 * Licence and the server's options.
 */
#include "sandbox/rules/Profile.h"

#include "protocol/messages/FUserInfo.h"

namespace sandbox {

bool IsDeveloper(Call& call) {
    return call.game.options.developer || call.Own<Profile>().developer;
}

Ptr<FUserInfo> BuildUserInfo(Call& call) {
    const Profile& profile = call.Own<Profile>();
    const int licence = call.Shared<Licence>().version;
    const auto info = New<FUserInfo>();
    info->userId = profile.userId;
    info->nickname = profile.nickname;
    info->avatarAppearanceDetails = profile.appearance;
    info->alliance = profile.alliance;
    info->devMode = info->internalUser = IsDeveloper(call);
    // Nonzero only while the terms are newer than those accepted: version 3 against 2 sends 3, and
    // 3 against 3 sends 0.
    info->newLicense = licence > profile.licenceAccepted ? licence : 0;
    info->renameAllowed = profile.renameAllowed;
    info->sendClientLog = profile.sendsLog;
    info->showAdvices = true;
    info->serverTime = call.now;
    return info;
}

} // namespace sandbox
