// The details of a worn artifact, where it is switched on or off, or, for the range extender, used; and the notice of
// a gained artifact, which derives from it.
#pragma once

#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/resources/Asset.h"

namespace KorvelithGo {

inline constexpr GameObjectAsset artifactDetailsPanel{"UI/ArtifactDetailsPanel"};

class OnOffSwitcher;
class TextProgressTimer;

class ArtifactDetailsPanel : public DialogBehaviour {
public:
    Ref<Text> artName, descriptionLong;
    Ref<Image> icon;
    ArtifactName Artifact{};
    Ref<Button> useButton;
    Ref<GameObject> onOffButton;
    Ref<OnOffSwitcher> onOffSwitch;
    Ref<Text> useButtonText;
    Ref<GameObject> tributeTimerObj;
    Ref<TextProgressTimer> useButtonTimer;

    void Show(ArtifactName artifact, bool wearOn);
    void SwitchArtifact(bool isOn);
    void UseArtifact();
    void UseRangeExtender();
    virtual void Close();

    using DialogBehaviour::Show;

protected:
    void LoadPicture(ArtifactName artifact, Image& into);
};

class ArtifactNotificationPanel final : public ArtifactDetailsPanel {
public:
    Ref<GameObject> newMarker, spacerTopMarker, newStrongerMarker, weakerMarker;
    Ref<Text> notificationTitle, notificationDescription, dustValue;
    Ref<Image> artSmallIcon;
    Ref<GameObject> dustContainer, grayBgContainerSpaceTop, grayBgContainer;

    void Show(ArtifactName artifact, const Ptr<FArtifactNotification>& notification);
    void RefreshUI();
    /// The bag opens on the artifacts.
    void Close() override;
    void Hide() override;
};

} // namespace KorvelithGo
