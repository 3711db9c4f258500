/*
 * Holds the account's state in static fields that the update handlers replace whole. Clear returns
 * them to their starting values at a session reset.
 */
#include "state/UserProfile.h"

#include "state/ClientSettings.h"

namespace KorvelithGo {
namespace {

std::optional<ClientSettings> loadedSettings;

} // namespace

std::optional<std::string> UserProfile::portalId;
std::optional<std::string> UserProfile::deviceUserId;
Ptr<FConfig> UserProfile::config = New<FConfig>();
Ptr<FUserInfo> UserProfile::userInfo = New<FUserInfo>();
Ptr<FAvaUpdate> UserProfile::avaUpdate = New<FAvaUpdate>();
double UserProfile::avaUpdateTime = 0;
Ptr<FFightUpdate> UserProfile::arenaFight;
Ptr<FFightUpdate> UserProfile::wizardFight;
Ptr<FEncounterUpdate> UserProfile::encounter;
Ptr<FActiveObjectsUpdate> UserProfile::activeObjects;
Ptr<FTutorQuestUpdate> UserProfile::tutorQuests;

ClientSettings& UserProfile::clientSettings() {
    return loadedSettings ? *loadedSettings : loadedSettings.emplace();
}

std::optional<std::string> UserProfile::UserId() {
    // An empty id is how the starting user shows that nobody has signed in.
    return userInfo->userId.empty() ? std::nullopt : std::optional(userInfo->userId);
}

bool UserProfile::HasFreshNews() {
    // News dated the same as the stored value is no longer fresh.
    return clientSettings().freshNews.Value() < avaUpdate->freshNewsDate;
}

void UserProfile::Clear() {
    // New empty objects rather than null, since callers such as FUserCreature::IsBuddy read
    // through these pointers without a check.
    userInfo = New<FUserInfo>();
    avaUpdate = New<FAvaUpdate>();
    avaUpdateTime = 0;
    arenaFight = wizardFight = nullptr;
    encounter = nullptr;
    activeObjects = nullptr;
    tutorQuests = nullptr;
    // Ends the life of the settings object, so a reference from clientSettings() must not be kept
    // across Clear.
    loadedSettings.reset();
}

} // namespace KorvelithGo
