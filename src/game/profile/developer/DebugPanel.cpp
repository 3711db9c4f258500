/*
 * Holds the table of developer commands, each a name and a function that calls Services::devMode.
 * Two helpers deal with the common replies: ApplyUpdate applies an FUpdate, and Done applies an
 * FAvaUpdate and then shows a short notice. Commands whose reply has another form handle it in
 * place, and the referral dragon also leads through screens. DebugViews.cpp reads the table
 * through Commands() and makes one button from each entry.
 */
#include "game/profile/developer/DebugPanel.h"

#include "engine/math/Random.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/register/RegisterCreatureScreen.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FHatchingResult.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FQuestUpdate.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FWeeklyQuestFragment.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

// At namespace scope, so the lambdas in the table can use it without a capture; with a capture
// they would not convert to the plain function pointer in Command.
const auto& dev = Services::devMode;

void ShowError(Ptr<FServiceError> error) {
    FadeNotification::ShowError(error);
}

// Each reply is the player's state and must be applied even when the panel has closed, so none is bound to it.
void ApplyUpdate(Async<Ptr<FUpdate>> call) {
    // Shows no notice of its own on success, unlike Done.
    call.OnSuccess([](Ptr<FUpdate> update) { update->OnServerUpdate(); }).OnFail(ShowError);
}

// The notice comes after the update has been handled, so it is not shown for a failed call, which
// goes to ShowError instead.
void Done(Async<Ptr<FAvaUpdate>> call) {
    call.OnSuccess([](Ptr<FAvaUpdate> update) {
            update->Handle();
            FadeNotification::ShowQuick("Done");
        })
        .OnFail(ShowError);
}

// Last step of the referral dragon, reached directly or from the registration screen. The callback
// switches the panel's object off directly and looks the panel up when it runs, so no reference to
// it is kept in between.
void ShowReferralDetails(const Ptr<FHatchingResult>& result) {
    CreatureDetailsScreen::ShowGained(result->creature, result->loot, result->levelUpLoot,
                                      [] { GameContext::i->DebugPanel().Object().SetActive(false); });
}

/// A dragon as a mentor's reward would bring it: its registration when the book gains an entry, then its details.
void AddReferralDragon() {
    // Hidden before the request is sent, so the panel is out of the way when the reply opens a
    // screen.
    GameContext::i->DebugPanel().HideSilent();
    dev.AddReferralDragon()
        .OnSuccess([](Ptr<FHatchingResult> result) {
            // A book entry in the reply means that the registration is shown first, and its
            // callback then opens the details; without one the details open at once.
            if (result->creadex)
                GameContext::i->ShowScreen(
                    Prefabs::screens[ClientScreen::REGISTER_CREATURE],
                    [result](GameObject& screen) {
                        // The result is captured by value at each step, so the reply stays alive
                        // until the player has come through the registration to the details.
                        screen.Get<RegisterCreatureScreen>().Prepare(result->creature->name, result->creature->ancient,
                                                                     result->creadex,
                                                                     [result] { ShowReferralDetails(result); });
                    },
                    nullptr);
            else
                ShowReferralDetails(result);
            // The caches are updated as soon as the screens have been asked for, without waiting
            // for the player to close them.
            Cache::UserCreatures().AddNewCreature(result->creature);
            // The book changes in one of two ways: an entry from the server is applied as it is,
            // or else the local count of caught creatures of this kind is raised. Doing both could
            // count the dragon twice.
            if (result->creadex)
                Cache::Creadex().ApplyCreadexUpdate(result->creadex);
            else
                Cache::Creadex().IncrementCaughtCount(result->creature);
            // The avatar update is optional in this reply.
            if (result->avaUpdate) result->avaUpdate->Handle();
        })
        .OnFail(ShowError);
}

// The order here is the order of the buttons, and each name serves as both the button's text and
// its object name. The table is constexpr, so an entry must be a function or a lambda without
// captures. DebugAddExp adds points, while DebugAddExp2 calls LevelUp instead. DebugAddEgg draws
// one kind from DebugPanel::Eggs anew at each press.
constexpr DebugPanel::Command commands[] = {
    {"CastSpellIncreaseRadius", [] { ApplyUpdate(dev.CastSpell(SpellType::ACTIVATION_RADIUS)); }},
    {"CastSpellPauseStadium", [] { ApplyUpdate(dev.CastSpell(SpellType::PROTECT_ARENA)); }},
    {"CastSpellCreatePortal", [] { ApplyUpdate(dev.CastSpell(SpellType::CREATE_PORTAL)); }},
    {"CastSpellArmageddon", [] { ApplyUpdate(dev.CastSpell(SpellType::ARMAGEDDON)); }},
    {"CastDoubleDrop", [] { ApplyUpdate(dev.CastSpell(SpellType::DOUBLE_DROP)); }},
    {"AddBuff", [] { Done(dev.AddBuffWithDuration("CRIMSON_VISION", 0, 600'000)); }},
    {"DebugAddDust", [] { Done(dev.AddDust(30'000)); }},
    {"DebugAddExp", [] { ApplyUpdate(dev.AddExp(1000)); }},
    {"DebugAddExp2", [] { ApplyUpdate(dev.LevelUp(1)); }},
    {"DebugAddCoins", [] { Done(dev.AddCoins(1000)); }},
    {"DebugAddCandies", [] { Done(dev.AddCandies(1000)); }},
    {"DebugAddCreature",
     [] {
         dev.AddRandomCreature().OnSuccess(
             [](Ptr<FUserCreature> creature) { FadeNotification::ShowQuick("Done: " + creature->GetDisplayName()); });
     }},
    {"DebugAddShovels", [] { Done(dev.AddItems(ItemType::SHOVEL, 100)); }},
    {"DebugAddInsenceItems", [] { Done(dev.AddItems(ItemType::INCENSE, 100)); }},
    {"DebugAddExistingCreatures", [] { dev.AddExistingCreatures(); }},
    {"DebugAddReferralDragon", AddReferralDragon},
    {"DebugAddEgg", [] { Done(dev.AddRandomEgg(Random::Shared().Pick(DebugPanel::Eggs))); }},
    {"DebugAddLure", [] { Done(dev.AddLure()); }},
    {"DebugAddRecipe", [] { Done(dev.AddRecipes()); }},
    {"DebugAddRune", [] { Done(dev.AddRunes()); }},
    {"DebugAddFood", [] { Done(dev.AddFood()); }},
    {"DebugChangeDailyQuest",
     [] {
         dev.ChangeDailyQuest()
             .OnSuccess([](Ptr<FQuestUpdate> update) {
                 // A successful reply may carry no quest update, and then there is nothing to
                 // apply.
                 if (update) update->Handle();
             })
             .OnFail(ShowError);
     }},
    {"DebugOpenWeeklyQuestFragment",
     [] {
         dev.OpenMapFragment()
             .OnSuccess([](Ptr<FWeeklyQuestFragment> fragment) {
                 // Only the fragment's number is shown; nothing else from this reply is used.
                 FadeNotification::Show(fmt::format("Open map fragment: {}", fragment->fragmentNumber));
             })
             .OnFail(ShowError);
     }},
    {"DebugWeeklyQuestDig",
     [] { dev.WeeklyQuestDig().OnSuccess([](Ptr<FUpdate> update) { update->OnServerUpdate(); }).OnFail(ShowError); }},
    {"DebugAddEvents", [] { dev.AddAllLogEvents(); }},
    {"SendPushNotification", [] { dev.SendPushNotification(1000); }},
    {"KillCreature", [] { dev.DamageCreature("", 100'000); }},
    {"DamageCreature", [] { dev.DamageCreature("", 10); }},
    {"ContestCompletedEvent", [] { dev.AddContestCompletedEvent(3, 27.5f); }},
    {"ContestRatingAward", [] { dev.AddContestRatingAward(5, 6, 7, 8); }},
};

} // namespace

std::span<const DebugPanel::Command> DebugPanel::Commands() {
    // The span points into a constant with static lifetime, so callers may keep it.
    return commands;
}

} // namespace KorvelithGo
