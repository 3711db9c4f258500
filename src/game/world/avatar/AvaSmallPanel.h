// The world screen's portrait: the figure, nickname, level and experience ring, the buddy and its ring.
#pragma once

#include "engine/Forward.h"
#include "protocol/Enums.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <optional>

namespace KorvelithGo {

class WorldContext;

class AvaSmallPanel final : public Component {
public:
    static constexpr float AccountMarkerRadius = 96, AccountMarkerYdelta = 0, MinExpFiller = 0.21f, MaxExpFiller = 0.8f,
                           MinBuddyFiller = 0.065f, MaxBuddyFiller = 0.665f, BuddyMarkerRadius = 45;

    /// The world screen's, if it has one.
    static AvaSmallPanel* Of(const WorldContext& world);

    Ref<Text> levelText, nicknameText;
    Ref<GameObject> leaveDungeonPanel;
    Ref<Box> accountExpFiller;
    Ref<RectTransform> accountExpMarker;
    Ref<GameObject> buddyPanel;
    Ref<Box> buddyProgressFiller;
    Ref<RectTransform> buddyProgressMarker;
    Ref<GameObject> buddyContainer, avatarContainer, debugButton;

    void ServerUpdate(const FAvaUpdate& update);
    /// Rebuilds the portrait only for a new look.
    void UpdateView(int appearance);
    void UpdateUI(const Ptr<FUserInfo>& user);
    static float CalcAccountFiller(float percent) { return percent * (MaxExpFiller - MinExpFiller) + MinExpFiller; }
    static float CalcBuddyFiller(float percent) { return percent * (MaxBuddyFiller - MinBuddyFiller) + MinBuddyFiller; }
    int PortraitBuilds() const { return _portraitBuilds; }

    void OpenAvatarPanel();
    void LeaveDungeon();
    void OpenAccountScreen();
    void OpenQuests();

    void OnCreate() override;

private:
    void ShowBuddy(const FBuddy& buddy);

    Ref<GameObject> _buddyModel;
    std::optional<CreatureType> _buddyType;
    int _appearDetails = -1;
    int _portraitBuilds = 0;
};

} // namespace KorvelithGo
