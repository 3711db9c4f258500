/*
 * Shows the rating prompt when an update arrives and sends back the player's answer. Show hides
 * the world's widget and Answer brings it back, so every way out of the dialog has to pass through
 * Answer. Liking also opens the store page, after the answer has been sent.
 */
#include "game/profile/rateus/RateUsController.h"

#include "game/world/WorldContext.h"
#include "phone/Links.h"
#include "protocol/EnumTraits.h"
#include "protocol/messages/FRateUsUpdate.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "util/BuildSettings.h"
#include "util/Log.h"

#include <fmt/ranges.h>

namespace KorvelithGo {
namespace {

std::string Reasons(const FRateUsUpdate& update) {
    std::vector<std::string_view> names;
    for (const RateUsShowReason reason : update.reasons)
        names.push_back(EnumName(reason));
    return fmt::format("{}", fmt::join(names, ", "));
}

} // namespace

void RateUsController::Show(const Ptr<FRateUsUpdate>& update) {
    Log::d("Received FRateUsUpdate " + Reasons(*update));
    if (!GameContext::i->CanShowSuddenDialog()) {
        Log::d("Skip show dialog");
        return;
    }
    // A prompt shown at second 100 holds back one at 119 but not one at 120. The time is stored
    // only past both checks, so a skipped update does not lengthen the wait.
    if (Time::Real() - _lastShowTime < DelaySeconds) return;
    _lastShowTime = Time::Real();
    Log::d("Showing rate us window with reasons: " + Reasons(*update));
    DialogBehaviour::Show();
    if (WorldContext::i) WorldContext::i->SetWidgetActive(false);
}

void RateUsController::Answer(RateUsResult result) {
    Services::player.RateUsShown(result).Silent();
    Hide();
    if (WorldContext::i) WorldContext::i->SetWidgetActive(true);
}

void RateUsController::Like() {
    Answer(RateUsResult::LIKE);
    phone::Get<phone::Links>().Open(std::string(BuildSettings::storePage));
}

void RateUsController::Dislike() {
    Answer(RateUsResult::DISLIKE);
}

void RateUsController::Close() {
    Answer(RateUsResult::CLOSE);
}

} // namespace KorvelithGo
