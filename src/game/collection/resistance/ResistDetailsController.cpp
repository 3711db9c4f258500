/*
 * Lets the player pick three creatures to sacrifice for a change of another creature's resistance,
 * sends the change and shows its result. Each display gets a new ResistDetailsWrapper, shared by
 * the dialog and its slots: the slots write the chosen ids into it, and the modify button depends
 * on them. Comparing wrapper pointers also tells late callbacks whether the dialog still shows
 * what they were started for. The reply updates the caches at once, while the redraw waits until
 * the effects have played for their minimum time.
 */
#include "game/collection/resistance/ResistDetailsController.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/resistance/ResistDetailsWrapper.h"
#include "game/collection/storage/CreaturePanel.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/collection/tile/CreatureTierController.h"
#include "game/collection/tile/CreatureTileController.h"
#include "protocol/EnumTraits.h"
#include "protocol/messages/FResistModifyDetails.h"
#include "protocol/messages/FResistModifyResult.h"
#include "protocol/messages/FUserCreature.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/kit/Motion.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "util/Utils.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

// The effect is made as a child of the given object and started at once. The caller keeps the
// reference, which FinishEffect needs later.
Ref<SacrificeEffect> StartEffect(GameObjectAsset asset, GameObject& under) {
    auto& made = asset.Get().Instantiate(&under).Get<SacrificeEffect>();
    made.Start();
    return made;
}

// Clearing the reference makes a second call do nothing, which matters because the result, a
// failure and OnHide can each finish the same effects. The object is destroyed after the same two
// seconds that the fade lasts.
void FinishEffect(Ref<SacrificeEffect>& effect) {
    if (!effect) return;
    effect->Finish();
    effect->Object().DestroyAfter(SacrificeEffect::finishSeconds);
    effect = nullptr;
}

} // namespace

void SacrificeEffect::Start() {
    GameObjectEx::SetAlpha(Object(), 1);
}

void SacrificeEffect::Finish() {
    if (!Object().IsActive()) return;
    // The alpha runs from 1 down to 0 as t goes from 0 to 1: a quarter of the way through it is
    // 0.75.
    StartRoutine(kit::Tween(finishSeconds, Bind(this, [this](float t) { GameObjectEx::SetAlpha(Object(), 1 - t); })));
}

// Puts the slot back to its unfilled look: the icon is the resisted element until a creature is
// chosen. At most one tier marker shows, so tier 2 shows SlotTier2 alone.
void ResistSacrificeSlotButton::SetData(std::shared_ptr<ResistDetailsWrapper> wrapper, int slotNumber) {
    detailsWrapper = std::move(wrapper);
    slot = slotNumber;
    CreatureIcon->SetTexture(Sprites::GetElement(detailsWrapper->creature->resistFor));
    const int tier = detailsWrapper->modifyDetails->tier;
    SlotTier1->SetActive(tier == 1);
    SlotTier2->SetActive(tier == 2);
    SlotTier3->SetActive(tier == 3);
}

void ResistSacrificeSlotButton::OnSelectCreature() {
    // If a details screen exists, its close handler is replaced, so that closing it leads back
    // through the world screen to the player's own creatures.
    if (CreatureDetailsScreen* details = GameContext::i->CreatureDetailsScreen())
        details->SetOnCreatureClose([](const Ptr<FUserCreature>&) {
            GameContext::i->ShowWorldScreen(false);
            StorageControllerMain::ShowMyCreatures();
        });
    // The callbacks hold their own shared pointer to this display's wrapper. It keeps the wrapper
    // alive while the storage is open, so the comparison below can't mistake a new wrapper at a
    // reused address for the old one.
    const std::shared_ptr<ResistDetailsWrapper> wrapper = detailsWrapper;
    StorageControllerMain& storage = GameContext::i->Storage();
    // Candidates are checked against the ids chosen so far, this slot's own included. With "a" in
    // slot 0, reopening slot 0 does not offer "a" again.
    storage.Show([wrapper](const FUserCreature& creature) { return wrapper->CanBeSacrificed(creature); },
                 [](const FUserCreature& creature) { return !creature.CanBeGivenAway(); },
                 Bind(this,
                      [this, wrapper](CreatureTileController& tile) {
                          GameContext::i->Storage().Hide();
                          // A later display has a wrapper of its own, which this choice must not fill.
                          if (wrapper != detailsWrapper) return;
                          const Ptr<FUserCreature>& chosen = tile.UserCreature();
                          CreatureIcon->SetTexture(Prefabs::creatures().GetIconByName(chosen->name, chosen->ancient));
                          // `at` throws for a slot outside 0 to 2. Choosing again for the same
                          // slot overwrites its earlier id.
                          wrapper->sacrificeCreatureIds.at(size_t(slot)) = chosen->id;
                          // The button is evaluated after the id is stored, so the third choice
                          // can enable it.
                          if (auto* dialog = Object().FindInParents<ResistDetailsController>())
                              dialog->UpdateModifyButton(true);
                      }),
                 CreaturePanel::CREATURE_LIST_SORT_PERSIST_TAG_RESIST_DETAILS);
    storage.GetCreaturePanel().UpdateEmptyText("key.noCreatues.sacrifice");
}

void ResistSacrificeSlotButton::StartEffects() {
    effect = StartEffect(Prefabs::sprites.sacrificeVictimEffect, CreatureIcon->Object());
}

void ResistSacrificeSlotButton::FinishEffects() {
    FinishEffect(effect);
}

void ResistDetailsController::ShowWithDetails(Ptr<FUserCreature> creature, Ptr<FResistModifyDetails> details,
                                              ModifiedHandler onModified) {
    // The dialog is filled before it is shown, so the previous creature's data does not appear
    // first.
    UpdateUI(std::move(creature), std::move(details));
    onCreatureModified = std::move(onModified);
    Show();
}

void ResistDetailsController::UpdateUI(Ptr<FUserCreature> creature, Ptr<FResistModifyDetails> details) {
    // A new wrapper starts with three empty ids, which clears earlier choices. Both pointers have
    // to be set before UpdateDetails, which dereferences them.
    detailsWrapper = std::make_shared<ResistDetailsWrapper>();
    detailsWrapper->creature = std::move(creature);
    detailsWrapper->modifyDetails = std::move(details);
    UpdateDetails();
    UpdateModifyButton(true);
}

void ResistDetailsController::UpdateDetails() {
    const FUserCreature& creature = *detailsWrapper->creature;
    const FResistModifyDetails& offer = *detailsWrapper->modifyDetails;
    CreatureIcon->SetTexture(Prefabs::creatures().GetIconByName(creature.name, creature.ancient));
    SpecIcon->SetTexture(Sprites::GetAttackerTypeSmall(creature.isAttacker));
    Name->SetText(fmt::format("{0} {1} CP", creature.GetDisplayName(), creature.cp));
    const std::string element(EnumName(creature.resistFor));
    ResistDescr->SetText(Localized("resist.forType." + element + ".withValue", Utils::roundPercent(creature.resist)));
    GeneralDescr->SetText(Localized("resist.sacrificeDescriptionForType." + element));
    ExpectedResultDescr->SetText(Localized("resist.expectedResult", ResistDetailsWrapper::ResultResistMinPercent(offer),
                                           ResistDetailsWrapper::ResultResistMaxPercent(offer)));
    MatchingCreaturesDescr->SetText(
        LocalizedCount("resist.matchingCreatures", offer.matchingCreatures, offer.matchingCreatures));
    // The tier badge is optional; the other fields used here have to be bound.
    if (creatureTier) creatureTier->Init(creature.tier);
    for (size_t i = 0; i < SlotButtons.size(); ++i)
        SlotButtons[i]->SetData(detailsWrapper, int(i));
}

// Passing true doesn't force the button on: all three slots have to be filled and the offer has to
// allow a gain. Passing false disables it regardless.
void ResistDetailsController::UpdateModifyButton(bool enable) {
    ModifyButton->SetInteractable(enable && detailsWrapper->AllSacrificeCreaturesSelected() &&
                                  detailsWrapper->CanModifyResist());
}

void ResistDetailsController::OnResistModify() {
    // The maximum is tested before the slots, so a creature that can't gain gets that message even
    // when no slot is filled.
    if (!detailsWrapper->CanModifyResist())
        return FadeNotification::ShowError(Localized("key.ServiceException.Cause.RESIST_ALREADY_MAX_REACHED"));
    if (!detailsWrapper->AllSacrificeCreaturesSelected())
        return FadeNotification::ShowError(Localized("key.error.noCreaturesSelectedToModifyResist"));
    ModalDialog::Show(Localized("resist.modifyConfirmationQuestion"), Bind(this, &ResistDetailsController::Modify));
}

// Runs once the question is confirmed. The ids, the handler and the wrapper are copied first,
// because the dialog may be closed or reopened with other data before the reply comes.
void ResistDetailsController::Modify() {
    const std::array<std::string, 3> sacrificed = detailsWrapper->sacrificeCreatureIds;
    const double started = Time::Real();
    // Disabled for as long as the request is pending, so the same sacrifice can't be sent twice.
    UpdateModifyButton(false);
    StartEffects();
    OrderedSet<std::string> ids;
    for (const std::string& id : sacrificed)
        ids.insert(id);
    const Ref<ResistDetailsController> dialog = this;
    const ModifiedHandler onModified = onCreatureModified;
    const std::shared_ptr<ResistDetailsWrapper> display = detailsWrapper;
    Services::userCreature.ModifyResist(detailsWrapper->creature->id, ids)
        .OnSuccess([dialog, display, sacrificed, onModified, started](const Ptr<FResistModifyResult>& result) {
            // Comes before the test of the dialog, since the change has to reach the handler and
            // the caches even when there is nothing left to redraw.
            ApplyEverywhere(result, sacrificed, onModified);
            // Reopened since for another creature, the dialog is no longer this change's to redraw.
            if (dialog && dialog->Object().IsActive() && dialog->detailsWrapper == display)
                dialog->StartRoutine(dialog->ShowResult(result, started));
        })
        .OnFail(Bind(this, [this, display](const Ptr<FServiceError>& error) {
            // The chosen ids are still in the wrapper after a failure, so the button becomes
            // usable again without a new choice. The error is shown whichever display is current.
            if (detailsWrapper == display) {
                FinishEffects();
                UpdateModifyButton(true);
            }
            FadeNotification::ShowError(error);
        }));
}

void ResistDetailsController::ApplyEverywhere(const Ptr<FResistModifyResult>& result,
                                              const std::array<std::string, 3>& sacrificed,
                                              const ModifiedHandler& onModified) {
    // The handler is optional and runs before the caches change, so it must not count on the cache
    // already holding the new creature.
    if (onModified) onModified(result->creature);
    Cache::UserCreatures().UpdateCreature(result->creature);
    Cache::UserCreatures().RemoveCreature({sacrificed.begin(), sacrificed.end()});
}

// The result is taken by value because the coroutine goes on after the reply's callback has
// returned, and a reference could dangle across the wait.
Routine ResistDetailsController::ShowResult(Ptr<FResistModifyResult> result, double started) {
    // A reply 1.5 seconds after the start waits another 3.5; one after 6 seconds gives -1 and is
    // shown without a wait.
    const double left = started + effectSeconds - Time::Real();
    if (left > 0) co_await WaitForSeconds(float(left));
    FinishEffects();
    // The new offer and empty slots are shown whether or not the resistance changed;
    // newResistValue only picks the message.
    UpdateUI(result->creature, result->modifyDetails);
    if (result->newResistValue)
        FadeNotification::Show(Localized("resist.modifySuccess", Utils::roundPercent(result->creature->resist)));
    else
        FadeNotification::Show(Localized("resist.modifyFailure"));
}

void ResistDetailsController::StartEffects() {
    effect = StartEffect(Prefabs::sprites.sacrificeMasterEffect, CreatureIcon->Object());
    for (const Ref<ResistSacrificeSlotButton>& slot : SlotButtons)
        slot->StartEffects();
}

void ResistDetailsController::FinishEffects() {
    FinishEffect(effect);
    for (const Ref<ResistSacrificeSlotButton>& slot : SlotButtons)
        slot->FinishEffects();
}

void ResistDetailsController::Close() {
    GameContext::i->FlashingPanelChange(Bind(this, [this] { SmoothHide(); }));
}

void ResistDetailsController::OnHide() {
    // Closed while the sacrifice plays, the effects end with it; the reply still reaches the caches.
    FinishEffects();
}

} // namespace KorvelithGo
