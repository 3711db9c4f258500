/*
 * Keeps the radar's list of creatures and draws it as a compact icon and a paged grid.
 * UpdateCreaturesOnRadar takes a server update, picks the creature for the icon and redraws the
 * grid if the panel is open. Paging and removals redraw through UpdateView as well. While a reward
 * video runs, canUpdateRadarType holds back both the redraw and the switch of size, and
 * UpdateRadarAfterReward draws again once the enlargement arrives or the wait runs out. A tap on a
 * cell puts the map's pointer on the creature and sends the camera to it.
 */
#include "game/magic/RadarController.h"

#include "engine/input/PointerRouter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/magic/MagicRules.h"
#include "game/videos/Reward.h"
#include "game/videos/RewardedVideoDialogPanel.h"
#include "game/videos/RewardedVideoManager.h"
#include "game/world/CameraControl.h"
#include "game/world/CreatureController.h"
#include "game/world/MapPlace.h"
#include "game/world/WorldContext.h"
#include "protocol/messages/FCreadexEntry.h"
#include "protocol/messages/FCreatureUpdate.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "protocol/messages/FWildCreature.h"
#include "protocol/messages/GeoCoords.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

// A chest is settled before name and entry are looked at. A creature without an entry, or with
// none caught, appears as a silhouette.
TexturePtr PictureOf(const FWildCreature& creature) {
    if (creature.chest) return Sprites::JournalIcons(EventLogType::CHEST_OPENED);
    const bool caught = creature.entry && creature.entry->caughtQuantity > 0;
    return caught ? Prefabs::creatures().GetIconByName(creature.name, creature.ancient)
                  : Prefabs::creatures().GetSilhouetteByName(creature.name);
}

} // namespace

// A cell

void RadarItemController::SetupItem(Ptr<FWildCreature> creature, Callback<void(Ptr<FWildCreature>)> onClick) {
    Object().SetActive(true);
    _creature = creature;
    _onClick = std::move(onClick);
    // An empty cell still keeps its callback; a tap then passes null, which OnCellClick ignores.
    if (!creature) {
        creatureImage->SetActive(false);
        return;
    }
    if (!creature->chest && creature->tier > 1) background->SetTexture(Sprites::GetTierLight(creature->tier));
    creatureImage->SetTexture(PictureOf(*creature));
}

void RadarItemController::OnClick() {
    if (_onClick) _onClick(_creature);
}

// The spinner

void RadarLoadingIndicator::OnCreate() {
    child->SetActive(false);
    Object().MoveToFront();
}

// A negative _startAt marks that nothing is running. The end time is noted instead of hiding at
// once, so OnFrame keeps the spinner for Duration longer: ended at 10.0, it goes after 10.5.
void RadarLoadingIndicator::Notify(RequestStatus status) {
    if (status == RequestStatus::START) {
        child->SetActive(true);
        _startAt = Time::Real();
    } else {
        _endAt = Time::Real();
        _startAt = -1;
    }
}

void RadarLoadingIndicator::OnFrame() {
    if (Time::Real() > _endAt + Duration && _startAt < 0) child->SetActive(false);
}

// The radar

void RadarController::OnCreate() {
    DialogBehaviour::OnCreate();
    if (RewardedVideoManager::i)
        RewardedVideoManager::i->RadarVideoInProgress.AddListener(Bind(this, &RadarController::RewardedVideoProgress));
}

void RadarController::OnDestroy() {
    if (RewardedVideoManager::i)
        RewardedVideoManager::i->RadarVideoInProgress.RemoveListener(
            Bind(this, &RadarController::RewardedVideoProgress));
}

void RadarController::PlayOnShowSound() {
    SoundManager::PlaySound(SoundResources::list_open);
}

void RadarController::PlayOnCloseSound() {
    SoundManager::PlaySound(SoundResources::list_close);
}

// INFINITY puts a creature without coordinates behind those with a known distance; without a
// player position all are equally far.
float RadarController::Distance(const FWildCreature& creature) const {
    const std::optional<maps::Coordinates> player = MapPlace::Player();
    if (!player || !creature.coords) return INFINITY;
    return glm::distance(player->convertCoordinateToVector(),
                         creature.coords->toGroundLevel().convertCoordinateToVector());
}

void RadarController::UpdateCreaturesOnRadar(Ptr<FCreatureUpdate> update) {
    if (!update) return;
    if (!Object().IsActiveSelf()) Show();
    // During a video the old size flag stays, while the list and the numbers below are still taken
    // over. A change between the ordinary and the enlarged radar starts again at the first page.
    if (canUpdateRadarType) {
        if (update->radarExtended != radarExtended) currentPageIndex = 0;
        radarExtended = update->radarExtended;
    }
    creatures = update->inRadar;
    radarSize = update->radarSize;
    radarExtendedSize = update->radarExtendedSize;
    radarExtendedMinutes = update->radarExtendedMinutes;
    UpdateRadarIcon(nullptr);

    bool shown = false;
    // The creature the map points at takes the icon before the nearest one, provided the server
    // still lists it; otherwise its pointer leaves the map.
    CreatureController* map = WorldContext::i ? WorldContext::i->creatureController.Get() : nullptr;
    if (map && map->GetCreaturePointerCreature()) {
        const Ptr<FWildCreature> pointer = map->GetCreaturePointerCreature();
        const bool listed =
            std::ranges::any_of(creatures, [&](const Ptr<FWildCreature>& each) { return each->id == pointer->id; });
        if (listed)
            shown = UpdateRadarIcon(pointer);
        else
            map->RemoveCreaturePointer(pointer->id);
    }
    if (!shown && !creatures.empty()) {
        const int nearest = MagicRules::NearestIndex(creatures, [this](const FWildCreature& creature) {
            const float d = Distance(creature);
            return d * d;
        });
        if (nearest >= 0) UpdateRadarIcon(creatures[size_t(nearest)]);
    }
    if (IsDetailedPanelOpen()) UpdateView();
}

void RadarController::RemoveCreatureFromRadar(const std::vector<std::string>& ids) {
    std::erase_if(creatures,
                  [&](const Ptr<FWildCreature>& each) { return std::ranges::find(ids, each->id) != ids.end(); });
    UpdateView();
}

void RadarController::RemoveCreatureFromRadar(const std::string& id, CreatureType type) {
    std::erase_if(creatures, [&](const Ptr<FWildCreature>& each) { return each->id == id; });
    UpdateView();
    // Any icon of that kind goes, even one that shows another creature of it.
    if (selectedCreatureType == type) UpdateRadarIcon(nullptr);
}

// Returns whether an icon is shown. A chest clears selectedCreatureType, so the type test in
// RemoveCreatureFromRadar does not match it.
bool RadarController::UpdateRadarIcon(const Ptr<FWildCreature>& creature) {
    if (!creature) {
        selectedCreatureType.reset();
    } else if (creature->chest) {
        selectedCreatureType.reset();
        radarIcon->SetTexture(PictureOf(*creature));
    } else {
        selectedCreatureType = creature->name;
        radarIcon->SetTexture(PictureOf(*creature));
    }
    radarIcon->SetActive(creature != nullptr);
    return creature != nullptr;
}

void RadarController::UpdateView() {
    // RewardedVideoProgress has emptied the grid for the spinner; drawing now would fill it again
    // too early.
    if (!canUpdateRadarType) return;
    GameObjectEx::ClearChildren(*gridPanel);
    descriptionForEmpty->SetActive(creatures.empty());
    if (creatures.empty()) {
        UpdateRadarIcon(nullptr);
        bonusBtn->SetActive(false);
        return;
    }
    // Sorts the member itself, so the page and cell indices below count from the nearest.
    MagicRules::SortNearest(creatures, [this](const FWildCreature& creature) { return Distance(creature); });
    const int count = int(creatures.size());
    // A list that has shrunk below the page shows its last page, not an empty grid.
    currentPageIndex = MagicRules::ClampPage(currentPageIndex, count);
    if (radarExtended) {
        singleTabHeader->SetActive(false);
        multiTabHeader->SetActive(true);
        GameObjectEx::ClearChildren(*pagesContainer);
        for (int page = 0; page < MagicRules::PageCount(count); ++page)
            GameObjectEx::InstantiateChild(*pagesContainer, page == currentPageIndex ? dotYellow : dotGray);
    } else {
        singleTabHeader->SetActive(true);
        multiTabHeader->SetActive(false);
        // The bonus is offered once the ordinary radar is full. With sizes 9 and 18 the label
        // reads +9.
        bonusBtn->SetActive(count >= radarSize);
        rewardCount->SetText(fmt::format("+{}", radarExtendedSize - radarSize));
    }
    // With 12 creatures, page 1 starts at index 9 and stops after 11, leaving three cells.
    for (int i = 0; i < CreaturesCountOnPage && currentPageIndex * CreaturesCountOnPage + i < count; ++i)
        InitCreatureCell(creatures[size_t(currentPageIndex * CreaturesCountOnPage + i)]);
}

void RadarController::InitCreatureCell(const Ptr<FWildCreature>& creature) {
    GameObject& cell = GameObjectEx::InstantiateChild(*gridPanel, itemTemplate);
    cell.Get<RadarItemController>().SetupItem(creature, Bind(this, &RadarController::OnCellClick));
}

void RadarController::OnCellClick(Ptr<FWildCreature> creature) {
    WorldContext* world = WorldContext::i.Get();
    if (!world || !world->creatureController || !creature) return;
    GameObject& target = world->creatureController->DisplayPointerOnCreature(creature);
    // Pointer input is off while the camera moves and comes back through the callback; without a
    // camera it has to come back here, or the screen would stay dead.
    PointerRouter::Get().SetEnabled(false);
    UpdateRadarIcon(creature);
    if (CameraControl* camera = CameraControl::Main())
        camera->ShowBuilding(&target, [] { PointerRouter::Get().SetEnabled(true); });
    else
        PointerRouter::Get().SetEnabled(true);
    CloseDetailedPannelClick();
}

void RadarController::SetVisible(bool visible) {
    openDetailsButton->SetActive(visible);
    if (!visible && detailedPannelBg) {
        _slide.Stop();
        detailedPannelBg->SetActive(false);
    }
}

void RadarController::OpenDetailedPannelClick() {
    if (!WorldContext::i || !WorldContext::i->IsGpsAvailable() || !GameContext::i->CanShowSuddenDialog()) return;
    Object().MoveToFront();
    if (!IsDetailedPanelOpen()) {
        detailedPannelBg->SetActive(true);
        _slide.Stop();
        _slide = StartRoutine(SmoothMove(true));
    }
    Show();
    UpdateView();
    // An answer may hold nothing: the tutorial then has nothing new to say.
    Services::player.DialogOpened("Radar").OnSuccess([](Ptr<FTutorQuestUpdate> update) {
        if (update) update->Handle();
    });
}

// Stopping the old slide keeps two routines from writing the same position. The background stays
// active until the slide ends, so IsDetailedPanelOpen is true until then.
void RadarController::CloseDetailedPannelClick() {
    _slide.Stop();
    _slide = StartRoutine(SmoothMove(false));
    PlayOnCloseSound();
}

// Slides over SmoothTime, measured in real time. The factor 4 is 1 / SmoothTime: opening a panel
// 800 high, y is -800 at 0 s, -400 at 0.125 s and 0 at 0.25 s; closing runs the other way. The
// last position is set outside the loop, since a frame rarely falls exactly on the end.
Routine RadarController::SmoothMove(bool up) {
    RectTransform& content = RectTransform::Of(*detailedPannelContent);
    const float height = content.Size().y;
    const double start = Time::Real();
    if (up) content.SetAnchoredPosition({content.AnchoredPosition().x, -height});
    while (true) {
        co_await WaitForEndOfFrame();
        const float t = float(Time::Real() - start);
        if (t >= SmoothTime) break;
        const float y = up ? -4 * height * (SmoothTime - t) : -4 * height * t;
        content.SetAnchoredPosition({content.AnchoredPosition().x, y});
    }
    content.SetAnchoredPosition({content.AnchoredPosition().x, up ? 0 : -height});
    if (!up) detailedPannelBg->SetActive(false);
}

void RadarController::GoLeftPage() {
    if (currentPageIndex <= 0) return;
    --currentPageIndex;
    UpdateView();
}

void RadarController::GoRightPage() {
    // The last page is (size - 1) / 9: 9 creatures give 0, 10 give 1. An empty list gives 0 too,
    // as -1 / 9 truncates to 0.
    if (currentPageIndex >= (int(creatures.size()) - 1) / CreaturesCountOnPage) return;
    ++currentPageIndex;
    UpdateView();
}

void RadarController::OpenRewardDialog() {
    GameContext::i->RewardedVideoDialogPanel().ShowDialog(
        Reward(Reward::RADAR_EXTENSION, {radarExtendedSize - radarSize, radarExtendedMinutes}), nullptr, nullptr);
}

void RadarController::RewardedVideoProgress(bool inProgress) {
    if (inProgress) {
        canUpdateRadarType = false;
        loadingIndicator->Notify(RequestStatus::START);
        singleTabHeader->SetActive(false);
        multiTabHeader->SetActive(false);
        GameObjectEx::ClearChildren(*gridPanel);
        return;
    }
    canUpdateRadarType = true;
    StartRoutine(UpdateRadarAfterReward());
}

// The end of the video does not set radarExtended; a later UpdateCreaturesOnRadar does. So the
// flag is checked once a second, through 7 waits at most, and after that the radar is drawn as it
// stands.
Routine RadarController::UpdateRadarAfterReward() {
    for (int left = 7;; --left) {
        if (radarExtended || left <= 0) {
            loadingIndicator->Notify(RequestStatus::SUCCESS);
            UpdateView();
            co_return;
        }
        co_await WaitForSeconds(1);
    }
}

} // namespace KorvelithGo
