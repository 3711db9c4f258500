/*
 * Takes a remaster from the choice of a creature to the server's answer. The storage serves as the
 * chooser, and a tile picked there opens a new panel over it. Each of the panel's three choices
 * asks for confirmation before its request goes out. The answer reaches the creatures cache first
 * and then, if the panel still exists, the panel itself, which redraws the skills or reports an
 * error. The steps share `_creature`, so Show has to come before any selection.
 */
#include "game/collection/remaster/RemasterPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/storage/CreaturePanel.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/collection/tile/CreatureTileController.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

std::string WholeDps(float dps) {
    return fmt::format("{:.0f}", std::max(std::nearbyint(dps), 1.f));
}

// The flag becomes the last part of the key, so true looks up "creature.spec.True".
std::string Specialization(bool attacker) {
    return Localized(std::string("creature.spec.") + (attacker ? "True" : "False"));
}

} // namespace

void RemasterPanel::ChooseCreature(Action onClose) {
    StorageControllerMain& storage = GameContext::i->Storage();
    // The first filter accepts every creature and the second matches none, so the choice is not
    // narrowed here.
    storage.Show([](const FUserCreature&) { return true; }, [](const FUserCreature&) { return false; },
                 [onClose](CreatureTileController& tile) {
                     // An empty tile has no creature to pass on, and Show dereferences the one it
                     // gets.
                     if (tile.IsEmpty()) return;
                     GameObject& over = GameContext::i->Storage().Object();
                     GameObject& made = Prefabs::ui.remasterPanel.Get().Instantiate(&over);
                     made.Get<RemasterPanel>().Show(tile.UserCreature(), onClose);
                 },
                 CreaturePanel::CREATURE_LIST_SORT_PERSIST_TAG_REMASTER_CREATURE);
    storage.GetCreaturePanel().SetupRemasterTitle();
}

// Fills the panel completely before it fades in. The creature is stored first because the name,
// the skills and the model are all read from it.
void RemasterPanel::Show(Ptr<FUserCreature> creature, Action onPanelClose) {
    _creature = std::move(creature);
    _onPanelClose = std::move(onPanelClose);
    creatureName->SetText(_creature->GetDisplayName());
    closeButton->SetActive(true);
    confirmButton->SetActive(false);
    setEnabledAllButtons(true);
    setVisibleAllButtons(true);
    for (const Ref<GameObject>* selected : {&selectedMain, &selectedCharged, &selectedSpec})
        (*selected)->SetActive(false);
    const std::vector<ArtifactName>& artifacts = UserProfile::avaUpdate->artifacts;
    const bool canSwitch =
        std::ranges::find(artifacts, ArtifactName::ARTIFACT_CHANGE_SPECIALIZATION_1) != artifacts.end();
    // This has to follow setVisibleAllButtons(true). The view puts the specialization button in
    // this list, and the earlier call would otherwise show it again to a player without the
    // artifact.
    for (const Ref<GameObject>& each : changeSpecializationObjects)
        each->SetActive(canSwitch);
    UpdateSkills(*_creature);
    CreatureDetailsScreen::SetCreatureModel(*_creature, *CreatureModelPos, nullptr, "UsePotionLayer");
    ShowWithFadeEffect();
}

void RemasterPanel::UpdateSkills(const FUserCreature& creature) {
    mainSkillName->SetText(Localized("skill.main." + creature.mainSkill));
    mainSkillDps->SetText(WholeDps(creature.mainSkillDps));
    // The floor applies before formatting and one decimal is kept: 0.4 shows "1.0" and 7.26 shows
    // "7.3".
    mainSkillEps->SetText(fmt::format("{:.1f}", std::max(creature.mainSkillEps, 1.f)));
    chargedSkillName->SetText(Localized("skill.charge." + creature.chargedSkill));
    chargedSkillDps->SetText(WholeDps(creature.chargedSkillDps));
    specIcon->SetTexture(Sprites::GetAttackerTypeSmall(creature.isAttacker));
    specLabel->SetText(Specialization(creature.isAttacker));
    // The two rows of bars exclude each other, and a count other than 2 or 3 hides both.
    threeCharges->SetActive(creature.chargedSegments == 3);
    twoCharges->SetActive(creature.chargedSegments == 2);
}

void RemasterPanel::SelectSpecialization() {
    Confirm(Localized("key.activeObjects.remaster.confirmation.spec", _creature->GetDisplayName(),
                      Specialization(_creature->isAttacker), Specialization(!_creature->isAttacker)),
            Choice::Specialization);
}

void RemasterPanel::SelectMainSkill() {
    Confirm(Localized("key.activeObjects.remaster.confirmation.main", _creature->GetDisplayName(),
                      Localized("skill.main." + _creature->mainSkill)),
            Choice::MainSkill);
}

void RemasterPanel::SelectChargedSkill() {
    Confirm(Localized("key.activeObjects.remaster.confirmation.charged", _creature->GetDisplayName(),
                      Localized("skill.charge." + _creature->chargedSkill)),
            Choice::ChargedSkill);
}

void RemasterPanel::Confirm(std::string text, Choice choice) {
    ModalDialog::Show(text, Bind(this, [this, choice] {
                          // Disabled before the request leaves, so that a second choice can't be
                          // started while the first is pending.
                          setEnabledAllButtons(false);
                          Send(choice);
                      }));
}

void RemasterPanel::Send(Choice choice) {
    const std::string& id = _creature->id;
    // The specialization has a call of its own. The two skills share one, whose flag is true for
    // the main skill and false for the charged one.
    auto request = choice == Choice::Specialization
                       ? Services::userCreature.ChangeCreatureSpecialization(id)
                       : Services::userCreature.RemasterCreature(id, choice == Choice::MainSkill);
    // The creatures cache learns of a new skill even when the dialog has gone.
    request
        .OnSuccess([panel = Ref(this)](Ptr<FUserCreature> update) {
            // A null update leaves the cache as it is, and OnAnswer turns it into the error
            // message.
            if (update) Cache::UserCreatures().UpdateCreature(update);
            if (panel) panel->OnAnswer(update);
        })
        .OnFail(FadeNotification::ShowError); // the choices stay disabled: only closing is left
}

void RemasterPanel::OnAnswer(const Ptr<FUserCreature>& update) {
    if (update)
        OnSuccess(update);
    else
        FadeNotification::Show(Localized("key.activeObjects.remaster.error"));
    // Hidden after either outcome, so a panel takes one answer. After a null one the close button,
    // shown since Show, is still there to leave by.
    setVisibleAllButtons(false);
}

void RemasterPanel::OnSuccess(Ptr<FUserCreature> update) {
    // OnHide reads this flag to decide whether the caller's callback runs.
    _done = true;
    effectAnim->SetActive(false);
    effectAnim->SetActive(true); // its glow plays each time that it is shown
    closeButton->SetActive(false);
    confirmButton->SetActive(true);
    _creature = update;
    UpdateSkills(*update);
    SoundManager::PlaySound(SoundResources::magic_touch);
}

void RemasterPanel::setEnabledAllButtons(bool enabled) {
    for (const Ref<Button>* button : {&selectMainBtn, &selectChargedBtn, &selectSpecBtn})
        (*button)->SetInteractable(enabled);
}

void RemasterPanel::setVisibleAllButtons(bool visible) {
    for (const Ref<Button>* button : {&selectMainBtn, &selectChargedBtn, &selectSpecBtn})
        (*button)->Object().SetActive(visible);
}

void RemasterPanel::Close() {
    HideWithFlashEffect();
}

void RemasterPanel::OnHide() {
    // The callback runs only after a successful remaster; closing without one skips it. The object
    // is destroyed a second later, so it still exists while the callback runs.
    if (_done && _onPanelClose) _onPanelClose();
    Object().DestroyAfter(1);
}

} // namespace KorvelithGo
