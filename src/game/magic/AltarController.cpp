/*
 * Runs the altar dialog, where players fill rune slots and the owner casts or changes the spell.
 * UpdateDetails draws the altar and hands its details to the slot buttons; ShowWithDetails calls
 * it on opening, and TryUpdateDetails on later news of the same building. OnFrame polls the server
 * once an altar is set, and its answers, like those to rune and cast requests, are applied as
 * server updates instead of being drawn directly. The password hash given on opening goes along
 * with the polling and rune requests.
 */
#include "game/magic/AltarController.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/magic/MagicRules.h"
#include "game/magic/RecipeList.h"
#include "game/shop/ShopController.h"
#include "game/world/WorldContext.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FAltarDetails.h"
#include "protocol/messages/FBagItem.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUpdate.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/BackButtonBehaviour.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "shell/widgets/InteractiveButton.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

int RuneCountOf(const FAltarDetails& details) {
    // The count depends on the recipe and its level, and the config must be loaded, as it is
    // dereferenced here.
    return int(MagicRules::RunesOf(*UserProfile::config, details.recipeName, details.recipeLevel).size());
}

/// The rune that the altar's spell wants in that slot; none for a slot that it does not use.
std::optional<ItemType> RuneOfSlot(const FAltarDetails& details, int slot) {
    const std::vector<ItemType> runes =
        MagicRules::RunesOf(*UserProfile::config, details.recipeName, details.recipeLevel);
    // For a spell of three runes, slots 0 to 2 name a rune, while -1 and 3 give none.
    if (slot < 0 || size_t(slot) >= runes.size()) return std::nullopt;
    return runes[size_t(slot)];
}

std::string Localized(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

void ApplyUpdate(const Ptr<FUpdate>& update) {
    update->OnServerUpdate();
}

} // namespace

// Rune slots

void RuneSlotButton::SetData(Ptr<FAltarDetails> altarDetails, std::optional<std::string> altarPasswordHash, int slot) {
    // Keeps what PutOrTakeRune needs for its requests, then draws the slot. It runs again on each
    // redraw of the altar, so each case below sets the rune, the owner text and the background in
    // full: a slot can go from one look to another, and a property left out would keep its old
    // value.
    _altarDetails = std::move(altarDetails);
    _altarPasswordHash = std::move(altarPasswordHash);
    _slot = slot;
    const std::vector<ItemType> runes =
        MagicRules::RunesOf(*UserProfile::config, _altarDetails->recipeName, _altarDetails->recipeLevel);
    switch (MagicRules::LookOfSlot(*_altarDetails, int(runes.size()), slot)) {
    case MagicRules::SlotLook::Unused:
        rune->SetActive(false);
        owner->SetText("");
        bg->SetColor(HalfAlpa);
        break;
    case MagicRules::SlotLook::Filled:
        rune->SetActive(true);
        // A filled slot is expected to have both an owner name and a rune in the recipe, since
        // both are looked up with at.
        owner->SetText(_altarDetails->runeOwnerNames.at(slot));
        rune->SetTexture(Sprites::GetItemByName(runes.at(size_t(slot))));
        bg->SetColor(Color(1, 1, 1, 1));
        break;
    case MagicRules::SlotLook::Empty:
        rune->SetActive(true);
        rune->SetTexture(Sprites::GetRuneSlot(EnumName(runes.at(size_t(slot)))));
        owner->SetText("");
        bg->SetColor(HalfAlpa);
        break;
    }
}

void RuneSlotButton::PutOrTakeRune() {
    // Before SetData there is no altar to act on. While a put or a take is under way _sending is
    // on, so a second tap sends nothing.
    if (!_altarDetails || _sending.IsOn()) return;
    const auto request = New<FBuildingRequest>(_altarDetails->buildingId, _altarDetails->coords, std::nullopt);
    // The owner map decides the direction: an occupied slot means taking the rune, a free one
    // means putting one in.
    if (_altarDetails->runeOwners.contains(_slot)) {
        // Only the player whose id is recorded for the slot may take the rune back; without user
        // info the request is refused as well.
        if (!UserProfile::userInfo || _altarDetails->runeOwners.at(_slot) != UserProfile::userInfo->userId) {
            FadeNotification::ShowError(Localized("key.error.cantTakeAnotherUsersRune"));
            return;
        }
        // A rune in a slot that the spell no longer uses is not given back.
        const std::optional<ItemType> given = RuneOfSlot(*_altarDetails, _slot);
        // The rune is worked out before sending, because the button may show other details or be
        // gone when the answer comes. The callback therefore works with captured values and
        // reaches the button only through its Ref.
        Services::magic.TakeRune(request, _altarPasswordHash, _slot)
            .Keeping(_sending.Begin())
            .OnSuccess([button = Ref(this), given](Ptr<FUpdate> update) {
                // The bag is credited only after the server has agreed, so a failed request leaves
                // the count as it was.
                if (given) Cache::Bag().OnCacheEntryUpdate(*given, [](FBagItem& item) { item.count += 1; });
                ApplyUpdate(update);
                if (button && button->IsActive()) SoundManager::PlaySound(SoundResources::state_change);
            })
            .OnFail(FadeNotification::ShowError);
        return;
    }
    // A slot that the spell does not use takes no rune.
    const std::optional<ItemType> wanted = RuneOfSlot(*_altarDetails, _slot);
    if (!wanted) return;
    Services::magic.PutRune(request, _altarPasswordHash, _slot)
        .Keeping(_sending.Begin())
        .OnSuccess([button = Ref(this), spent = *wanted](Ptr<FUpdate> update) {
            // The rune has left the bag; the update brings the altar alone.
            Cache::Bag().RemoveFromCache(spent, 1);
            ApplyUpdate(update);
            // The slot sounds while the altar is shown; closed meanwhile, the rune only takes its place.
            if (button && button->IsActive()) SoundManager::PlaySound(SoundResources::click);
        })
        .OnFail([](Ptr<FServiceError> error) {
            // A refusal may carry the altar as it now stands; it refreshes the dialog before the message.
            if (error && !error->args.empty())
                if (const auto details = error->args.front().AsMessageOrNull<FAltarDetails>()) details->Handle();
            FadeNotification::ShowError(error);
        });
}

// The dialog

AltarController& AltarController::Get() {
    AltarController& dialog = WorldContext::i->GetPanel<AltarController>(Prefabs::ui.altarPanel);
    // Remembered here so that Existing can return the dialog later without asking the world for
    // the panel.
    i = &dialog;
    return dialog;
}

AltarController* AltarController::Existing() {
    return i.Get();
}

void AltarController::ShowWithDetails(std::optional<std::string> passwordHash, Ptr<FAltarDetails> altarDetails) {
    // The hash must be stored before UpdateDetails, which passes it on to the slots; the other way
    // round they would send the previous altar's hash.
    _passwordHash = std::move(passwordHash);
    UpdateDetails(std::move(altarDetails));
    Show();
    SoundManager::PlayMusic(MusicResources::music_active_objects);
}

void AltarController::OnHide() {
    // Ends the music that ShowWithDetails started.
    SoundManager::PlayMusic(MusicResources::music_common);
}

void AltarController::UpdateDetails(Ptr<FAltarDetails> details) {
    // This request is what polling, casting and changing the spell send, and TryUpdateDetails
    // compares its id to tell whether news concerns the altar on show.
    _altarRequest = New<FBuildingRequest>(details->buildingId, details->coords, std::nullopt);
    spellName->SetText(LocalizedTitles::Recipe(details->recipeName, details->recipeLevel));
    spellDescr->SetText(LocalizedTitles::RecipeDescr(details->recipeName, details->recipeLevel));
    // A button that is not set is skipped. Buttons beyond the runes of the recipe are still given
    // the details, so that they can draw themselves as unused.
    for (size_t slot = 0; slot < runeButtons.size(); ++slot)
        if (runeButtons[slot]) runeButtons[slot]->SetData(details, _passwordHash, int(slot));
    // By nickname: the details carry no owner id.
    const bool owner = UserProfile::userInfo && UserProfile::userInfo->nickname == details->ownerNickname;
    castButton->SetActive(owner);
    changeSpellButton->SetActive(owner);
    // Ownership decides whether the button is visible, the state of the runes whether it can be
    // pressed: an owner sees it disabled until CanCast accepts the altar.
    castButton->SetInteractable(MagicRules::CanCast(*details, RuneCountOf(*details)));
    ownerNickName->SetText(details->ownerNickname);
    ownerNickName->SetActive(!owner);
    ownerNickNameContainer->SetActive(!owner);
    recipeImg->SetTexture(Sprites::GetRecipeByName(EnumName(details->recipeName)));
}

void AltarController::TryUpdateDetails(Ptr<FAltarDetails> details) {
    // An answer may arrive after the dialog has closed or moved on to another altar; such details
    // are dropped, or they would replace the altar on show.
    if (IsActive() && _altarRequest && _altarRequest->id == details->buildingId) UpdateDetails(std::move(details));
}

void AltarController::OnFrame() {
    if (!_altarRequest || Time::Real() - _lastUpdateTime < UpdatePeriodSec) return;
    // Stamped when the request is sent and not when it is answered, so a slow or failing server is
    // asked once a period instead of on each frame.
    _lastUpdateTime = Time::Real();
    Services::magic.GetAltarDetails(_altarRequest, _passwordHash)
        .OnSuccess(ApplyUpdate)
        .OnFail(FadeNotification::ShowError);
}

void AltarController::CastSpell() {
    if (!castButton->IsInteractable()) {
        FadeNotification::ShowError(Localized("key.error.youAreNotAltarOwner"));
        return;
    }
    // Begin gives an empty token while an earlier cast is still under way, which ends a repeated
    // tap here. Keeping ties the token to the request, so casting is possible again once that is
    // over.
    const InFlight::Token casting = _casting.Begin();
    if (!casting) return;
    Services::magic.CastSpell(_altarRequest)
        .Keeping(casting)
        .OnSuccess(Bind(this, &AltarController::OnSpellCastDone))
        .OnFail(FadeNotification::ShowError);
}

void AltarController::OnSpellCastDone(Ptr<FUpdate> update) {
    // The answer may come once the player has closed the dialog: nothing is then hidden behind a fade.
    if (IsActive()) SmoothHide();
    SoundManager::PlaySound(SoundResources::magic_touch);
    // An answer without an update is accepted here, whereas ApplyUpdate needs one.
    if (update) update->OnServerUpdate();
    FadeNotification::Show(Localized("key.altar.castDone"));
}

void AltarController::ChangeSpell() {
    if (!changeSpellButton->IsInteractable()) {
        FadeNotification::ShowError(Localized("key.error.youAreNotAltarOwner"));
        return;
    }
    BackButtonBehaviour::SetPriorityOrder("/AltarPanel", "/SelectRecipe");
    SelectRecipeDialog::Get().Show(Bind(this, &AltarController::DoChangeSpell));
}

void AltarController::DoChangeSpell(RecipeType recipe) {
    // The recipe list is hidden only on confirmation, so a player who declines can still pick
    // another recipe from it.
    ModalDialog::Show(Localized("key.altar.recipe.change"), Bind(this, [this, recipe] {
                          SelectRecipeDialog::Get().Hide();
                          // The answer goes through TryUpdateDetails, so it is drawn only if this
                          // altar is still on show.
                          Services::magic.ChangeAltarSpell(_altarRequest, recipe)
                              .OnSuccess(Bind(this, &AltarController::TryUpdateDetails))
                              .OnFail(FadeNotification::ShowError);
                      }));
}

void AltarController::OpenShop() {
    BackButtonBehaviour::SetPriorityOrder("/AltarPanel", "/ShopPanel");
    // Only rune types pass the filter, the items that the slots of an altar take.
    GameContext::i->ShopPanel().ShowFiltered([](ItemType type) { return ItemTypeEx::IsRune(type); });
}

} // namespace KorvelithGo
