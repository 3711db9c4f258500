// The radar: the wild creatures and chests that the server lists near the player, beside those on the map. A compact
// icon shows the picked or the nearest one; the detailed panel slides up with nine a page, nearest first, and a tap on
// one flies the camera there and back. A video enlarges it for a while.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "service/Services.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class RadarItemController final : public Component {
public:
    Ref<Image> background, creatureImage;

    void SetupItem(Ptr<FWildCreature> creature, Callback<void(Ptr<FWildCreature>)> onClick);
    void OnClick();

private:
    Ptr<FWildCreature> _creature;
    Callback<void(Ptr<FWildCreature>)> _onClick;
};

/// Turns while the radar waits for its enlargement, and a little after.
class RadarLoadingIndicator final : public Component {
public:
    static constexpr double Duration = 0.5;

    Ref<GameObject> child;

    void Notify(RequestStatus status);

    void OnCreate() override;
    void OnFrame() override;

private:
    double _startAt = 0, _endAt = 0;
};

class RadarController final : public DialogBehaviour {
public:
    static constexpr float SmoothTime = 0.25f;
    static constexpr int CreaturesCountOnPage = 9;

    Ref<GameObject> detailedPannelBg, detailedPannelContent, gridPanel, descriptionForEmpty, openDetailsButton,
        singleTabHeader, multiTabHeader, pagesContainer, bonusBtn;
    Ref<Image> radarIcon;
    Ref<Text> rewardCount;
    Template itemTemplate, dotYellow, dotGray;
    Ref<RadarLoadingIndicator> loadingIndicator;

    void UpdateCreaturesOnRadar(Ptr<FCreatureUpdate> update);
    void RemoveCreatureFromRadar(const std::vector<std::string>& ids);
    void RemoveCreatureFromRadar(const std::string& id, CreatureType type);
    void SetVisible(bool visible);
    void OpenDetailedPannelClick();
    void CloseDetailedPannelClick();
    void GoLeftPage();
    void GoRightPage();
    void OpenRewardDialog();
    void RewardedVideoProgress(bool inProgress);
    bool IsDetailedPanelOpen() const { return detailedPannelBg && detailedPannelBg->IsActiveSelf(); }

    int CurrentPage() const { return currentPageIndex; }
    const std::vector<Ptr<FWildCreature>>& Creatures() const { return creatures; }
    std::optional<CreatureType> SelectedCreatureType() const { return selectedCreatureType; }
    bool IsExtended() const { return radarExtended; }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void PlayOnShowSound() override;
    void PlayOnCloseSound() override;

private:
    bool UpdateRadarIcon(const Ptr<FWildCreature>& creature);
    void UpdateView();
    void InitCreatureCell(const Ptr<FWildCreature>& creature);
    void OnCellClick(Ptr<FWildCreature> creature);
    float Distance(const FWildCreature& creature) const;
    Routine SmoothMove(bool up);
    Routine UpdateRadarAfterReward();

    int currentPageIndex = 0;
    std::optional<CreatureType> selectedCreatureType;
    std::vector<Ptr<FWildCreature>> creatures;
    bool radarExtended = false;
    int radarSize = 0, radarExtendedSize = 0, radarExtendedMinutes = 0;
    bool canUpdateRadarType = true;
    RoutineHandle _slide;
};

/// Puts the radar over the world screen's widgets.
void BuildRadar(GameObject& canvas, class WorldContext& world);

} // namespace KorvelithGo
