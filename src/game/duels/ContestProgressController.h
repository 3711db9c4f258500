// The progress stage while the player has a battle to fight: the countdown for it, the player's battle list, and the
// buttons to surrender or to choose the attackers. A developer may settle a battle without fighting it.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class ContestController;
class TextTimer;

class ContestProgressItem final : public Component {
public:
    static constexpr Color WinColor = Color::Hex(0x60A437);
    static constexpr Color LostColor = Color::Hex(0xD54B4B);
    static constexpr Color PendingColor = Color::Hex(0xFFFFFF);
    static constexpr Color RemainingColor = Color::Hex(0x404040);

    void SetupFought(const FContestBattle& battle);
    void SetupPending(const std::string& myNickname, const std::string& opponent);
    void SetupRemaining(const std::string& opponent);
    /// The result column of a fought battle, in its colour.
    static std::pair<std::string, Color> ResultOf(const FContestBattle& battle);

    Ref<Text> LeftText, RightText;
    /// The pending battle's highlight; the other rows lose it.
    Ref<GameObject> Background, OpponentBg;
};

class ContestProgressController final : public Component {
public:
    void HandleContestUpdate(const Ptr<FContestUpdate>& update);
    void EnableButtons(bool enable);
    std::optional<std::string> GetOpponentNickname() const;
    void OnSurrenderClick();
    void OnStartBattleClick();
    void UpdateDebugUI(const Ptr<FUserInfo>& userInfo);
    void OnDebugStartBattleClick();
    void debugFinishContestBattle(const Ptr<FFightUpdate>& fightUpdate, bool victory);

    Ref<TextTimer> ExpirationTimer;
    Template ItemTemplate;
    Ref<GameObject> ListPanel;
    Ref<Button> SurrenderBtn, StartBattleBtn, DebugStartBattleBtn;
    Ref<ContestController> contest;

    void OnStart() override;
    void OnDestroy() override;

private:
    void PopulateBattleList(const FContestUpdate& update);
    void Failed(Ptr<FServiceError> error);
    void OnDebugAttackers(Ptr<FUserCreaturesList> list);
    void OnDebugBattle(Ptr<FFightUpdate> fight);

    Ptr<FContestUpdate> contestUpdate;
};

/// The countdown of a pending battle: when it runs out the contest's state is fetched again; without time it rests.
void InitParticipantTtlTimer(TextTimer& timer, const FContestUpdate& update, Action onExpire);
/// Asks the server for the contest's current state, for as long as `owner` lives: a state is handed to its handlers,
/// none means the player has left, and `left` runs; a failure is shown.
void RefreshContest(Component& owner, Action left);

} // namespace KorvelithGo
