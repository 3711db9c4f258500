/*
 * Fills the bag's page of worn artifacts: the player's figure, the marks of the two sets, the
 * count and the grid of slots. Each time the page is enabled it asks the server for the artifacts,
 * and the answer runs through Prepare, which rebuilds the figure and the slots from nothing. A
 * worn slot opens the details panel, an empty one the shop.
 */
#include "game/collection/artifacts/DollPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/artifacts/ArtifactDetailsPanel.h"
#include "game/collection/artifacts/ArtifactRules.h"
#include "game/shop/ShopController.h"
#include "game/world/avatar/AvatarItemSetup.h"
#include "protocol/messages/FArtifactsUpdate.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/TextureResources.h"
#include "shell/tabs/TabPanel.h"
#include "shell/widgets/TextTimer.h"
#include "state/UserProfile.h"

#include <fmt/format.h>

namespace KorvelithGo {

// Resets the slot for either state before anything is loaded; an empty slot is then done. For a
// range extender still cooling down it covers the icon with a timer, whose end calls SetData again
// and so uncovers it.
void ArtifactDollSlot::SetData(std::optional<ArtifactName> artifact) {
    bgImageEmpty->SetActive(!artifact);
    bgImageNonEmpty->SetActive(artifact.has_value());
    icon->Object().SetActive(artifact.has_value());
    cooldownObj->SetActive(false);
    if (!artifact) return;
    Prefabs::textures().LoadArtifactByName(
        *artifact, Bind(this, [this](TexturePtr texture) { icon->SetTexture(std::move(texture)); }));
    const FAvaUpdate& player = *UserProfile::avaUpdate;
    if (IsRangeExtender(*artifact) && !player.CanUseRangeExtender()) {
        cooldownObj->SetActive(true);
        cooldownTimer->SetEnabled(true);
        cooldownTimer->Init(player.GetRangeExtenderCooldownSecondsLeft(),
                            Bind(this, [this, shown = *artifact] { SetData(shown); }));
    }
}

void DollPanel::OnEnable() {
    TabPanel::OnEnable();
    // Fetched once and kept for later openings of the page.
    if (!detailsPanel) detailsPanel = GameContext::i->GetPanel<ArtifactDetailsPanel>(artifactDetailsPanel);
    Services::player.GetArtifacts().OnSuccess(Bind(this, &DollPanel::Prepare)).OnFail(FadeNotification::ShowError);
    Services::player.DialogOpened("Artifacts").OnSuccess([](const Ptr<FTutorQuestUpdate>& update) {
        if (update) update->Handle(); // an answer may hold nothing new
    });
}

void DollPanel::PlaceFigure() {
    // Prepare comes here with each answer, so without clearing, the figures would stand on top of
    // one another.
    GameObjectEx::ClearChildren(*avatarContainer);
    // The world feature registers the figures; without them the stage stays empty.
    if (!Creatures::mageMale.Get()) return;
    const int appearance = UserProfile::userInfo->avatarAppearanceDetails;
    if (GameObject* figure =
            Creatures::InstantiateAvatarByType(FUserInfo::GetAvatarAppearType(appearance), avatarContainer.Get()))
        AvatarItemSetup::Of(*figure).UpdateStyle(appearance);
}

void DollPanel::Prepare(const Ptr<FArtifactsUpdate>& update) {
    PlaceFigure();
    // A missing set's mark turns transparent instead of inactive, so it keeps its place and the
    // count between the marks does not shift.
    artifactSetFirst->SetColor(update->hasBonusSetFirst ? colors::white : Transparent);
    artifactSetSecond->SetColor(update->hasBonusSetSecond ? colors::white : Transparent);
    // Three artifacts in five slots read "3 / 5".
    const std::string count = fmt::format("{} / {}", update->artifacts.size(), update->artifactsSlots);
    if (IsTab()) tabTitle->UpdateCounter(count);
    if (counter) counter->SetText(count);
    UpdateModel(*update);
}

// Makes one slot for each index below artifactsSlots: with two artifacts and four slots, 0 and 1
// are worn, 2 and 3 empty. The slots are new each time, so their listeners need no removing.
void DollPanel::UpdateModel(const FArtifactsUpdate& update) {
    GameObjectEx::ClearChildren(*grid);
    for (int index = 0; index < update.artifactsSlots; ++index) {
        const std::optional<ArtifactName> artifact =
            index < int(update.artifacts.size()) ? std::optional(update.artifacts.at(size_t(index))) : std::nullopt;
        ArtifactDollSlot& slot = CreateArtifactDollElement(artifact, *grid);
        if (artifact) {
            // The server lists what is switched off; an artifact absent from that list is on.
            const bool wearOn = std::ranges::find(update.turnedOff, *artifact) == update.turnedOff.end();
            slot.button->onClick.AddListener(
                Bind(this, [this, shown = *artifact, wearOn] { detailsPanel->Show(shown, wearOn); }));
        } else {
            slot.button->onClick.AddListener([] { GameContext::i->ShopPanel().ShowArtifacts(); });
        }
    }
}

// Activates the copy before filling it, and relies on the template carrying an ArtifactDollSlot on
// its root.
ArtifactDollSlot& DollPanel::CreateArtifactDollElement(std::optional<ArtifactName> artifact, GameObject& parent) {
    GameObject& made = artifactDollSlotTemplate.Instantiate(&parent);
    made.SetActive(true);
    auto& slot = made.Get<ArtifactDollSlot>();
    slot.SetData(artifact);
    return slot;
}

} // namespace KorvelithGo
