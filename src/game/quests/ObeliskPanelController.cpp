/*
 * Keeps both quest pages in step with the latest details and with the player's distance from the
 * obelisk. Show stores the details and fills the pages. After that, UpdateLabels compares the
 * distance with prevIsTooFar and refills them only when the answer flips.
 */
#include "game/quests/ObeliskPanelController.h"

#include "engine/core/Time.h"
#include "game/quests/DailyQuestPanel.h"
#include "game/quests/WeeklyQuestPanel.h"
#include "game/world/LocationManager.h"
#include "protocol/messages/FObeliskDetails.h"
#include "protocol/messages/GeoCoords.h"
#include "shell/GameContext.h"

namespace KorvelithGo {

void ObeliskPanelController::OnStart() {
    Every(1, [this] { UpdateLabels(); }, 1);
}

bool ObeliskPanelController::Shows(const std::string& obeliskId) const {
    return IsActive() && _details && _details->id == obeliskId;
}

void ObeliskPanelController::Show(Ptr<FObeliskDetails> details) {
    _details = std::move(details);
    // Set before UpdateForm, which subtracts it from the present time; with the old arrival, fresh
    // details would seem to have been waiting already.
    _detailsArrival = engine::Time::Real();
    Show();
    UpdateForm(_details, isTooFar());
}

bool ObeliskPanelController::isTooFar() const {
    const LocationManager* locations = GameContext::i ? GameContext::i->locationManager.Get() : nullptr;
    if (!locations || !_details || !_details->coords) return false;
    return locations->isFartherThanActivationRadius(_details->coords->toGroundLevel());
}

void ObeliskPanelController::UpdateForm(const Ptr<FObeliskDetails>& details, bool tooFar) {
    if (!details) return;
    const double elapsed = engine::Time::Real() - _detailsArrival;
    // Inactive objects are searched too, so that the page behind the unselected tab is filled as
    // well.
    if (auto* daily = Object().FindInChildren<DailyQuestPanel>(Search::IncludeInactive))
        daily->FillInfo(details, tooFar, elapsed);
    if (auto* weekly = Object().FindInChildren<WeeklyQuestPanel>(Search::IncludeInactive))
        weekly->FillInfo(details, tooFar, elapsed);
}

void ObeliskPanelController::UpdateLabels() {
    if (!Object().IsActiveSelf() || !_details) return;
    if (isTooFar() == prevIsTooFar) return;
    prevIsTooFar = !prevIsTooFar;
    onTooFarChanged(prevIsTooFar);
}

} // namespace KorvelithGo
