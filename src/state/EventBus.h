// The application's events. They live as long as the process, on the main thread.
#pragma once

#include "engine/core/Ref.h"
#include "map/Coordinates.h"
#include "phone/Language.h"
#include "protocol/Forward.h"
#include "state/HitInfo.h"
#include "util/Observer.h"

#include <optional>

namespace KorvelithGo {

class BuildingData;

namespace EventBus {

extern Observer<Ptr<FConfig>> CONFIG_CHANGED; ///< the previous one
extern Observer<Ptr<FUserInfo>> USER_INFO_CHANGED;
extern Observer<HitInfo> GOTCHA_CREATURE_HIT; ///< at a miss too
extern Observer<bool> GOTCHA_CREATURE_DRAG;   ///< true when the ball is taken, false when let go
extern Observer<bool> GOTCHA_BALL_THROW;      ///< always true
extern Observer<Ptr<FArenaBattleResult>> SHOW_ARENA_BATTLE_RESULT;
extern Observer<Ptr<FEncounterBattleResult>> SHOW_ENCOUNTER_BATTLE_RESULT;
extern Observer<Ptr<FWizardBattleResult>> SHOW_WIZARD_BATTLE_RESULT;
extern Observer<std::optional<bool>> ARENA_DODGE; ///< true to the left; none when an attack starts
extern Observer<maps::Coordinates> MAP_TAP;
extern Observer<maps::Coordinates> MAP_LONG_TAP;
extern Observer<engine::Ref<BuildingData>> BUILDING_DESTROY; ///< just before it goes
extern Observer<RecipeType> ALTAR_RECIPE_SELECTED;
extern Observer<Ptr<FAvaUpdate>> AVATAR_UPDATE;
extern Observer<Ptr<InAppEventInfo>> IN_APP_EVENT;
extern Observer<phone::Language> CHANGE_LANGUAGE;
extern Observer<Ptr<FUserHatchingInfo>> ON_HATCHING_INFO_UPDATED;
extern Observer<Ptr<GeoCoords>> SUPERVISION_CHANGED; ///< the centre; absent once it ends
extern Observer<Ptr<FTutorQuestUpdate>> TUTOR_QUESTS_UPDATED;
extern Observer<bool> REWARDED_VIDEO_READY;
extern Observer<Ptr<FRewardedVideoResult>> REWARD_UPDATE;
extern Observer<bool> PRIVACY_OPTIONS_CHANGED; ///< always true

/// Drops every subscription but those made for the process.
void Clear();

} // namespace EventBus
} // namespace KorvelithGo
