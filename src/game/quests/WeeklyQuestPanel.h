// The weekly quest page, a treasure hunt: the fragments of the map that the obelisks gave, the one just received on
// its way into its cell, and, in the quest dialog, the reset, the dig and the shovel shop below it.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/tabs/TabPanel.h"
#include "shell/widgets/InFlight.h"

#include <vector>

namespace KorvelithGo {

class InteractiveButton;
class TextTimer;

/// One cell of the map's grid.
class FragmentTemplate final : public Component {
public:
    Ref<Image> map;
    Ref<GameObject> digged, current;
    /// The bytes its picture was decoded from, so that an unchanged fragment is not decoded again.
    std::vector<uint8_t> shown;
};

class WeeklyQuestPanel final : public TabPanel {
public:
    static constexpr Color Transparent{0, 0, 0, 0};

    /// `sinceArrival` is how many seconds ago the details came, from which the wait for the next quest counts.
    void FillInfo(const Ptr<FObeliskDetails>& details, bool tooFar, double sinceArrival = 0);
    /// A null quest is the state with no quest.
    void FillInfo(const Ptr<FWeeklyQuest>& quest, bool isObelisk, bool tooFar, double sinceArrival = 0);
    /// Null details hide the large view.
    void HandleFragment(const Ptr<FObeliskDetails>& details);
    void SetFragmentButtonVisible(bool visible, bool interactable);
    void ShowError(const std::optional<std::string>& text);
    void OpenWeeklyQuestFragment();
    void OnResetQuest();
    void ResetQuest();
    void OnUseShovel();
    void UseShovel();
    void OpenShovelShop();
    void GetWeeklyQuestInfo();
    void UpdateLocation();

    std::vector<Ref<FragmentTemplate>> templates;
    Ref<GameObject> noQuestsContainer;
    Ref<Text> noQuestTitle, noQuestDescr;
    Ref<Button> getFragmentBtn;
    Ref<GameObject> errorContainer;
    Ref<Text> errorText;
    Ref<Image> fragmentImg;
    Ref<TextTimer> cooldown;
    Ref<GameObject> screenshotsContainer;
    Ref<Text> descriptionTop, descriptionBot;
    Ref<GameObject> mapGridContainer;

    void OnStart() override;
    void OnEnable() override;

private:
    void FillGrid(const FWeeklyQuest& quest);
    void FillAction(const FWeeklyQuest* quest, bool isObelisk, bool tooFar);
    void FillBottomButtons(const FWeeklyQuest* quest);
    void FindBottomButtons();
    bool InMenu() const;
    Routine AnimateFragment(Ref<RectTransform> rect, Vec2 delta);
    void OnDug(const Ptr<FUpdate>& update);

    Ptr<FObeliskDetails> _obelisk;
    /// The details whose new fragment has been animated: a refill from the same details shows it in its cell at once.
    Ptr<FObeliskDetails> _animated;
    Vec2 _fragmentImgOriginalSize{0}, _fragmentImgOriginalPosition{0};
    Ref<Button> _resetQuestBtn;
    Ref<Text> _resetQuestCountText;
    Ref<InteractiveButton> _useShovelBtn;
    Ref<Text> _useShovelCountText;
    /// A dig has been asked for and not yet answered: the shovel's button then asks nothing more, so that one press
    /// spends one shovel.
    InFlight _digging;
    Ref<InteractiveButton> _shopButton;
};

} // namespace KorvelithGo
