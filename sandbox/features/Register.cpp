// The list of the features. Each is one file of this folder, or a folder in it.

#include "sandbox/Features.h"

namespace sandbox {

// Gathers the registration functions of the features and runs them one after another on the same
// Features object, which collects their request handlers, hooks and control commands. The
// functions are declared here by hand, so a new feature needs both a declaration and a call below:
// with the declaration alone everything still builds, but its handlers are never registered.
void RegisterAccounts(Features& features);
void RegisterAltars(Features& features);
void RegisterDungeons(Features& features);
void RegisterSpells(Features& features);
void RegisterPersonalization(Features& features);
void RegisterArenas(Features& features);
void RegisterBelongings(Features& features);
void RegisterBuddy(Features& features);
void RegisterCollection(Features& features);
void RegisterCare(Features& features);
void RegisterEggs(Features& features);
void RegisterItems(Features& features);
void RegisterCatching(Features& features);
void RegisterConfig(Features& features);
void RegisterContests(Features& features);
void RegisterDuels(Features& features);
void RegisterFights(Features& features);
void RegisterFinds(Features& features);
void RegisterNews(Features& features);
void RegisterProfile(Features& features);
void RegisterPrompts(Features& features);
void RegisterDeveloper(Features& features);
void RegisterQuests(Features& features);
void RegisterMentorship(Features& features);
void RegisterShop(Features& features);
void RegisterTelemetry(Features& features);
void RegisterVideos(Features& features);
void RegisterWorld(Features& features);

// The order of calls is the order in which hooks join the shared lists. RegisterNews runs before
// RegisterVideos, for example, so the news hook stands ahead of the video hook in onAvatarUpdate.
// Keep this in mind when moving a line whose feature adds hooks.
void RegisterFeatures(Features& features) {
    RegisterAccounts(features);
    RegisterArenas(features);
    RegisterBelongings(features);
    RegisterBuddy(features);
    RegisterCollection(features);
    RegisterCare(features);
    RegisterEggs(features);
    RegisterItems(features);
    RegisterCatching(features);
    RegisterConfig(features);
    RegisterContests(features);
    RegisterDuels(features);
    RegisterFights(features);
    RegisterFinds(features);
    RegisterNews(features);
    RegisterProfile(features);
    RegisterPrompts(features);
    RegisterDeveloper(features);
    RegisterQuests(features);
    RegisterMentorship(features);
    RegisterShop(features);
    RegisterTelemetry(features);
    RegisterVideos(features);
    RegisterWorld(features);
    RegisterAltars(features);
    RegisterSpells(features);
    RegisterDungeons(features);
    RegisterPersonalization(features);
}

} // namespace sandbox
