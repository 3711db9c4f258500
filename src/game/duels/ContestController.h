// The contest panel of the duel lobby: it receives every contest update, shows the stage panel that the update calls
// for, and owns the close button. Beside it are the results popup, shown once a contest, and the rules dialog.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

#include <optional>

namespace KorvelithGo {

class ContestCompletedController;
class ContestPreparingController;
class ContestProgressController;

class ContestResultsController final : public Component {
public:
    void HandleContestUpdate(const Ptr<FContestUpdate>& update);
    void OnCloseClick() { Object().SetActive(false); }

    Ref<Text> PlaceMessage, RatingMessage;

private:
    std::optional<std::string> _shownContestId;
};

class ContestController final : public Component {
public:
    static constexpr float retrySeconds = 0.5f;

    void HandleContestUpdate(Ptr<FContestUpdate> update);
    /// Asks the server for the current state; none means the player has left, and the screen closes.
    void GetContestUpdate();
    void EnableButtons(bool enable);
    void HandleError(Ptr<FServiceError> error);
    void OnCloseClick();
    void CloseScreen();
    /// The opponent of the player's next battle, while the progress panel shows it.
    std::optional<std::string> PendingOpponent() const;
    /// The lobby's attackers, for the progress panel's start button.
    void OpenAttackersPanel();
    const Ptr<FContestUpdate>& LastUpdate() const { return contestUpdate; }

    Ref<ContestPreparingController> PreparingPanel;
    Ref<ContestProgressController> ProgressPanel;
    Ref<ContestCompletedController> CompletedPanel;
    Ref<ContestResultsController> ResultsPanel;
    Ref<Button> CloseBtn;
    Ref<class WizardBattleScreen> screen;

private:
    Ptr<FContestUpdate> contestUpdate;
};

/// The rules, in up to five sections of a header and a paragraph; a language may define fewer.
class ContestInfoController final : public DialogBehaviour {
public:
    static constexpr int maxSections = 5;

    Template HeaderTemplate, ParagraphTemplate, SpaceTemplate;
    Ref<GameObject> Content;

    void OnCloseClick();

protected:
    void OnShow() override;
};

} // namespace KorvelithGo
