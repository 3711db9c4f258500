/*
 * Stores each update in UserProfile, then runs the Stored step of UpdateHandlers, and only then
 * announces it on the EventBus. Subscribers can therefore read the new state from UserProfile
 * while they handle the event. Battle results are only announced, and some replies have a handler
 * that does nothing. RegisterStateUpdates connects all this, along with the prompts and the
 * cancelling of timers at a session reset.
 */
#include "state/StateUpdates.h"

#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "map/TileCache.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAccount.h"
#include "protocol/messages/FArenaBattleResult.h"
#include "protocol/messages/FCatchCreatureResult.h"
#include "protocol/messages/FEncounterBattleResult.h"
#include "protocol/messages/FEncounterUpdate.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FMentorshipAwardUpdate.h"
#include "protocol/messages/FNewsArticle.h"
#include "protocol/messages/FRewardedVideoResult.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "protocol/messages/FWizardBattleResult.h"
#include "state/ContestPrompts.h"
#include "state/EventBus.h"
#include "state/Prompts.h"
#include "state/SessionReset.h"
#include "state/SessionTimers.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/TimeHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace KorvelithGo {
namespace {

void DropTilesOfOtherMapVersion(int mapVersion) {
    if (engine::Settings::GetInt(FConfig::MAP_VERSION_PREF) != mapVersion) {
        // Clears before noting the new version: if the game stops in between, the old number is
        // still stored and the next config clears again.
        maps::ClearTileCache();
        engine::Settings::SetInt(FConfig::MAP_VERSION_PREF, mapVersion);
        engine::Settings::Save();
    }
    // Another data folder may have filled the shared cache with its own map's tiles since.
    maps::KeepTilesOfMapVersion(mapVersion);
}

void OnConfig(const Ptr<FConfig>& config) {
    // The old config is kept for the event, whose subscribers can compare it with the new one in
    // UserProfile.
    const Ptr<FConfig> previous = std::exchange(UserProfile::config, config);
    TimeHelper::SetActiveTimeAllowedInBackground(config->activeTimeAllowedInBackgroundDuration);
    UpdateHandlers::Run(UpdateStep::Stored, config);
    EventBus::CONFIG_CHANGED.Dispatch(previous);
    Log::d(previous ? "Config was reloaded" : "Config was assigned");
    DropTilesOfOtherMapVersion(config->mapVersion);
}

void OnAvaUpdate(const Ptr<FAvaUpdate>& player) {
    // By identity, so every fresh update that has a centre counts as a change.
    const bool superVisionChanged = player->superVisionCenter != UserProfile::avaUpdate->superVisionCenter;
    // The comparison above must come before this line, or it would compare the update with itself.
    UserProfile::avaUpdate = player;
    // Buff times count from this moment (see FAvaUpdate::hasActiveBuff), so it must be renewed
    // together with the update.
    UserProfile::avaUpdateTime = engine::Time::Real();
    // While the world screen exists, its avatar, panels and menu take the state here, in the world's stored step.
    UpdateHandlers::Run(UpdateStep::Stored, player);

    EventBus::AVATAR_UPDATE.Dispatch(player);
    if (superVisionChanged) EventBus::SUPERVISION_CHANGED.Dispatch(player->superVisionCenter);
    // A reward that comes inside the player's update is wrapped as a result of its own and
    // announced last, when the new state is already in place.
    if (player->rewardedVideoUpdate) {
        EventBus::REWARD_UPDATE.Dispatch(New<FRewardedVideoResult>(player->rewardedVideoUpdate));
    }
}

void OnUserInfo(const Ptr<FUserInfo>& user) {
    // The clock is set first, so that whatever runs in the steps below already works with the new
    // server time.
    TimeHelper::OnServerTimeUpdated(user->serverTime);
    UserProfile::userInfo = user;
    UpdateHandlers::Run(UpdateStep::Stored, user);
    EventBus::USER_INFO_CHANGED.Dispatch(user);
}

void OnTutorQuests(const Ptr<FTutorQuestUpdate>& update) {
    // Worked out before the update is stored, so that handlers and subscribers find it ready. An
    // empty list gives false.
    update->HasNewQuest = std::ranges::any_of(update->tutorQuests, [](const auto& quest) { return quest->IsNew(); });
    UserProfile::tutorQuests = update;
    UpdateHandlers::Run(UpdateStep::Stored, update);
    EventBus::TUTOR_QUESTS_UPDATED.Dispatch(update);
}

// The channel is a template argument, so each use in RegisterStateUpdates is a plain function that
// needs no capture.
template <auto& Channel, class T>
void Announce(const T& payload) {
    Channel.Dispatch(payload);
}

/// For replies, which whoever made the call applies.
template <class T>
void Ignore(const Ptr<T>&) {}

} // namespace

void FAccount::Handle() const {
    // While the user is being handled, deviceUserId still has its earlier value.
    user->Handle();
    UserProfile::deviceUserId = deviceUserId;
}

void RegisterStateUpdates() {
    UpdateHandlers::Add<FConfig>(OnConfig);
    UpdateHandlers::Add<FAvaUpdate>(OnAvaUpdate);
    UpdateHandlers::Add<FUserInfo>(OnUserInfo);
    UpdateHandlers::Add<FTutorQuestUpdate>(OnTutorQuests);
    Prompts::Register();
    // Timers are cancelled after UserProfile and EventBus have been cleared, as SessionReset::Run
    // calls added actions last.
    SessionReset::Add(SessionTimers::CancelAll);

    UpdateHandlers::Add<FArenaBattleResult>(Announce<EventBus::SHOW_ARENA_BATTLE_RESULT>);
    UpdateHandlers::Add<FEncounterBattleResult>(Announce<EventBus::SHOW_ENCOUNTER_BATTLE_RESULT>);
    UpdateHandlers::Add<FWizardBattleResult>(Announce<EventBus::SHOW_WIZARD_BATTLE_RESULT>);

    UpdateHandlers::Add<FCatchCreatureResult>(Ignore);
    UpdateHandlers::Add<FEncounterUpdate>(Ignore);
    UpdateHandlers::Add<FFightUpdate>(Ignore);
    UpdateHandlers::Add<FNewsArticle>(Ignore);

    RegisterContestPrompts();
}

} // namespace KorvelithGo
