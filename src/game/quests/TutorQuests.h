// The tutorial's tasks: the list page of the quest dialog, its rows, a task's details, the badge of new tasks, and the
// dialog that hands out a finished task's reward and acknowledges it.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/tabs/TabPanel.h"

#include <vector>

namespace KorvelithGo {

class ScrollRectClosingIndicator;

/// One picture of a task's reward, with its count.
class TutorQuestRewardItem final : public Component {
public:
    void UpdateData(const Ptr<FBaseLootItem>& item, Color itemColor, bool showCount, int itemSize);

    Ref<Image> Icon;
    Ref<GameObject> Counter;
    Ref<Text> CounterText, RewardName;
};

class TutorQuestRewardBox final : public Component {
public:
    /// One child for each item.
    void UpdateItems(const std::vector<Ptr<FBaseLootItem>>& items);

    Template RewardItemPrefab;
    int RewardItemSize = 90;
    bool ShowCount = true;
    Color ItemColor = colors::white;
};

class TutorQuestItem final : public Component {
public:
    static constexpr std::string_view PADDING_FOR_NEW = "          ";
    static constexpr uint32_t COLOR_FINISHED = 7368816, COLOR_ACTIVE = 4210752;

    void SetData(const Ptr<FTutorQuest>& item);
    void UpdateUI(bool reloadIcon);
    void ShowTutorQuestDetails();
    /// Through the icon resolver: a catalogue picture at once, a web address when it arrives.
    static void LoadIcon(const std::string& icon, Callback<void(TexturePtr)> onComplete);

    const Ptr<FTutorQuest>& Quest() const { return _quest; }

    Ref<Image> Icon;
    Ref<Text> NameText, CounterText;
    Ref<GameObject> Counter, NewLabel, FinishedLabel, Check;
    Ref<TutorQuestRewardBox> RewardBox;

private:
    void OnIcon(std::string icon, TexturePtr texture);

    Ptr<FTutorQuest> _quest;
};

class TutorQuestListController final : public TabPanel {
public:
    void SetTabNavigator(TabNavigator& navigator, TabTitle& title, Button& closeButton) override;
    void UpdateItems(const Ptr<FTutorQuestUpdate>& update);

    Template ItemPrefab;
    Ref<GameObject> ItemsList;
    Ref<ScrollRectClosingIndicator> ClosingIndicator;

    void OnEnable() override;
    void OnDisable() override;
};

class TutorQuestDetailsController final : public DialogBehaviour {
public:
    using DialogBehaviour::Show;
    void Show(const Ptr<FTutorQuest>& quest, TexturePtr iconTexture);
    void UpdateUI(TexturePtr iconTexture);
    void UpdateIcon(TexturePtr texture);
    const Ptr<FTutorQuest>& Quest() const { return _quest; }

    Ref<TutorQuestRewardBox> RewardBox;
    Ref<Image> Icon;
    Ref<Text> NameText, DescText, CounterText;
    Ref<GameObject> CounterContainer;
    Ref<Text> RewardText;
    Ref<GameObject> NewLabel;
    Ref<Text> NewText;
    Ref<ScrollView> ScrollRect;
    Ref<GameObject> Check;
    Ref<RectTransform> TopContent;

protected:
    void OnHide() override;

private:
    bool _restoreWorldState = false, _worldWasActive = false;
    std::vector<Ref<GameObject>> _openedPanels;
    Ptr<FTutorQuest> _quest;
};

class TutorQuestCompletedController final : public DialogBehaviour {
public:
    using DialogBehaviour::Show;
    /// Offers the next finished task whose reward has not been taken, once no other dialog is in the way.
    void TryShowCompleted();
    void Show(const Ptr<FTutorQuest>& quest);

    Ref<Text> QuestName;
    Ref<Image> Icon;
    Ref<TutorQuestRewardBox> RewardBox;
    Ref<Text> RewardDesc;

    void OnDisable() override;

protected:
    void OnHide() override;

private:
    static Routine Offer(Ref<TutorQuestCompletedController> self);
    void OnAcknowledged(const Ptr<FTutorQuestUpdate>& update, const Ptr<FLoot>& granted);

    Ptr<FTutorQuest> _quest;
    bool _rewardDialogPending = false;
};

class TutorQuestNewMarker final : public Component {
public:
    void UpdateView(const Ptr<FTutorQuestUpdate>& update);

    Ref<GameObject> Marker;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KorvelithGo
