/*
 * Shows one artifact's details, with a switch or a use button, and the notice of a gained artifact
 * in a panel derived from it. Show fills a reused panel from the artifact's name, so each call has
 * to set or hide whatever an earlier one left. Switching and using go to the server, whose answers
 * arrive later and update the bag or the player, or show an error. The range extender's readiness
 * and cooldown are read from the shared UserProfile::avaUpdate, which must be there before that
 * artifact is shown.
 */
#include "game/collection/artifacts/ArtifactDetailsPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"
#include "game/collection/artifacts/ArtifactRules.h"
#include "game/collection/bag/ItemsController.h"
#include "game/shop/ShopController.h"
#include "game/world/WorldContext.h"
#include "game/world/menu/MainMenuDialog.h"
#include "protocol/messages/FArtifactNotification.h"
#include "protocol/messages/FArtifactsUpdate.h"
#include "protocol/messages/FAvaUpdate.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/TextureResources.h"
#include "shell/widgets/OnOffSwitcher.h"
#include "shell/widgets/TextTimer.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/UserProfile.h"

namespace KorvelithGo {

void ArtifactDetailsPanel::LoadPicture(ArtifactName artifact, Image& into) {
    // The callback is bound to the image it fills, not to the panel, since the texture may arrive
    // after this returns.
    Prefabs::textures().LoadArtifactByName(
        artifact, Bind(&into, [&into](TexturePtr texture) { into.SetTexture(std::move(texture)); }));
}

// Works in two modes. The range extender gets the use button, showing either its label or its
// cooldown; another artifact gets the switch, set to wearOn. The control of the other mode is
// hidden, as the panel may have shown that kind before.
void ArtifactDetailsPanel::Show(ArtifactName artifact, bool wearOn) {
    Artifact = artifact;
    const std::string name(EnumName(artifact));
    artName->SetText(LocalizedTitles::Artifact(name));
    descriptionLong->SetText(Localized("key.artifact." + name + ".description.long"));
    LoadPicture(artifact, *icon);
    Object().SetActive(true);
    Object().MoveToFront();
    useButton->Object().SetActive(false);
    if (IsRangeExtender(artifact)) {
        const FAvaUpdate& player = *UserProfile::avaUpdate;
        const bool ready = player.CanUseRangeExtender();
        useButtonText->Object().SetActive(ready);
        tributeTimerObj->SetActive(!ready);
        // When the time is up the timer calls Show again with the same arguments, which finds the
        // extender ready and swaps the timer for the label.
        if (!ready)
            useButtonTimer->Init(player.GetRangeExtenderCooldownSecondsLeft(), float(player.rangeExtenderCooldown),
                                 Bind(this, [this, artifact, wearOn] { Show(artifact, wearOn); }));
        useButton->SetInteractable(ready);
        useButton->Object().SetActive(true);
        // Show runs again for each artifact and at the cooldown's end; without this the listeners
        // would pile up and one press would use the artifact several times.
        useButton->onClick.RemoveAllListeners();
        useButton->onClick.AddListener(Bind(this, &ArtifactDetailsPanel::UseArtifact));
        onOffButton->SetActive(false);
    } else {
        onOffButton->SetActive(true);
        useButton->Object().SetActive(false);
        onOffSwitch->Init(wearOn, Bind(this, &ArtifactDetailsPanel::SwitchArtifact));
    }
    DialogBehaviour::Show();
    // The description's length differs from artifact to artifact, so its column is laid out anew
    // once the text is set.
    LayoutPass::Rebuild(*descriptionLong->Object().Parent());
}

// Sends the new state without waiting for it. The artifact is copied, because the panel may show
// another one by the time the answer comes, and a refusal must not turn that one's switch.
void ArtifactDetailsPanel::SwitchArtifact(bool isOn) {
    const ArtifactName artifact = Artifact;
    const Ref<ArtifactDetailsPanel> panel = this;
    Services::player.SwitchArtifact(artifact, isOn)
        .OnSuccess([](const Ptr<FArtifactsUpdate>& update) { ItemsController::UpdateArtifacts(update); })
        .OnFail([panel, artifact, isOn](const Ptr<FServiceError>& error) {
            // Refused: the switch goes back to where the server still has it, while it shows this artifact.
            FadeNotification::ShowError(error);
            if (panel && panel->Artifact == artifact) panel->onOffSwitch->SetValue(!isOn);
        });
}

// Does nothing for an artifact that is switched rather than used.
void ArtifactDetailsPanel::UseArtifact() {
    if (IsRangeExtender(Artifact)) UseRangeExtender();
}

// Checks the cooldown again at the press and sends nothing while it runs. After sending, the panel
// closes and the world appears without waiting for the answer; a refusal shows as a fading
// message.
void ArtifactDetailsPanel::UseRangeExtender() {
    if (!UserProfile::avaUpdate->CanUseRangeExtender()) {
        FadeNotification::Show(Localized("key.ServiceException.Cause.ITEM_COOLDOWN"));
        return;
    }
    Services::Item.UseRangeExtender()
        .OnSuccess([](const Ptr<FAvaUpdate>& update) { update->Handle(); })
        .OnFail(FadeNotification::ShowError);
    Close();
    GameContext::i->CloseDialogsAndShowWorld(true);
}

void ArtifactDetailsPanel::Close() {
    Object().SetActive(false);
}

// Clears the menu, the shop and the other panels away before the notice itself is activated. The
// notification may be null: then only the name, the picture and the description show.
void ArtifactNotificationPanel::Show(ArtifactName artifact, const Ptr<FArtifactNotification>& notification) {
    if (WorldContext::i && WorldContext::i->IsPanelVisible(Prefabs::ui.mainMenuDialog))
        WorldContext::i->GetPanel<MainMenuDialog>(Prefabs::ui.mainMenuDialog).HideSilent();
    if (GameContext::i->IsPanelVisible(Prefabs::ui.shopPanel)) GameContext::i->ShopPanel().Object().SetActive(false);
    GameContext::i->HideAllPanels();

    Artifact = artifact;
    const std::string name(EnumName(artifact));
    artName->SetText(LocalizationManager::ToUpper(LocalizedTitles::Artifact(name)));
    // The notice takes the short text; the details panel takes the key that ends in ".long".
    descriptionLong->SetText(Localized("key.artifact." + name + ".description"));
    LoadPicture(artifact, *icon);
    // The notice is reused: without a notification, nothing of an earlier gain's marks and dust stays on it.
    const bool dust = notification && notification->dust > 0;
    for (const Ref<GameObject>& part : {dustContainer, grayBgContainerSpaceTop, grayBgContainer})
        part->SetActive(dust);
    notificationDescription->Object().SetActive(dust);
    const NoticeMarkers markers = notification ? MarkersOf(notification->type) : NoticeMarkers{.named = true};
    newMarker->SetActive(markers.isNew);
    spacerTopMarker->SetActive(markers.spacerTop);
    newStrongerMarker->SetActive(markers.stronger);
    weakerMarker->SetActive(markers.weaker);
    artName->Object().SetActive(markers.named);
    descriptionLong->Object().SetActive(markers.named);
    if (notification) {
        // The name of the enum value is part of the text keys, so renaming a value also changes
        // the keys looked up.
        const std::string kind(EnumName(notification->type));
        notificationTitle->SetText(Localized("key.artifact." + kind + ".title"));
        notificationDescription->SetText(
            LocalizedCount("key.artifact." + kind + ".desc", notification->dust, notification->dust));
        dustValue->SetText("+" + std::to_string(notification->dust));
        LoadPicture(notification->artifactName, *artSmallIcon);
    } else {
        // The dust value and the small picture may keep old contents here, as the containers they
        // sit in were hidden above.
        notificationTitle->SetText("");
        notificationDescription->SetText("");
    }
    Object().SetActive(true);
    Object().MoveToFront();
    DialogBehaviour::Show();
    RefreshUI();
}

void ArtifactNotificationPanel::RefreshUI() {
    GameObject& parent = *descriptionLong->Object().Parent();
    LayoutPass::Rebuild(parent);
}

// Leaves by way of the bag, where Hide below merely takes the notice down.
void ArtifactNotificationPanel::Close() {
    GameContext::i->ItemsPanel().ShowArtifacts();
    Object().SetActive(false);
}

void ArtifactNotificationPanel::Hide() {
    Object().SetActive(false);
}

} // namespace KorvelithGo
