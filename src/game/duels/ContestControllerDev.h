// A plain-text contest panel for developers: one text describes the contest, and five buttons start, leave,
// surrender and fight. No screen carries it; whoever builds it hands it the updates.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class TextTimer;
class WizardBattleScreen;

class ContestControllerDev final : public Component {
public:
    void HandleContestUpdate(const Ptr<FContestUpdate>& update);
    void EnableButtons(bool enable);
    void HandleError(Ptr<FServiceError> error);
    void CloseScreen();
    std::optional<std::string> GetOpponentNickname() const;
    void GetContestUpdate();

    void OnStartClick();
    void OnCloseClick();
    void OnSurrenderClick();
    void OnStartBattleClick();
    void OnDebugStartBattleClick();

    Ref<Text> OwnerInfo, ContestInfo;
    Ref<TextTimer> ExpirationTimer;
    Ref<Button> StartBtn, SurrenderBtn, CloseBtn, StartBattleBtn, DebugStartBattleBtn;
    Ref<WizardBattleScreen> screen;

    void OnStart() override;

private:
    void Apply(Ptr<FUpdate> update);
    void OnDebugAttackers(Ptr<FUserCreaturesList> list);
    void OnDebugBattle(Ptr<FFightUpdate> fight);
    void FinishDebugBattle(const Ptr<FFightUpdate>& fight, bool victory);

    Ptr<FContestUpdate> contestUpdate;
};

} // namespace KorvelithGo
