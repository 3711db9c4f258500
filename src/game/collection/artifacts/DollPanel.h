// The bag's artifacts tab: the player's figure with the worn artifacts in their slots and the two set marks; and one
// slot of it.
#pragma once

#include "protocol/Forward.h"
#include "shell/tabs/TabPanel.h"

#include "engine/core/Template.h"

namespace KorvelithGo {

class ArtifactDetailsPanel;
class TextTimer;

class ArtifactDollSlot final : public Component {
public:
    Ref<GameObject> bgImageNonEmpty, bgImageEmpty;
    Ref<Image> icon;
    Ref<GameObject> cooldownObj;
    Ref<TextTimer> cooldownTimer;
    Ref<Button> button;

    void SetData(std::optional<ArtifactName> artifact);
};

class DollPanel final : public TabPanel {
public:
    static constexpr Color Transparent{1, 1, 1, 0.15f};

    Ref<GameObject> avatarContainer, grid;
    Ref<Image> artifactSetFirst, artifactSetSecond;
    Template artifactDollSlotTemplate;
    Ref<ArtifactDetailsPanel> detailsPanel;
    /// The worn artifacts and the slots, where no tab title shows them.
    Ref<Text> counter;

    void Prepare(const Ptr<FArtifactsUpdate>& update);
    void UpdateModel(const FArtifactsUpdate& update);
    ArtifactDollSlot& CreateArtifactDollElement(std::optional<ArtifactName> artifact, GameObject& parent);

    void OnEnable() override;

private:
    void PlaceFigure();
};

} // namespace KorvelithGo
