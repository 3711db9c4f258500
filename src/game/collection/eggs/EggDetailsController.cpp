/*
 * Draws one egg from a supplier callback rather than from a stored egg, so each redraw shows what
 * the panel behind the dialog holds at that moment. ShowEggDetails stores the supplier, the
 * incubator list and the refresh action, and the timer from OnStart and the incubation steps then
 * work from these. OnStartIncubation hands the list to the chooser, whose pick comes back to
 * Start. Start sends the request and, on success, applies the update, hides the dialog and runs
 * the refresh action.
 */
#include "game/collection/eggs/EggDetailsController.h"

#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/eggs/EggItemController.h"
#include "game/collection/eggs/IncubatorsSelection.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FUpdate.h"
#include "service/Services.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Sprites.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {

void EggDetailsController::OnStart() {
    // Without this guard a second OnStart would register a second redraw timer.
    if (_started) return;
    _started = true;
    Every(1,
          Bind(this,
               [this] {
                   if (Object().IsActive()) UpdateEgg();
               }),
          1);
}

void EggDetailsController::ShowEggDetails(EggSupplier eggSupplier, std::vector<Ptr<FIncubator>> incubators,
                                          Action refreshHatchingData) {
    _eggSupplier = std::move(eggSupplier);
    _refreshHatchingData = std::move(refreshHatchingData);
    _incubators = std::move(incubators);
    ShowWithFadeEffect();
    incubatorSelection->Hide();
    UpdateEgg();
}

void EggDetailsController::UpdateEgg() {
    if (_eggSupplier) UpdateEgg(_eggSupplier());
}

void EggDetailsController::UpdateEgg(const Ptr<FEgg>& egg) {
    // The supplier may return null, for instance once the egg has left the list; the dialog then
    // keeps what it last drew.
    if (!egg) return;
    progressFiller->SetFillAmount(EggFill(*egg));
    progressValue->SetText(egg->totalDistance > 0 ? egg->GetProgressTxt() : "");
    const char* state = egg->isEggForRoost ? (egg->isHatching ? "key.startEgg.description.roost.hatching"
                                                              : "key.startEgg.description.roost.notHatching")
                                           : (egg->isHatching ? "key.startEgg.description.simple.hatching"
                                                              : "key.startEgg.description.simple.notHatching");
    description->SetText(Localized(state));
    startButton->SetActive(!egg->isHatching && !egg->isEggForRoost);
    const int picture = EggPicture(egg->eggType);
    // Pictures count from 1 and the array from 0: picture 3 lights index 2, while 0 matches no
    // index and leaves the egg to otherEggModel.
    for (int index = 0; index < int(eggModels.size()); ++index)
        eggModels[size_t(index)]->SetActive(index + 1 == picture);
    otherEggModel->Object().SetActive(picture == 0);
    if (picture == 0) otherEggModel->SetTexture(Sprites::GetItemByName(egg->eggType));
    const bool inIncubator = egg->isHatching && egg->incubatorId.has_value();
    eggImage->SetActive(!inIncubator);
    hatchingImage->SetActive(inIncubator);
    EggItemController::setIncubatorVisibility(*overlayDragon, *overlaySimple, *overlay10, *overlay20, *overlay50,
                                              egg->isHatching, egg->incubatorId.has_value(), egg->isEggForRoost,
                                              egg->incubatorType);
}

void EggDetailsController::OnStartIncubation() {
    incubatorSelection->Show(_incubators, _refreshHatchingData, Bind(this, &EggDetailsController::Start));
}

void EggDetailsController::Start(std::string incubatorId) {
    const Ptr<FEgg> egg = _eggSupplier ? _eggSupplier() : nullptr;
    // The egg is fetched afresh because it may have gone or begun hatching while the chooser was
    // open.
    if (!egg || egg->isHatching) return;
    const InFlight::Token incubating = _incubating.Begin();
    if (!incubating) return;
    const Ref<EggDetailsController> dialog = this;
    // Copied, since another ShowEggDetails may replace the member before the reply. The update
    // itself is applied even if the dialog has gone by then.
    const Action refresh = _refreshHatchingData;
    Services::userCreature.StartHatchingEgg(egg->id, incubatorId)
        .Keeping(incubating)
        .OnSuccess([dialog, refresh](const Ptr<FUpdate>& update) {
            update->OnServerUpdate();
            if (dialog) dialog->Hide();
            if (refresh) refresh();
        })
        .OnFail(FadeNotification::ShowError);
}

void EggDetailsController::OnHide() {
    incubatorSelection->Hide();
}

} // namespace KorvelithGo
