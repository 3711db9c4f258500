/*
 * Shows what sits in the nests of one roost and lets the player put an egg into a free one. Show
 * stores the building and calls RefreshData, which makes empty nest tiles and requests the
 * hatching info; UpdateHatchingInfo then paints eggs and broken nests over them. A tap on a nest
 * still empty goes through slotClick to Place, whose success rebuilds the tiles. Two timers repeat
 * the distance check and the request, and do nothing while the panel is inactive or has no
 * building.
 */
#include "game/collection/roost/RoostPanelController.h"

#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/collection/eggs/EggItemController.h"
#include "game/world/LocationManager.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FIncubator.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserHatchingInfo.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "util/Log.h"

#include <fmt/format.h>

namespace KorvelithGo {

namespace {

constexpr int slotCount = 3;

bool InThisRoost(const FIncubator& incubator, const std::string& roost) {
    return incubator.roostBuildingId && *incubator.roostBuildingId == roost;
}

} // namespace

// The flag keeps a second call from adding a second pair of timers.
void RoostPanelController::OnStart() {
    if (_started) return;
    _started = true;
    Every(1, Bind(this, &RoostPanelController::UpdateLabels), 1);
    Every(10, Bind(this, &RoostPanelController::UpdateEggs), 10);
}

// With no location manager the roost counts as too far. Otherwise _thisBuilding is dereferenced
// and must be set.
bool RoostPanelController::isTooFar() const {
    const LocationManager* location = GameContext::i->locationManager.Get();
    return !location || location->isFartherThanActivationRadius(_thisBuilding->coords->toGroundLevel());
}

void RoostPanelController::Show(Ptr<FBuildingRequest> building, RoostData*) {
    _thisBuilding = std::move(building);
    Object().SetActive(true);
    Object().MoveToFront();
    // Stored before drawing because UpdateLabels compares against it and Place redraws with it.
    // The error sound belongs to the opening; crossing the radius later changes the panel
    // silently.
    prevIsTooFar = isTooFar();
    RefreshData(prevIsTooFar);
    if (prevIsTooFar) SoundManager::PlaySound(SoundResources::error);
}

void RoostPanelController::Hide() {
    Object().SetActive(false);
}

void RoostPanelController::HideEggsSelectionPanel() {
    eggsSelectionPanel->SetActive(false);
}

void RoostPanelController::UpdateLabels() {
    if (!Object().IsActive() || !_thisBuilding) return;
    // Redraws when the radius is crossed. RefreshData closes the egg choice and empties the nests,
    // so calling it on each tick would shut the choice while the player is using it.
    if (isTooFar() == prevIsTooFar) return;
    prevIsTooFar = !prevIsTooFar;
    RefreshData(prevIsTooFar);
}

void RoostPanelController::UpdateEggs() {
    if (Object().IsActive() && _thisBuilding) LoadHatchingInfo();
}

void RoostPanelController::LoadHatchingInfo() {
    Services::userCreature.GetHatchingInfo()
        .OnSuccess(Bind(this, &RoostPanelController::UpdateHatchingInfo))
        .OnFail(FadeNotification::ShowError);
}

void RoostPanelController::ShowError(const std::optional<std::string>& text) {
    errorBg->SetActive(text.has_value());
    errorText->SetText(text.value_or(""));
}

EggItemController& RoostPanelController::SlotAt(int index) {
    return _slots.at(size_t(index))->Get<EggItemController>();
}

void RoostPanelController::RefreshData(bool tooFar) {
    eggsSelectionPanel->SetActive(false);
    myEggsPanel->SetActive(false);
    if (tooFar) {
        // Metres become kilometres with a floor of 0.1: 1234 m gives 1.234, then round(12.34) / 10
        // = 1.2, while 40 m gives 0.04 and shows as 0.1.
        const double km = std::max(0.1, _thisBuilding->coords->DistanceToCurrentLocation() / 1000);
        // "0.#": one decimal at most.
        ShowError(Localized("key.error.buildingTooFar", engine::ToText(std::round(km * 10) / 10)));
    } else {
        ShowError(std::nullopt);
    }
    GameObjectEx::ClearChildren(*eggsInRoostList);
    _slots.clear();
    for (int index = 0; index < slotCount; ++index) {
        GameObject& slot = Prefabs::ui.items.egg.Instantiate(eggsInRoostList.Get());
        slot.SetName(fmt::format("Nest{}", index));
        auto& tile = slot.Get<EggItemController>();
        tile.makeEmptyRoostIncubator();
        _slots.emplace_back(slot);
        slot.SetActive(!tooFar);
        tile.button->onClick.AddListener(Bind(this, [this, index] { slotClick(index); }));
    }
    // Hidden until UpdateHatchingInfo shows it, so that occupied nests don't first appear free and
    // open to taps. If the request fails, the list stays hidden until a later one succeeds.
    eggsInRoostList->SetActive(false);
    LoadHatchingInfo();
}

// The roost is read when the answer arrives, so a late answer is matched against the building
// shown now. Tiles that no incubator matches are left as they were.
void RoostPanelController::UpdateHatchingInfo(Ptr<FUserHatchingInfo> info) {
    _hatchingInfo = info;
    eggsInRoostList->SetActive(true);
    const std::string& roost = _thisBuilding->id;
    for (const Ptr<FEgg>& egg : info->eggs) {
        if (!egg->isEggForRoost || !egg->isHatching) continue;
        for (const Ptr<FIncubator>& incubator : info->incubators) {
            if (!incubator->eggId || *incubator->eggId != egg->id || !InThisRoost(*incubator, roost)) continue;
            // With three nests, slots 0 to 2 pass; -1 or 3 is skipped, since SlotAt would throw.
            if (incubator->slotIndex < 0 || incubator->slotIndex >= int(_slots.size())) continue;
            EggItemController& slot = SlotAt(incubator->slotIndex);
            slot.FillItem(*egg, true);
            // The slotClick listener from RefreshData has to go, or a tap on an occupied nest
            // would still offer eggs. Removing also keeps the repeated loads from piling up
            // listeners.
            slot.button->onClick.RemoveAllListeners();
            slot.button->onClick.AddListener([] { Log::d("Clicked to egg in roost! Ignore"); });
        }
    }
    // Runs after the eggs, so a nest that matches both passes ends up broken.
    for (const Ptr<FIncubator>& incubator : info->incubators) {
        if (!InThisRoost(*incubator, roost) || incubator->usagesLeft > 0) continue;
        if (incubator->slotIndex < 0 || incubator->slotIndex >= int(_slots.size())) continue;
        EggItemController& slot = SlotAt(incubator->slotIndex);
        slot.MakeBroken();
        slot.button->onClick.RemoveAllListeners();
        slot.button->onClick.AddListener(
            [] { FadeNotification::ShowError(Localized("key.error.roostIncubatorBroken")); });
    }
}

// Offers roost eggs that are not hatching or have no incubator. Before any hatching info has
// arrived, the tap ends in the same error as having no eggs.
void RoostPanelController::slotClick(int slotIndex) {
    std::vector<Ptr<FEgg>> eligible;
    if (_hatchingInfo)
        for (const Ptr<FEgg>& egg : _hatchingInfo->eggs)
            if (egg->isEggForRoost && (!egg->isHatching || !egg->incubatorId)) eligible.push_back(egg);
    if (eligible.empty()) {
        FadeNotification::ShowError(Localized("key.text.noHutEggs"));
        return;
    }
    eggsSelectionPanel->SetActive(true);
    myEggsPanel->SetActive(true);
    GameObjectEx::ClearChildren(*myEggsList);
    for (const Ptr<FEgg>& egg : eligible) {
        GameObject& made = Prefabs::ui.items.egg.Instantiate(myEggsList.Get());
        made.SetActive(true);
        auto& tile = made.Get<EggItemController>();
        tile.FillItem(*egg, true);
        // The id is copied into the listener, because eligible is gone by the time of the tap.
        tile.button->onClick.AddListener(Bind(this, [this, id = egg->id, slotIndex] { Place(id, slotIndex); }));
    }
}

void RoostPanelController::Place(std::string eggId, int slotIndex) {
    const InFlight::Token placing = _placing.Begin();
    if (!placing) return;
    const Ref<RoostPanelController> panel = this;
    Services::userCreature.StartHatchingEggInRoost(std::move(eggId), _thisBuilding, slotIndex)
        .Keeping(placing)
        .OnSuccess([panel](const Ptr<FUpdate>& update) {
            // The update is applied even if the panel is gone by then; the Ref is tested so that
            // just the redraw is skipped.
            update->OnServerUpdate();
            if (panel) panel->RefreshData(panel->prevIsTooFar);
        })
        .OnFail(FadeNotification::ShowError);
}

} // namespace KorvelithGo
