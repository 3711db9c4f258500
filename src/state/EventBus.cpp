/*
 * Gives each application event its storage and lets one call clear them all. Senders and
 * subscribers use an event by its name and payload type; the list at the end reaches the same
 * objects through their common base, whatever they carry.
 */
#include "state/EventBus.h"

namespace KorvelithGo::EventBus {

// With constinit the events are ready before any start-up code runs, so a static initializer
// elsewhere can subscribe without depending on the order of files.
constinit Observer<Ptr<FConfig>> CONFIG_CHANGED;
constinit Observer<Ptr<FUserInfo>> USER_INFO_CHANGED;
constinit Observer<HitInfo> GOTCHA_CREATURE_HIT;
constinit Observer<bool> GOTCHA_CREATURE_DRAG;
constinit Observer<bool> GOTCHA_BALL_THROW;
constinit Observer<Ptr<FArenaBattleResult>> SHOW_ARENA_BATTLE_RESULT;
constinit Observer<Ptr<FEncounterBattleResult>> SHOW_ENCOUNTER_BATTLE_RESULT;
constinit Observer<Ptr<FWizardBattleResult>> SHOW_WIZARD_BATTLE_RESULT;
constinit Observer<std::optional<bool>> ARENA_DODGE;
constinit Observer<maps::Coordinates> MAP_TAP;
constinit Observer<maps::Coordinates> MAP_LONG_TAP;
constinit Observer<engine::Ref<BuildingData>> BUILDING_DESTROY;
constinit Observer<RecipeType> ALTAR_RECIPE_SELECTED;
constinit Observer<Ptr<FAvaUpdate>> AVATAR_UPDATE;
constinit Observer<Ptr<InAppEventInfo>> IN_APP_EVENT;
constinit Observer<phone::Language> CHANGE_LANGUAGE;
constinit Observer<Ptr<FUserHatchingInfo>> ON_HATCHING_INFO_UPDATED;
constinit Observer<Ptr<GeoCoords>> SUPERVISION_CHANGED;
constinit Observer<Ptr<FTutorQuestUpdate>> TUTOR_QUESTS_UPDATED;
constinit Observer<bool> REWARDED_VIDEO_READY;
constinit Observer<Ptr<FRewardedVideoResult>> REWARD_UPDATE;
constinit Observer<bool> PRIVACY_OPTIONS_CHANGED;

namespace {

// A new event has to be added here as well as above. One left out would still work, but would keep
// its subscriptions through Clear. The order has no meaning.
constexpr AnyObserver* AllEvents[]{
    &CONFIG_CHANGED,
    &USER_INFO_CHANGED,
    &GOTCHA_CREATURE_HIT,
    &GOTCHA_CREATURE_DRAG,
    &GOTCHA_BALL_THROW,
    &SHOW_ARENA_BATTLE_RESULT,
    &SHOW_ENCOUNTER_BATTLE_RESULT,
    &SHOW_WIZARD_BATTLE_RESULT,
    &ARENA_DODGE,
    &MAP_TAP,
    &MAP_LONG_TAP,
    &BUILDING_DESTROY,
    &ALTAR_RECIPE_SELECTED,
    &AVATAR_UPDATE,
    &IN_APP_EVENT,
    &CHANGE_LANGUAGE,
    &ON_HATCHING_INFO_UPDATED,
    &SUPERVISION_CHANGED,
    &TUTOR_QUESTS_UPDATED,
    &REWARDED_VIDEO_READY,
    &REWARD_UPDATE,
    &PRIVACY_OPTIONS_CHANGED,
};

} // namespace

// Subscribers for the process, such as LocalizedText, stay on through this and have to unsubscribe
// themselves.
void Clear() {
    for (AnyObserver* event : AllEvents)
        event->Clear();
}

} // namespace KorvelithGo::EventBus
