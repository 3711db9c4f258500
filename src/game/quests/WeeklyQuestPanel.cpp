/*
 * Shows the weekly quest, either as a page of the quest dialog or on an obelisk, with its map of
 * fragments, its wait and its buttons. On an obelisk the data comes in with the obelisk's details;
 * in the menu the panel asks the server itself, when it is enabled and again on a timer. Both ways
 * meet in FillInfo, which redraws everything from the quest and can be repeated at any time. The
 * buttons send requests whose answers lead back to a refill or to the general update handlers. The
 * last obelisk details are kept, because the fragment button depends on them as well as on the
 * quest.
 */
#include "game/quests/WeeklyQuestPanel.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/Text.h"
#include "game/quests/ObeliskPanelController.h"
#include "game/quests/QuestPanel.h"
#include "game/quests/QuestRules.h"
#include "game/shop/ShopController.h"
#include "game/world/LocationManager.h"
#include "game/world/WorldContext.h"
#include "game/world/menu/MainMenuDialog.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FObeliskDetails.h"
#include "protocol/messages/FQuestCompleted.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FWeeklyQuest.h"
#include "protocol/messages/FWeeklyQuestFragment.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/BackButtonBehaviour.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/resources/Prefabs.h"
#include "shell/tabs/TabNavigator.h"
#include "shell/widgets/InteractiveButton.h"
#include "shell/widgets/TextTimer.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"
#include "util/StopInvocationException.h"

#include <algorithm>

namespace KorvelithGo {
namespace {

std::string Text(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

/// Null for bytes that are no picture.
TexturePtr DecodeFragment(const std::vector<uint8_t>& bytes, std::string name) {
    std::optional<engine::Picture> picture = engine::Picture::Decode(bytes);
    return picture ? engine::Texture::FromPicture(std::move(*picture), std::move(name)) : nullptr;
}

// A count of 3 reads "×3".
std::string Count(int count) {
    return fmt::format("\u00D7{}", count);
}

// A missing location manager counts as no signal.
bool LocationIsOk() {
    const LocationManager* locations = GameContext::i ? GameContext::i->locationManager.Get() : nullptr;
    return locations && locations->GetGpsState() == LocationManager::GpsState::OK;
}

} // namespace

// Tells the two homes of the panel apart: inside a QuestPanel it fetches its own data, elsewhere
// it waits for FillInfo. Inactive parents count too, so the answer does not depend on the dialog
// being visible.
bool WeeklyQuestPanel::InMenu() const {
    return Object().FindInParents<QuestPanel>(Search::IncludeInactive) != nullptr;
}

void WeeklyQuestPanel::OnStart() {
    FindBottomButtons();
    Every(5, [this] { UpdateLocation(); }, 5);
}

// Called once, from OnStart, since each call would add the click listeners again. The buttons are
// found by object name, so renaming one in the view leaves its reference empty, and
// FillBottomButtons then skips it.
void WeeklyQuestPanel::FindBottomButtons() {
    if (!IsTab() || !BottomSettings) return;
    // The count's own text where the button names one, so that the caption stays; else its first text.
    const auto countText = [](GameObject& button) {
        GameObject* count = button.Find("Count", Search::IncludeInactive);
        return Ref<engine::Text>((count ? *count : button).FindInChildren<engine::Text>(Search::IncludeInactive));
    };
    if (GameObject* reset = BottomSettings->Find("ResetQuestBtn", Search::IncludeInactive)) {
        _resetQuestBtn = reset->Get<Button>();
        _resetQuestCountText = countText(*reset);
        _resetQuestBtn->onClick.AddListener(Bind(this, &WeeklyQuestPanel::OnResetQuest));
    }
    if (GameObject* dig = BottomSettings->Find("UseShovelBtn", Search::IncludeInactive)) {
        _useShovelBtn = dig->Get<InteractiveButton>();
        _useShovelCountText = countText(*dig);
        _useShovelBtn->onClick.AddListener(Bind(this, &WeeklyQuestPanel::OnUseShovel));
    }
    if (GameObject* shop = BottomSettings->Find("ShopButton", Search::IncludeInactive)) {
        _shopButton = shop->Get<InteractiveButton>();
        _shopButton->onClick.AddListener(Bind(this, &WeeklyQuestPanel::OpenShovelShop));
    }
}

void WeeklyQuestPanel::OnEnable() {
    if (InMenu()) GetWeeklyQuestInfo();
}

void WeeklyQuestPanel::UpdateLocation() {
    // A hidden panel makes no requests. On an obelisk this does nothing either, as OnEnable asks
    // for data just in the menu.
    if (Object().IsActiveSelf() && IsActive()) OnEnable();
}

void WeeklyQuestPanel::FillInfo(const Ptr<FObeliskDetails>& details, bool tooFar, double sinceArrival) {
    // Stored first, because the fill below reads it to decide on the fragment button and the
    // distance message.
    _obelisk = details;
    FillInfo(details->weeklyQuest, true, tooFar, sinceArrival);
    // Comes after the fill, which hides the large picture by passing null; in the other order a
    // new fragment would vanish as soon as it was shown.
    HandleFragment(details);
}

void WeeklyQuestPanel::FillInfo(const Ptr<FWeeklyQuest>& quest, bool isObelisk, bool tooFar, double sinceArrival) {
    // Hidden up front: FillAction shows the button again on one path alone, so under an error
    // message it stays hidden.
    SetFragmentButtonVisible(false, false);
    HandleFragment(nullptr);
    const bool active = quest && quest->isActive();
    noQuestsContainer->SetActive(!quest);
    mapGridContainer->SetActive(bool(quest));
    screenshotsContainer->SetActive(active);
    if (quest) {
        const auto description = QuestRules::DescribeWeekly(
            *quest, isObelisk, QuestRules::getFragmentButtonAvailable(quest.Get(), _obelisk.Get()));
        descriptionTop->SetText(Text(description.top));
        descriptionBot->SetText(description.bottom.empty() ? std::string() : Text(description.bottom));
        // Without a value the lower text keeps the visibility it had.
        if (description.bottomShown) descriptionBot->SetActive(*description.bottomShown);
        FillGrid(*quest);
    }
    cooldown->SetActive(bool(quest));
    // A refill from the same details keeps the wait running from their arrival.
    const int left = quest ? QuestRules::CooldownLeft(quest->nextWeeklyQuestIn, sinceArrival) : 0;
    if (left > 0) cooldown->Init(float(left), [] {});
    FillAction(quest.Get(), isObelisk, tooFar);
    FillBottomButtons(quest.Get());
}

void WeeklyQuestPanel::FillGrid(const FWeeklyQuest& quest) {
    // The cell's index is the fragment's number, so the order of the templates must match the
    // numbering the quest uses for its open, dug and current fragments.
    for (int n = 0; n < int(templates.size()); ++n) {
        FragmentTemplate& cell = *templates[size_t(n)];
        const auto open = quest.openFragments.find(n);
        if (open == quest.openFragments.end()) {
            cell.digged->SetActive(false);
            cell.current->SetActive(false);
            // A closed cell is made transparent but keeps its texture and bytes, so the same
            // fragment can come back without decoding. Bytes that gave no picture leave no texture
            // and are tried again at each refill.
            cell.map->SetColor(Transparent);
            continue;
        }
        // A refill every few seconds brings the same nine pictures again: only a changed one is decoded.
        if (cell.shown != open->second || !cell.map->GetTexture()) {
            cell.map->SetTexture(DecodeFragment(open->second, fmt::format("fragment-{}", n)));
            cell.shown = open->second;
        }
        cell.map->SetColor(colors::white);
        cell.digged->SetActive(std::ranges::find(quest.digFragments, n) != quest.digFragments.end());
        cell.current->SetActive(n == quest.currentFragment);
    }
}

void WeeklyQuestPanel::FillAction(const FWeeklyQuest* quest, bool isObelisk, bool tooFar) {
    noQuestTitle->SetActive(!quest);
    if (!quest) noQuestDescr->SetText(Text("key.quest.weekly.noQuest.descr"));
    const int fromLevel = UserProfile::config->weeklyQuestAvailableFromLevel;
    // The cases are tested in order, and the first that holds decides the message. With a required
    // level of 5, a player at level 4 sees the level message even when standing too far away; at
    // level 5 the distance counts next.
    if (UserProfile::avaUpdate->level < fromLevel) {
        ShowError(LocalizationManager::GetLocalizedValue("key.error.quest.weekly.level", fromLevel));
    } else if (isObelisk && _obelisk && tooFar) {
        ShowError(Text("key.error.quest.tooFar"));
    } else {
        ShowError(std::nullopt);
        // At an obelisk within reach, a missing quest is an invitation to fetch the first
        // fragment, so the text written above is replaced and the title goes.
        if (!quest && isObelisk) {
            noQuestDescr->SetText(Text("key.quest.weekly.descr.getFirstFragment"));
            noQuestTitle->SetActive(false);
        }
        SetFragmentButtonVisible(isObelisk && QuestRules::getFragmentButtonAvailable(quest, _obelisk.Get()), true);
    }
    if (GameObject* parent = noQuestTitle->Object().Parent()) GameObjectEx::ForceRebuildLayouts(*parent);
}

void WeeklyQuestPanel::FillBottomButtons(const FWeeklyQuest* quest) {
    const bool active = quest && quest->isActive();
    if (_resetQuestBtn) {
        const bool offered = active && quest->extraQuestsAvailable >= 1;
        _resetQuestBtn->SetActive(offered);
        if (offered && _resetQuestCountText) _resetQuestCountText->SetText(Count(quest->extraQuestsAvailable));
    }
    // The shovel and the shop button take turns, so both are needed. While digging, 2 shovels show
    // the shovel button with "×2", and 0 shovels show the shop button instead. Without an active
    // quest, or with a completed one, neither is shown.
    if (!_useShovelBtn || !_shopButton) return;
    const bool digging = active && !quest->completed;
    const bool hasShovel = digging && quest->shovelsAvailable >= 1;
    _useShovelBtn->SetActive(hasShovel);
    if (_useShovelCountText) {
        _useShovelCountText->SetActive(hasShovel);
        if (hasShovel) _useShovelCountText->SetText(Count(quest->shovelsAvailable));
    }
    _shopButton->SetActive(digging && !hasShovel);
}

// Plays the flight of a newly won fragment into the grid, or hides the large picture. Null is a
// plain request to hide it.
void WeeklyQuestPanel::HandleFragment(const Ptr<FObeliskDetails>& details) {
    if (details && details->weeklyQuest && details->weeklyQuest->completed) {
        SetFragmentButtonVisible(false, false);
        return;
    }
    const bool fresh = details && details->justOpened && details->fragment && !details->fragment->data.empty();
    // The same details can fill the panel more than once; remembering them keeps the animation
    // from starting again each time.
    if (fresh && details != _animated) {
        _animated = details;
        const std::optional<Vec2> delta = QuestRules::TargetPositionDeltas(details->fragment->fragmentNumber);
        TexturePtr picture = delta ? DecodeFragment(details->fragment->data, "fragment-new") : nullptr;
        // A number outside the grid, or bytes that are no picture, show nothing large: the grid shows what it can.
        if (picture) {
            fragmentImg->SetTexture(std::move(picture));
            fragmentImg->SetActive(true);
            SmartCoroutine::Start(this, AnimateFragment(RectTransform::Of(fragmentImg->Object()), *delta));
            return;
        }
    }
    fragmentImg->SetActive(false);
}

// Shows the large picture for two seconds, then shrinks and moves it to its cell within half a
// second. Afterwards the rectangle gets its first size and place back, ready for the next
// fragment.
Routine WeeklyQuestPanel::AnimateFragment(Ref<RectTransform> rect, Vec2 delta) {
    // Measured on the first run and kept. A run that begins while an earlier one is moving the
    // rectangle would otherwise take a half-shrunk state for the original.
    if (_fragmentImgOriginalSize == Vec2{0}) {
        _fragmentImgOriginalSize = rect->SizeDelta();
        _fragmentImgOriginalPosition = rect->AnchoredPosition();
    }
    const Vec2 startSize = _fragmentImgOriginalSize, startPosition = _fragmentImgOriginalPosition;
    const Vec2 targetSize{QuestRules::fragmentCell}, targetPosition = startPosition + delta;
    rect->SetSizeDelta(startSize);
    rect->SetAnchoredPosition(startPosition);
    co_await WaitForSeconds(2);
    const double start = engine::Time::Real();
    constexpr double duration = 0.5;
    while (engine::Time::Real() - start < duration) {
        // A quarter of a second in, t is 0.25 / 0.5 = 0.5, halfway. The clock is read again after
        // the loop's test and may have passed the end by then, so t is held at 1.
        const float t = std::clamp(float((engine::Time::Real() - start) / duration), 0.0f, 1.0f);
        rect->SetSizeDelta(glm::mix(startSize, targetSize, t));
        rect->SetAnchoredPosition(glm::mix(startPosition, targetPosition, t));
        co_await WaitForEndOfFrame();
    }
    rect->SetSizeDelta(startSize);
    rect->SetAnchoredPosition(startPosition);
    fragmentImg->SetActive(false);
}

void WeeklyQuestPanel::SetFragmentButtonVisible(bool visible, bool interactable) {
    getFragmentBtn->SetActive(visible);
    getFragmentBtn->SetInteractable(interactable);
}

// No text hides the container; the old wording stays in it unseen.
void WeeklyQuestPanel::ShowError(const std::optional<std::string>& text) {
    errorContainer->SetActive(text.has_value());
    if (text) errorText->SetText(*text);
}

void WeeklyQuestPanel::OpenWeeklyQuestFragment() {
    if (!_obelisk) return;
    // Reasons known from the details are answered here without a request, and the first that fits
    // is shown. An obelisk without a weekly quest skips these tests, so that the first fragment
    // can be fetched.
    if (const Ptr<FWeeklyQuest>& quest = _obelisk->weeklyQuest) {
        std::string_view refusal;
        if (quest->allOpen)
            refusal = "key.error.allFragmentsAreOpen";
        else if (quest->completed)
            refusal = "key.error.questAlreadyCompleted";
        else if (!quest->isActive())
            refusal = "key.error.questIsReset";
        else if (_obelisk->fragment && !_obelisk->fragment->data.empty())
            refusal = "key.error.alreadyGotFragmentFromThisObelisk";
        if (!refusal.empty()) {
            FadeNotification::ShowError(Text(refusal));
            return;
        }
    }
    // The button stays visible but locked until the answer, so a second tap cannot send the
    // request twice.
    SetFragmentButtonVisible(true, false);
    Services::player
        .OpenWeeklyQuestFragment(FClientRequest::CurrentLocation(),
                                 New<FBuildingRequest>(_obelisk->id, _obelisk->coords, std::nullopt))
        .OnSuccess(Bind(this,
                        [this, id = _obelisk->id](Ptr<FObeliskDetails> details) {
                            // Unlocked before the details are handled: handling them refills the
                            // panel, which may hide the button, and this call would bring it back
                            // if it came later.
                            SetFragmentButtonVisible(true, true);
                            // The id was captured when the request was sent. If another obelisk is
                            // shown by now, the late answer must not replace it.
                            if (details && GameContext::i->Obelisk().Shows(id)) details->Handle();
                        }))
        .OnFail(Bind(this, [this](Ptr<FServiceError> error) {
            SetFragmentButtonVisible(true, true);
            FadeNotification::ShowError(error);
        }));
}

void WeeklyQuestPanel::OnResetQuest() {
    ModalDialog::Show(Text("key.modal.weeklyQuestReset"), Bind(this, &WeeklyQuestPanel::ResetQuest));
}

void WeeklyQuestPanel::ResetQuest() {
    // A reset leaves no quest, so the panel is filled with null instead of being asked for again.
    Services::player.ResetWeeklyQuest(FClientRequest::CurrentLocation())
        .OnSuccess(Bind(this, [this] { FillInfo(Ptr<FWeeklyQuest>(), false, true); }))
        .OnFail(FadeNotification::ShowError);
}

// Checks what can be checked before asking the player to confirm: no dig under way, a usable
// button and a location signal.
void WeeklyQuestPanel::OnUseShovel() {
    if (_digging.IsOn()) return;
    if (!_useShovelBtn->IsInteractable()) {
        FadeNotification::ShowError(Text("key.ServiceException.Cause.NO_MORE_SHOVELS"));
        return;
    }
    if (!LocationIsOk()) {
        FadeNotification::ShowError(Text("key.error.gps.signal.notFound"));
        return;
    }
    ModalDialog::Show(Text("key.modal.weeklyQuestUseShovel"), Bind(this, &WeeklyQuestPanel::UseShovel));
}

void WeeklyQuestPanel::UseShovel() {
    // The token is taken after the confirmation, not before the question, so a cancelled dialog
    // blocks nothing. An empty token means that another dig is still running. The request keeps
    // the token, which holds off further digs until it is done.
    const InFlight::Token digging = _digging.Begin();
    if (!digging) return;
    Cache::Bag().RemoveFromCache(ItemType::SHOVEL, 1);
    Services::Item.UseShovel(FClientRequest::CurrentLocation())
        .Keeping(digging)
        .OnSuccess(Bind(this, &WeeklyQuestPanel::OnDug))
        .OnFail(FadeNotification::ShowError);
}

void WeeklyQuestPanel::OnDug(const Ptr<FUpdate>& update) {
    if (!update) return;
    // The update is applied whatever the dig found. A completed quest among its messages is the
    // sign of success; without one the player is told that there is no treasure here, and the
    // dialogs stay open.
    update->OnServerUpdate();
    if (!update->FindFirst<FQuestCompleted>()) {
        FadeNotification::ShowError(Text("key.error.noTreasureHere"));
        return;
    }
    // On success the quest dialog and the main menu both close.
    if (tabNavigator) tabNavigator->OnHideEvent.Invoke();
    if (WorldContext::i && WorldContext::i->IsPanelVisible(Prefabs::ui.mainMenuDialog))
        WorldContext::i->GetPanel<MainMenuDialog>(Prefabs::ui.mainMenuDialog).HideSilent();
}

void WeeklyQuestPanel::OpenShovelShop() {
    BackButtonBehaviour::SetPriorityOrder("/WeeklyQuestPanel", "/ShopPanel");
    ShopController& shop = GameContext::i->ShopPanel();
    shop.ShowFiltered([](ItemType item) { return item == ItemType::SHOVEL; });
    // Shovels may have been bought, so the quest is read again on closing the shop, and the
    // buttons follow the new count.
    shop.onClose = Bind(this, &WeeklyQuestPanel::GetWeeklyQuestInfo);
}

// The menu's way of filling the panel: the quest comes without an obelisk, so the fragment button
// stays hidden.
void WeeklyQuestPanel::GetWeeklyQuestInfo() {
    Services::player.GetWeeklyQuest(FClientRequest::CurrentLocation())
        .OnSuccess(Bind(this, [this](Ptr<FWeeklyQuest> quest) { FillInfo(quest, false, true); }))
        .OnFail(FadeNotification::ShowError);
}

} // namespace KorvelithGo
