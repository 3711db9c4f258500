/*
 * Lists the participants and runs the loop behind the held button. A press sends an acceptance,
 * and each answer schedules the next one as long as the contest is still preparing and the button
 * is still down. A release stops the scheduled step and sends the withdrawal. Only OnAccepted
 * schedules a step, so a failed request also ends the loop, with the error passed to the contest
 * panel.
 */
#include "game/duels/ContestPreparingController.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/duels/ContestController.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FContestParticipant.h"
#include "protocol/messages/FContestUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "service/Services.h"
#include "shell/GameObjectEx.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedText.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

constexpr Color ownRowColor = Color::Hex(0xFFFFFF);

/// The button's label, in upper case. A label that keeps its own key is given this one, or it would put its own back.
void SetLabel(Button& button, const std::string& key) {
    Text* label = button.Object().FindInChildren<Text>();
    if (!label) return;
    if (auto* localized = label->Object().TryGet<LocalizedText>()) {
        localized->key = key;
        localized->capitel = true;
        // Must follow both assignments, since it builds the text from them.
        localized->Localize();
        return;
    }
    label->SetText(LocalizationManager::ToUpper(Localized(key)));
}

} // namespace

// The button
// -----------------------------------------------------------------------------------------------------------

void ContestStartButton::OnPointerDown(const PointerEvent& event) {
    // The base class goes first, so that its pressed state is current when the listeners ask for
    // it.
    Button::OnPointerDown(event);
    if (IsInteractable()) onButtonPressed.Invoke();
}

void ContestStartButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    // A release while the button is not interactable is not reported. A step already scheduled
    // then finds the button up and withdraws by itself.
    if (IsInteractable()) onButtonReleased.Invoke();
}

// A row
// ----------------------------------------------------------------------------------------------------------------

void ContestPreparingItem::SetupItem(const FContestParticipant& participant) {
    Nickname->SetText(participant.nickname);
    const bool buffed = participant.buffLevel.has_value();
    // A level of 20 buffed to 25 is shown as 20, an arrow and 25, with two spaces on each side of
    // the arrow. Without a buff the first text is empty and the second shows 20.
    OriginalLevel->SetText(buffed ? fmt::format("{}  ", participant.level) : std::string());
    Level->SetText(buffed ? fmt::format("  {}", *participant.buffLevel) : fmt::format("{}", participant.level));
    BlackArrowImage->SetActive(buffed);
    WhiteArrowImage->SetActive(false);
    MaxLevelMark->Object().SetActive(participant.isMaxLevel);
    if (participant.isMyself) {
        Nickname->SetColor(ownRowColor);
        Level->SetColor(ownRowColor);
        // Copies the black arrow's state before the next line hides it; the other way round the
        // white arrow would never show. The object's own flag is read, so an inactive parent does
        // not matter.
        WhiteArrowImage->SetActive(BlackArrowImage->IsActiveSelf());
        BlackArrowImage->SetActive(false);
    }
    Background->SetActive(participant.isMyself);
    AcceptWaitImage->SetActive(participant.startAccepted == false);
    AcceptedImage->SetActive(participant.startAccepted == true);
}

void ContestPreparingItem::OnFrame() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: -120 degrees a
    // second is a full turn in 3 seconds, or -2.4 degrees in a frame of 0.02 seconds.
    if (AcceptWaitImage && AcceptWaitImage->IsActive())
        AcceptWaitImage->Pose().Rotate({0, 0, float(Time::Delta()) * waitTurnDegreesPerSecond});
}

// The panel
// ------------------------------------------------------------------------------------------------------------

void ContestPreparingController::OnStart() {
    StartBtn->onButtonPressed.AddListener(Bind(this, &ContestPreparingController::OnStartBtnPressed));
    StartBtn->onButtonReleased.AddListener(Bind(this, &ContestPreparingController::OnStartBtnReleased));
}

void ContestPreparingController::HandleContestUpdate(const Ptr<FContestUpdate>& update) {
    // Only the list is rebuilt: the button beside it keeps its press.
    GameObjectEx::ClearChildren(*ListPanel);
    for (const Ptr<FContestParticipant>& participant : update->participantList) {
        GameObject& row = ItemTemplate.Instantiate(ListPanel.Get());
        row.SetActive(true);
        row.Get<ContestPreparingItem>().SetupItem(*participant);
    }
    // All three texts start hidden, so each case below only has to switch on its own.
    InvitationText->SetActive(false);
    ContestInfoText->SetActive(false);
    Description->Object().SetActive(false);
    if (update->isOwner && update->canStart) {
        Description->SetText(Localized("key.contest.startDescription"));
        Description->Object().SetActive(true);
        SetLabel(*StartBtn, "key.contest.start");
        StartBtn->Object().SetActive(true);
    } else if (update->isOwner) {
        // An owner who cannot start yet has nothing to hold down, so the invitation texts take the
        // button's place.
        InvitationText->SetActive(true);
        ContestInfoText->SetActive(true);
        StartBtn->Object().SetActive(false);
    } else {
        SetLabel(*StartBtn, "key.contest.join");
        StartBtn->Object().SetActive(true);
        Description->SetText(update->canStart ? Localized("key.contest.joinDescription")
                                              : Localized("key.contest.organizer", update->ownerNickname));
        // Other participants see the button even before the contest can start, but cannot press it
        // until then.
        StartBtn->SetInteractable(update->canStart);
        Description->Object().SetActive(true);
    }
}

void ContestPreparingController::AcceptStartContest(bool checkButtonPress) {
    // The first step comes straight from the press and skips this test. Repeated steps run after a
    // delay, in which the button may have come up.
    if (checkButtonPress && !StartBtn->IsButtonPressed()) {
        Log::d("StartBtn is not pressed");
        return OnStartBtnReleased();
    }
    Log::d("Executing AcceptStartContest(true) ...");
    Services::contest.AcceptStartContest(true)
        .OnSuccess(Bind(this, &ContestPreparingController::OnAccepted))
        .OnFail(Bind(this, [this](Ptr<FServiceError> error) {
            if (contest) contest->HandleError(error);
        }));
}

void ContestPreparingController::OnAccepted(Ptr<FUpdate> update) {
    if (!update) return;
    // Applied before the tests below, so the answer takes effect even when the loop ends here.
    update->OnServerUpdate();
    const Ptr<FContestUpdate> contestUpdate = update->FindFirst<FContestUpdate>();
    // An answer without a contest update ends the loop too, as does one that has moved on to
    // another stage.
    if (!contestUpdate || contestUpdate->stage != ContestStage::PREPARING || !StartBtn->IsButtonPressed()) return;
    // The wait starts at the answer, not at the request, so two acceptances of one loop never
    // overlap: if an answer takes 1 second and the period is 2, they go out 3 seconds apart. The
    // handle is kept for the release to stop.
    _repeat = SmartCoroutine::DelayedExecute(this, Bind(this, [this] { AcceptStartContest(true); }),
                                             UserProfile::config->contestAcceptStartPeriod);
}

void ContestPreparingController::OnStartBtnReleased() {
    // Without this, the scheduled step would still run after the release and, finding the button
    // up, send a second withdrawal.
    std::exchange(_repeat, {}).Stop();
    Log::d("Executing AcceptStartContest(false) ...");
    // The success handler uses no member and so is not bound to the panel; the failure handler
    // needs `contest` and is.
    Services::contest.AcceptStartContest(false)
        .OnSuccess([](Ptr<FUpdate> update) {
            if (update) update->OnServerUpdate();
        })
        .OnFail(Bind(this, [this](Ptr<FServiceError> error) {
            if (contest) contest->HandleError(error);
        }));
}

} // namespace KorvelithGo
