/*
 * Fills the list of owned buildings from one server reply and sends the player's actions back.
 * Refresh asks for the figures whenever the list is enabled or one of its countdowns ends, and
 * OnServerUpdate stores the reply in UserProfile::activeObjects before it fills the library,
 * tribute and rows. The buttons' handlers judge by that stored reply and by _canRemaster, not by
 * the widgets. A click on a row asks the server for the building and hands the details to
 * ShowArenaPanel, which hides the list and brings it back when the dialog has closed.
 */
#include "game/arena/ActiveObjectsPanel.h"

#include "game/collection/remaster/RemasterPanel.h"
#include "game/collection/storage/StorageControllerMain.h"

#include "engine/format/NumberFormat.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaPanel.h"
#include "game/arena/ArenaRules.h"
#include "game/collection/details/CreatureDetailsPanel.h"
#include "game/collection/loot/LootController.h"
#include "game/world/MapPlace.h"
#include "game/world/WorldContext.h"
#include "game/world/menu/MainMenuDialog.h"
#include "protocol/messages/FActiveObject.h"
#include "protocol/messages/FActiveObjectsUpdate.h"
#include "protocol/messages/FArenaDetails.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Stubs.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/kit/Theme.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/TextTimer.h"
#include "state/BuildingAlias.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/TimeSpanEx.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

double DistanceOf(const FActiveObject& object) {
    return object.coords->DistanceToCurrentLocation();
}

std::string Kilometres(double metres) {
    // Nothing below 0.1 is shown: 40 m reads 0.1, and 1234 m reads 1.2.
    return FormatNumber(std::max(metres / 1000, 0.1), "0.#");
}

bool GpsPlayable() {
    return WorldContext::i && WorldContext::i->IsGpsAvailable();
}

Color LevelColour(std::optional<AllianceType> alliance) {
    if (!alliance) return kit::softInk;
    return *alliance == AllianceType::RED ? ArenaPanel::RedLevelBg : ArenaPanel::BlueLevelBg;
}

void SetWorldShown(bool shown) {
    if (!WorldContext::i) return;
    if (WorldContext::i->map3d) WorldContext::i->map3d->SetActive(shown);
    if (WorldContext::i->worldObjects) WorldContext::i->worldObjects->SetActive(shown);
}

/// Over the hidden list and menu; the list comes back, and asks again, once the dialog has closed.
Routine ShowArenaPanel(Ref<ActiveObjectsPanel> list, Ptr<FArenaDetails> details) {
    if (MainMenuDialog* menu = MainMenuDialog::Existing()) menu->HideSilent();
    if (list) list->HideSilent();
    const double vision = UserProfile::config->buildingsVisionRadius;
    const std::optional<maps::Coordinates> player = MapPlace::Player();
    // The world stays visible behind the dialog when the building lies within the vision radius,
    // and also when the player's place is unknown.
    SetWorldShown(!player || player->DistanceTo(details->coords->toGroundLevel()) <= vision);
    if (!WorldContext::i) co_return;
    ArenaPanel& panel = WorldContext::i->GetPanel<ArenaPanel>(Prefabs::ui.arenaPanel);
    panel.Show(details);
    // The wait holds a Ref, so a panel that has gone ends it just as one that was closed does.
    const Ref<ArenaPanel> open = &panel;
    co_await WaitUntil([open] { return !open || !open->IsActive(); });
    SetWorldShown(true);
    // Looked up again, because the menu seen before the wait may have gone by now.
    if (MainMenuDialog* menu = MainMenuDialog::Existing()) menu->ShowSilent();
    if (list) list->ShowSilent();
}

} // namespace

// A list kept from elsewhere, such as a completed quest's, is no fill of this one: it waits for its own reply.
void ActiveObjectsPanel::OnStart() {
    if (_filled) return;
    loadingText->Object().SetActive(true);
    topPanel->SetActive(false);
    scrollRect->SetActive(false);
}

void ActiveObjectsPanel::OnEnable() {
    Refresh();
}

void ActiveObjectsPanel::Refresh() {
    // Locked while the request is out; FillTribute unlocks it by the reply's figures.
    tributeButton->SetInteractable(false);
    Services::player.GetActiveObjects()
        .OnSuccess(Bind(this, &ActiveObjectsPanel::OnServerUpdate))
        .OnFail(FadeNotification::ShowError);
}

void ActiveObjectsPanel::OnServerUpdate(Ptr<FActiveObjectsUpdate> obj) {
    // Stored first, since CollectTribute and RemasterCreature read their conditions from here.
    UserProfile::activeObjects = obj;
    _filled = true;
    loadingText->Object().SetActive(false);
    topPanel->SetActive(true);
    scrollRect->SetActive(true);
    FillLibrary(*obj);
    libraryCount->SetText(fmt::format("{}", obj->libraryQuantity));
    libraryCount->SetColor(obj->libraryQuantity >= 1 ? kit::ink : kit::softInk);
    arenaCount->SetText(fmt::format("{}", obj->arenaQuantity));
    arenaCount->SetColor(obj->arenaQuantity >= 1 ? kit::ink : kit::softInk);
    arenaDescription->SetActive(obj->arenaQuantity == 0);
    arenaResources->SetActive(obj->arenaQuantity >= 1);
    totalArenas->SetText(Localized("key.activeObjects.totalArenas", obj->totalArenas, obj->maxArenas));
    FillTribute(*obj);
    FillRows(*obj);
}

void ActiveObjectsPanel::FillLibrary(const FActiveObjectsUpdate& obj) {
    // Each fill starts locked. Only the end of libraryTimer sets the flag, so a reply with points
    // still to gather takes an earlier permission back.
    _canRemaster = false;
    remasterButton->SetActive(false);
    std::string label = Localized("key.activeObjects.library.remaster");
    // A total of one charge needs no count. With a total of 3 and 2 left, the label gains a second
    // line "×2".
    if (obj.libraryTotalCharges >= 2) label += fmt::format("\n×{}", obj.libraryAvailableCharges);
    remasterText->SetText(label);
    remasterTimer->SetActive(true);
    // The library is in one of two states: blocked by a cooldown, with its own timer and
    // description, or gathering points.
    const bool waiting = obj.libraryWaitCooldown >= 1;
    libraryTotalTimerObj->SetActive(waiting);
    libraryTimerObj->SetActive(obj.libraryWaitCooldown == 0);
    libraryDescr->SetActive(obj.libraryQuantity == 0 && obj.libraryWaitCooldown == 0);
    libraryDescrBlocked->SetActive(waiting);
    if (!waiting) {
        // The points grow by one a second for each library held.
        libraryTimer->SetSpeed(float(obj.libraryQuantity));
        // With 500 points required and 380 gathered, 120 remain; two libraries gather them in 60
        // seconds. The callback then unlocks the remaster without asking the server.
        libraryTimer->Init(float(obj.libraryRequired - obj.libraryPoints), float(obj.libraryRequired),
                           Bind(this, [this] {
                               _canRemaster = true;
                               remasterButton->SetActive(true);
                               remasterTimer->SetActive(false);
                           }));
    } else {
        // The end of the cooldown unlocks nothing by itself: Refresh fetches new figures, and the
        // next fill starts the points timer.
        libraryTotalTimer->Init(float(obj.libraryWaitCooldown), obj.libraryTotalCooldown,
                                Bind(this, &ActiveObjectsPanel::Refresh));
    }
}

void ActiveObjectsPanel::FillTribute(const FActiveObjectsUpdate& obj) {
    tributeDust->SetText(fmt::format("{}", obj.dust));
    tributeCoins->SetText(FormatNumber(obj.coinsPrecise, "0.00"));
    TributeExp->SetActive(obj.exp >= 1);
    tributeExpText->SetText(fmt::format("{}", obj.exp));
    const Color colour = obj.increasedTribute ? TextColorGreen : TextColorGray;
    for (Text* text : {tributeDust.Get(), tributeCoins.Get(), tributeExpText.Get()})
        text->SetColor(colour);
    // The timer is started only with time left to count; its end calls Refresh, and the new reply
    // unlocks the button.
    const bool waiting = obj.timeToNextTributeCollection > 0;
    tributeTimerObj->SetActive(waiting);
    if (waiting)
        tributeButtonTimer->Init(obj.timeToNextTributeCollection, obj.tributeCooldown,
                                 Bind(this, &ActiveObjectsPanel::Refresh));
    // The same two conditions are tested in CollectTribute, which names the one that failed.
    tributeButton->SetInteractable(!waiting && ArenaRules::HasTribute(obj));
}

void ActiveObjectsPanel::FillRows(FActiveObjectsUpdate& obj) {
    // Sorts the reply's own list in place, which is why obj is not const here.
    ArenaRules::SortOwnedObjects(obj.objectList, DistanceOf);
    // Without this a second reply would add its rows below the old ones.
    GameObjectEx::ClearChildren(*arenaList);
    for (const Ptr<FActiveObject>& object : obj.objectList) {
        GameObject& made = GameObjectEx::InstantiateChild(*arenaList, liveArena);
        auto& row = made.Get<ActiveItemLiveArena>();
        row.lostMark->SetActive(object->lost);
        row.timer->Object().SetActive(object->lost);
        // When a lost building's time is up the whole list is asked for again, rather than this
        // one row being removed.
        if (object->lost) row.timer->Init(object->timeLeft, Bind(this, &ActiveObjectsPanel::Refresh));
        // A lost building at level 0 gets a pale badge, with an alpha of 80/255 or about 0.31; the
        // others are opaque.
        row.levelImg->SetColor(
            LevelColour(object->allianceType).WithAlpha(object->lost && object->level == 0 ? 80.0f / 255 : 1));
        // Level 0 leaves the badge blank.
        row.level->SetText(object->level >= 1 ? fmt::format("{}", object->level) : "");
        row.title->SetText(BuildingAlias::GetDisplayName(*object));
        row.creatureCp->SetText(fmt::format("{}", object->creatureCp));
        row.creatureCp->SetColor(object->defenderCpBuff ? CreatureDetailsPanel::COLOR_CP_INCREASED_BY_BUFF
                                                        : CreatureDetailsPanel::COLOR_CP_BASE_BLACK);
        // A building may have no creature; its picture is then hidden and its name emptied, while
        // the row stays.
        row.creatureImg->Object().SetActive(object->creatureType.has_value());
        if (object->creatureType) {
            row.creatureName->SetText(LocalizedTitles::Creature(object->creatureAlias, *object->creatureType));
            row.creatureImg->SetTexture(Prefabs::creatures().GetIconByName(*object->creatureType, false));
        } else {
            row.creatureName->SetText("");
        }
        row.favorite->SetActive(object->favorite);
        row.cpDefenderBuff->SetActive(object->defenderCpBuff);
        row.shieldBuff->SetActive(object->protection);
        row.distanceToArena->SetText(Localized("key.activeObjects.distance", Kilometres(DistanceOf(*object))));
        // Copied for the click listener, which runs long after this turn of the loop.
        const std::string id = object->arenaId;
        const Ptr<GeoCoords> coords = object->coords;
        row.button->onClick.RemoveAllListeners();
        row.button->onClick.AddListener(Bind(this, [this, id, coords] { OnArenaClick(id, coords); }));
        made.SetActive(true);
    }
}

void ActiveObjectsPanel::CollectTribute() {
    // Judged by the last reply. The time in it is not counted down here, so it is the Refresh at
    // the timer's end that lets the collection through.
    const Ptr<FActiveObjectsUpdate>& held = UserProfile::activeObjects;
    if (!held) return;
    if (held->timeToNextTributeCollection > 0) {
        FadeNotification::ShowError(Localized("key.activeObjects.error.timer"));
    } else if (!ArenaRules::HasTribute(*held)) {
        FadeNotification::ShowError(Localized("key.activeObjects.error.noMoney"));
    } else {
        Services::player.CollectTribute()
            .OnSuccess(Bind(this,
                            [this](Ptr<FActiveObjectsUpdate> reply) {
                                // The reply is a full set of figures as well as the loot, so the
                                // list is refilled from it and needs no further request.
                                OnServerUpdate(reply);
                                if (GameContext::i->lootController)
                                    GameContext::i->lootController->ShowLootResult(reply->loot);
                                // The coins ring in the list; closed meanwhile, they only reach the feed.
                                if (IsActive()) SoundManager::PlaySound(SoundResources::coins_ringing);
                            }))
            .OnFail(FadeNotification::ShowError);
    }
}

void ActiveObjectsPanel::RemasterCreature() {
    const Ptr<FActiveObjectsUpdate>& held = UserProfile::activeObjects;
    // Asked before _canRemaster, which is false during a cooldown too, so that the player learns
    // how long the library stays blocked.
    if (held && held->libraryWaitCooldown > 0) {
        FadeNotification::ShowError(
            Localized("key.error.libraryBlocked", TimeSpanEx::ToUserString(float(held->libraryWaitCooldown))));
    } else if (!_canRemaster) {
        FadeNotification::ShowError(Localized("key.activeObjects.error.cannotRemaster"));
    } else {
        RemasterPanel::ChooseCreature(Bind(this, [this] {
            // Locked at once, because the old points are spent and the reply to Refresh takes a
            // while to arrive.
            _canRemaster = false;
            GameContext::i->Storage().Hide();
            Refresh();
        }));
    }
}

void ActiveObjectsPanel::OnArenaClick(const std::string& arenaId, Ptr<GeoCoords> coords) {
    if (!GpsPlayable()) {
        FadeNotification::ShowError(Localized("key.error.gps.signal.notFound"));
        return;
    }
    // The reply is handled whether or not the list still exists; ShowArenaPanel tests the Ref
    // before it touches the list.
    const Ref<ActiveObjectsPanel> self = this;
    Services::map
        .TryUseBuilding(FClientRequest::CurrentLocation(), New<FBuildingRequest>(arenaId, coords, std::nullopt))
        .OnSuccess([self](Ptr<FUpdate> update) {
            // Taken out, so that its own handling does not open the dialog a second time.
            Ptr<FArenaDetails> details;
            for (auto item = update->items.begin(); item != update->items.end(); ++item) {
                if (*item && (*item)->GetClassId() == FArenaDetails::classId) {
                    details = item->As<FArenaDetails>();
                    update->items.erase(item);
                    // The erase has made the iterator invalid, so the loop has to end here. Only
                    // the first details in the update are taken out.
                    break;
                }
            }
            // Started without an owner, as the routine hides the list before it waits for the
            // dialog to close.
            if (details) SmartCoroutine::StartGlobal(ShowArenaPanel(self, details));
            update->OnServerUpdate();
        })
        .OnFail(FadeNotification::ShowError);
}

} // namespace KorvelithGo
