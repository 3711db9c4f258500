/*
 * Fills the alliance panel from a request, then carries the player's click through a confirmation
 * to the server. Show binds the three buttons anew, OnSelect asks and sends, and EnableButtons
 * locks the panel while the request runs. The profile's alliance field is the shared state: it is
 * written after the server accepts, and once set it keeps Show from opening the panel again.
 */
#include "game/arena/SelectAllianceController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaRules.h"
#include "protocol/messages/FAllianceChooseRequest.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Stubs.h"
#include "shell/GameContext.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

void ShowText(Text& text, bool shown) {
    text.Object().SetActive(shown);
}

} // namespace

void SelectAllianceController::Show(Ptr<FAllianceChooseRequest> chooseRequest, Callback<void(AllianceType)> onSuccess,
                                    Action onClose, bool force) {
    // Both early returns come before the panel is touched, and neither callback is called.
    if (UserProfile::userInfo->alliance) return;
    if (!force && !GameContext::i->CanShowSuddenDialog()) return;
    SetActive(true);
    Object().MoveToFront();
    // A successful choice hides the panel with its buttons still locked, so a later opening must
    // unlock them.
    EnableButtons(true);
    RedNotAvailable->SetText(Localized("fraction.text.fractionUnavailable"));
    BlueNotAvailable->SetText(Localized("fraction.text.fractionUnavailable"));
    RedBtnText->SetText(Localized("fraction.text.redFractionName"));
    BlueBtnText->SetText(Localized("fraction.text.blueFractionName"));
    HeaderText->SetText(Localized("fraction.text.chooseYourAlliance"));

    const ArenaRules::AllianceButtons buttons = ArenaRules::AllianceButtonsFor(*chooseRequest);
    const std::string bonus =
        LocalizedCount("fraction.text.youWilLGetBonus", chooseRequest->bonus, chooseRequest->bonus);
    RedBonusText->SetText(bonus);
    BlueBonusText->SetText(bonus);
    ShowText(*RedBonusText, buttons.redBonus);
    ShowText(*BlueBonusText, buttons.blueBonus);
    ShowText(*RedNotAvailable, buttons.redUnavailable);
    ShowText(*BlueNotAvailable, buttons.blueUnavailable);
    ButtonRed->SetEnabled(buttons.redShown);
    RedParent->SetActive(buttons.redShown);
    ButtonBlue->SetEnabled(buttons.blueShown);
    BlueParent->SetActive(buttons.blueShown);

    const int offered = chooseRequest->bonus;
    // The panel is reused, so without this a second opening would leave two listeners and one
    // click would ask twice.
    ButtonRed->onClick.RemoveAllListeners();
    ButtonRed->onClick.AddListener(
        Bind(this, [this, offered, onSuccess] { OnSelect(AllianceType::RED, offered, onSuccess); }));
    ButtonBlue->onClick.RemoveAllListeners();
    ButtonBlue->onClick.AddListener(
        Bind(this, [this, offered, onSuccess] { OnSelect(AllianceType::BLUE, offered, onSuccess); }));
    ButtonClose->onClick.RemoveAllListeners();
    ButtonClose->onClick.AddListener(Bind(this, [this, onClose] {
        SetActive(false);
        if (onClose) onClose();
    }));
}

void SelectAllianceController::OnSelect(AllianceType type, int bonus, Callback<void(AllianceType)> onSuccess) {
    ModalDialog::Show(Localized("key.confirm.selectAlliance"), Bind(this, [this, type, bonus, onSuccess] {
                          // Locking starts after the confirmation, so a declined dialog leaves the
                          // buttons usable. Close is locked too, which keeps the panel up until
                          // the reply.
                          EnableButtons(false);
                          // The bonus goes with either side; the server decides whether it applies.
                          Services::player.SelectAlliance(type, bonus)
                              .OnSuccess(Bind(this,
                                              [this, type, onSuccess](Ptr<FUpdate> update) {
                                                  // The server's update is applied before the alliance
                                                  // is written, and onSuccess comes last so that it
                                                  // sees both.
                                                  SetActive(false);
                                                  update->OnServerUpdate();
                                                  UserProfile::userInfo->alliance = type;
                                                  if (onSuccess) onSuccess(type);
                                              }))
                              .OnFail(Bind(this, [this](Ptr<FServiceError> error) {
                                  // The panel stays open after a failure, so the player can try
                                  // again or close it.
                                  EnableButtons(true);
                                  FadeNotification::ShowError(error);
                              }));
                      }));
}

void SelectAllianceController::EnableButtons(bool enable) {
    ButtonRed->SetInteractable(enable);
    ButtonBlue->SetInteractable(enable);
    ButtonClose->SetInteractable(enable);
}

} // namespace KorvelithGo
