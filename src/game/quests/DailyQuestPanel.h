// The daily quest page: the quest and its progress, and at an obelisk the buttons that take or change it. Inside the
// quest dialog it only shows the quest, fetched from the server.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/tabs/TabPanel.h"

namespace KorvelithGo {

class InteractiveButton;
class TextTimer;

class DailyQuestPanel final : public TabPanel {
public:
    /// `sinceArrival` is how many seconds ago the details came, from which their cool-down counts.
    void FillInfo(const Ptr<FObeliskDetails>& details, bool tooFar, double sinceArrival = 0);
    void FillInfo(const Ptr<FDailyQuest>& quest, bool isObelisk, bool tooFar, double sinceArrival = 0);
    static std::string GetQuestDesc(const FDailyQuest& quest);
    /// Hides the error line for none.
    void ShowError(const std::optional<std::string>& text);
    /// The press of both buttons.
    void GetDailyQuest();
    void ChangeQuest();

    Ref<GameObject> noQuest, yesQuest;
    Ref<Text> title, description, stateLabel;
    Ref<InteractiveButton> changeQuestBtn, getQuestBtn;
    Ref<TextTimer> dailyCooldown, nextDailyCooldown;
    Ref<GameObject> getQuestContainer, changeQuestContainer, errorContainer;
    Ref<Text> errorText;

    void OnEnable() override;

private:
    void FillAction(const FDailyQuest* quest, bool isObelisk, bool tooFar, double sinceArrival);
    void SetButtonsInteractable(bool interactable);
    bool InMenu() const;

    Ptr<FDailyQuest> _quest;
    Ptr<FObeliskDetails> _obelisk;
};

} // namespace KorvelithGo
