// The preparing stage of a contest: the participants and whether each has accepted, and the button that the player
// holds down to accept the start. While it is held the acceptance is repeated; its release withdraws it.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class ContestController;

/// A button that tells its press and its release apart, and tells neither while it is not interactable.
class ContestStartButton final : public Button {
public:
    Event<> onButtonPressed, onButtonReleased;
    bool IsButtonPressed() const { return IsPressed(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

class ContestPreparingItem final : public Component {
public:
    static constexpr float waitTurnDegreesPerSecond = -120;

    void SetupItem(const FContestParticipant& participant);

    Ref<Text> Nickname, OriginalLevel, Level, MaxLevelMark;
    Ref<GameObject> BlackArrowImage, WhiteArrowImage, AcceptWaitImage, AcceptedImage;
    /// The highlight, which only the player's own row keeps.
    Ref<GameObject> Background;

    void OnFrame() override;
};

class ContestPreparingController final : public Component {
public:
    void HandleContestUpdate(const Ptr<FContestUpdate>& update);
    void EnableButtons(bool) {}
    void OnStartBtnPressed() { AcceptStartContest(false); }
    /// One step: with `checkButtonPress`, a released button withdraws instead.
    void AcceptStartContest(bool checkButtonPress);
    void OnStartBtnReleased();

    Template ItemTemplate;
    Ref<GameObject> ListPanel, InvitationText, ContestInfoText;
    Ref<Text> Description;
    Ref<ContestStartButton> StartBtn;
    Ref<ContestController> contest;

    void OnStart() override;

private:
    void OnAccepted(Ptr<FUpdate> update);

    RoutineHandle _repeat;
};

} // namespace KorvelithGo
