/*
 * Turns loot into rows under one container and lets them leave again as time passes. Loot arrives
 * through Receive, or is held by ShowGroupedDelayedLootResult until DoShowDelayed; both routes
 * apply it to the bag cache once. After rows are added or the column moves, UpdateTransparent
 * decides which rows show, lays them out and fades them by height. OnFrame runs two idle clocks
 * that new loot restarts, one for the front row and one for the whole feed. Screens can cover the
 * feed, which stops the clocks, or lift it, which may limit the rows shown at once.
 */
#include "game/collection/loot/LootController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/bag/ItemsController.h"
#include "game/collection/loot/LootItemSlot.h"
#include "protocol/gen/BuffConfigBase.h"
#include "protocol/gen/FBuddyBase.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemArtifact.h"
#include "protocol/messages/FLootItemBuff.h"
#include "protocol/messages/FLootItemCandy.h"
#include "protocol/messages/FLootItemCoins.h"
#include "protocol/messages/FLootItemDust.h"
#include "protocol/messages/FLootItemExp.h"
#include "protocol/messages/FLootItemInstantUseItem.h"
#include "protocol/messages/FLootItemItem.h"
#include "protocol/messages/FLootItemRecipe.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/dialogs/CandieNotification.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/SessionReset.h"
#include "state/TimeSpanEx.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

std::string Localized(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

LootItemSlot* SlotOf(GameObject& row) {
    return row.TryGet<LootItemSlot>();
}

} // namespace

// The amount's text is derived here: a quantity of 3 reads "+3".
LootController::LootItemViewData::LootItemViewData(std::string title, int qty, Ptr<FBaseLootItem> item, bool isStreak)
    : title(std::move(title)), qty(qty), qtyStr("+" + std::to_string(qty)), item(std::move(item)), isStreak(isStreak) {}

// For amounts whose text is ready made; `qty` then keeps its default of 0, so read `qtyStr`
// instead.
LootController::LootItemViewData::LootItemViewData(std::string title, std::string qtyStr, Ptr<FBaseLootItem> item,
                                                   bool isStreak)
    : title(std::move(title)), qtyStr(std::move(qtyStr)), item(std::move(item)), isStreak(isStreak) {}

std::optional<LootController::LootItemViewData> LootController::buildViewData(const Ptr<FBaseLootItem>& item) {
    const int qty = item->qty;
    // The kinds are tried in turn and the first match wins. Only items and dust carry a streak
    // flag of their own; the others pass false.
    if (auto entry = item.As<FLootItemItem>())
        return LootItemViewData(LocalizedTitles::Item(entry->item), qty, item, entry->isStreak);
    if (auto entry = item.As<FLootItemArtifact>())
        return LootItemViewData(LocalizedTitles::Artifact(entry->artifact), qty, item, false);
    if (auto entry = item.As<FLootItemBuff>())
        return LootItemViewData(LocalizedTitles::Buff(entry->buff->type), qty, item, false);
    if (auto entry = item.As<FLootItemInstantUseItem>()) {
        // Here the quantity is a length of time, so it is shown as formatted time with a minus
        // instead of a count with a plus.
        const std::string time = TimeSpanEx::ToUserString(float(qty));
        return LootItemViewData(LocalizedTitles::InstantUseItem(entry->item, time), "-" + time, item, false);
    }
    if (auto entry = item.As<FLootItemDust>())
        return LootItemViewData(Localized("key.loot.result.dust"), qty, item, entry->isStreak);
    if (item.As<FLootItemExp>()) return LootItemViewData(Localized("key.loot.result.exp"), qty, item, false);
    if (item.As<FLootItemCoins>()) return LootItemViewData(Localized("key.loot.result.coin"), qty, item, false);
    if (item.As<FLootItemCandy>()) return LootItemViewData(Localized("key.loot.result.candy"), qty, item, false);
    if (auto entry = item.As<FLootItemRecipe>())
        return LootItemViewData(LocalizedTitles::Recipe(entry->recipe, entry->level), qty, item, false);
    return std::nullopt; // distance, reward buffs and duels have no row
}

// Gives null for a null item, a quantity of zero or an inactive feed, and leaves the clocks alone
// then. Otherwise both clocks restart before the kind is looked at, so even a kind without a row
// prolongs the stay of those on show. The new row is not yet laid out or faded: the caller follows
// up with UpdateTransparent, once for a whole batch.
GameObject* LootController::AddUIitem(const Ptr<FBaseLootItem>& item) {
    if (!item || item->qty == 0 || !IsActive()) return nullptr;
    _unchangedTime = _unchangedTotalTime = 0;
    const std::optional<LootItemViewData> data = buildViewData(item);
    return data ? AddUIitem(*data) : nullptr;
}

// Skips the checks and the clock restart of the other overload. The data goes in before the row is
// activated, so the row does not appear with the template's content.
GameObject* LootController::AddUIitem(const LootItemViewData& data) {
    GameObject& row = lootItemTmpl.Instantiate(container.Get());
    row.Get<LootItemSlot>().SetData(data);
    row.SetActive(true);
    return &row;
}

// The limit holds only while some screen lifts the feed and `liftedRows` is above 0. With a limit
// of 3 and five rows, the first three show and two wait; once the first is doomed it no longer
// counts, so the fourth is activated and the result is true.
bool LootController::ShowRowsInTurn() {
    const bool limited = !_liftedBy.empty() && liftedRows > 0;
    int shown = 0;
    bool changed = false;
    for (GameObject& row : container->Children()) {
        if (row.IsDoomed()) continue;
        const bool show = !limited || shown < liftedRows;
        if (row.IsActiveSelf() != show) {
            row.SetActive(show);
            changed = true;
        }
        shown += show;
    }
    return changed;
}

void LootController::UpdateTransparent() {
    // Visibility comes first, then the layout, then the positions: each step relies on the one
    // before, and heights read earlier would be those of the old arrangement.
    ShowRowsInTurn();
    // Rows just added have no place yet.
    LayoutPass::Rebuild(*container);
    const float scale = Canvas::FittingScale();
    for (GameObject& row : container->Children()) {
        auto* rect = row.TryGet<RectTransform>();
        if (!rect) continue;
        // Brings the screen height to canvas units, which AlphaAt expects: 1200 on screen at a
        // scale of 2 is 600. A scale that is not positive counts as 1, which avoids dividing by
        // zero.
        const float y = rect->ScreenRect().Center().y / (scale > 0 ? scale : 1);
        row.GetOrAdd<GroupAlpha>().alpha = AlphaAt(y);
    }
}

float LootController::AlphaAt(float y) const {
    // With the default start of 750 and range of 600, a row at 450 gets 1 - 300 / 600 = 0.5, and
    // one at 150 or lower gets 0.
    return y >= transparentStartY ? 1 : std::max(0.0f, 1 - (transparentStartY - y) / transparentRange);
}

// The bag is updated once on either path, as ShowLootResult does it itself; adding a call after
// the branch would count the loot twice. The bag's controller is told last, when the cache already
// holds the loot.
void LootController::Receive(const Ptr<FLoot>& loot) {
    if (GameContext::i && GameContext::i->lootController)
        GameContext::i->lootController->ShowLootResult(loot);
    else
        Cache::Bag().ApplyToCache(loot);
    ItemsController::HandleLoot(*loot);
}

void LootController::ShowLootResult(const Ptr<FLoot>& loot) {
    for (const Ptr<FBaseLootItem>& item : loot->lootList)
        AddUIitem(item);
    UpdateTransparent();
    ShowBuddyCandy(*loot);
    Cache::Bag().ApplyToCache(loot);
}

// Announces the first candy that came from the buddy and then stops, so one loot brings at most
// one such notice.
void LootController::ShowBuddyCandy(const FLoot& loot) const {
    for (const Ptr<FLootItemCandy>& candy : loot.ItemsOf<FLootItemCandy>()) {
        if (!candy->fromBuddy) continue;
        // The player state may have no buddy (it was dropped meanwhile): then there is no one to name.
        const Ptr<FBuddy>& buddy = UserProfile::avaUpdate->buddy;
        if (!buddy) return;
        const std::string name = LocalizedTitles::Creature(buddy->alias, buddy->creature);
        const std::string text = LocalizationManager::GetLocalizedValue("key.loot.result.candyFromBuddy", name);
        CandieNotification::Show(candy->candyType, candy->qty, LocalizationManager::ToUpper(text), 2.5f, 3.5f);
        return;
    }
}

void LootController::ShowGroupedDelayedLootResult(const Ptr<FLoot>& loot) {
    if (!groupedLoot) {
        groupedLoot = loot;
    } else {
        groupedLoot->AddLoot(*loot);
        groupedLoot = groupedLoot->getGroupedLoot();
    }
    // Only the newcomer is applied, not the group: earlier loot went into the bag when it arrived.
    // Holding 2 and then 3 of an item must add 2 and 3, not 2 and 5.
    Cache::Bag().ApplyToCache(loot);
}

// Taking the loot out of the hold first makes a second call do nothing. The bag is left alone,
// having been updated when the loot was held. Call this while the feed is active, since AddUIitem
// makes no rows otherwise and the held loot is let go all the same.
void LootController::DoShowDelayed() {
    if (!groupedLoot) return;
    const Ptr<FLoot> held = std::exchange(groupedLoot, nullptr);
    for (const Ptr<FBaseLootItem>& item : held->lootList)
        AddUIitem(item);
    UpdateTransparent();
}

void LootController::SetCovered(const Component& by, bool covered) {
    if (GameContext::i && GameContext::i->lootController) GameContext::i->lootController->Cover(by, covered);
}

// Coverers are told apart by address, and removing before adding keeps each in the list once. If A
// and B both cover and A leaves, the feed stays hidden until B leaves too. Each cover therefore
// needs its release by the same component, or the rows stay hidden until the session reset.
void LootController::Cover(const Component& by, bool covered) {
    const bool was = !_coveredBy.empty();
    std::erase(_coveredBy, &by);
    if (covered) _coveredBy.push_back(&by);
    const bool is = !_coveredBy.empty();
    // The list is already up to date at this point, so a call before the container exists is still
    // remembered, and OnFrame honours it.
    if (was == is || !container) return;
    container->SetActive(!is);
    if (is) return;
    _unchangedTime = _unchangedTotalTime = 0;
    UpdateTransparent();
}

void LootController::SetLifted(const Component& by, bool lifted, std::optional<float> footFromTop) {
    if (GameContext::i && GameContext::i->lootController) GameContext::i->lootController->Lift(by, lifted, footFromTop);
}

void LootController::Lift(const Component& by, bool lifted, std::optional<float> footFromTop) {
    std::erase(_liftedBy, &by);
    if (lifted) {
        _liftedBy.push_back(&by);
        _liftedFoot = footFromTop;
    }
    if (!container) return;
    auto& rect = container->Get<RectTransform>();
    if (_liftedBy.empty()) {
        // Pins the column again rather than only moving it, because lifting changed its anchors
        // and pivot.
        rect.Pin(anchor::left, restOffset);
    } else {
        // The screens that lift it lay their picture from the top down, so a taller phone must not lower the rows.
        rect.SetAnchors(anchor::topLeft, anchor::topLeft);
        // With the pivot at the bottom, the offset places the column's foot, and a taller column
        // reaches upward from there.
        rect.SetPivot(anchor::bottomLeft);
        // Heights grow upward from the top anchor, so a foot 500 below the top becomes -500.
        // `liftedOffset.y` is used as it is and must carry its own sign.
        rect.SetAnchoredPosition({liftedOffset.x, _liftedFoot ? -*_liftedFoot : liftedOffset.y});
    }
    // Needed both ways: the row limit depends on being lifted, and the alpha on where the rows now
    // stand.
    UpdateTransparent();
}

void LootController::AddUIitemOnDropClick(const Ptr<FBaseLootItem>& item) {
    AddUIitem(item);
    UpdateTransparent();
}

// The slot receives UpdateTransparent as its callback, so the remaining rows can be arranged anew.
// A row without a slot component is left as it is.
void LootController::HideRow(GameObject& row) {
    if (LootItemSlot* slot = SlotOf(row)) slot->Hide(Bind(this, &LootController::UpdateTransparent));
}

void LootController::OnCreate() {
    SessionReset::Add(Bind(this, &LootController::Forget));
}

void LootController::Forget() {
    groupedLoot = nullptr;
    _unchangedTime = _unchangedTotalTime = 0;
    _coveredBy.clear();
    // With the coverers cleared, a later release by one of them changes nothing in Cover and
    // returns early, so the container has to be shown again here.
    if (container) container->SetActive(true);
    if (container)
        for (GameObject& row : container->Children())
            row.Destroy();
}

void LootController::OnEnable() {
    if (!container) return; // still being built
    if (container->ChildCount() == 0 || _unchangedTotalTime <= hideAllDelay) return;
    for (GameObject& row : container->Children())
        row.Destroy();
}

void LootController::OnFrame() {
    // Returning before the clocks are advanced is what stops the rows' time while the feed is
    // covered.
    if (!container || !_coveredBy.empty()) return;
    std::vector<GameObject*> rows;
    for (GameObject& row : container->Children())
        if (!row.IsDoomed()) rows.push_back(&row);
    if (rows.empty()) return;
    // A row that has just gone makes room for the next that waits, which lives its time once shown.
    if (ShowRowsInTurn()) UpdateTransparent();
    // Waiting rows are dropped from this frame's list, so neither clock can send away a row that
    // has not been shown yet.
    std::erase_if(rows, [](const GameObject* row) { return !row->IsActiveSelf(); });
    if (rows.empty()) return;
    const float step = float(Time::Delta());
    _unchangedTime += step;
    _unchangedTotalTime += step;
    // Checked before the single row's turn. The shorter clock restarts at each departure but the
    // total does not: by default the front row goes after roughly 0.2 seconds, then the next, and
    // whatever still shows after 3 seconds without new loot leaves together.
    if (_unchangedTotalTime > hideAllDelay) {
        // Those that wait still come, each in its turn.
        for (GameObject* row : rows)
            HideRow(*row);
        _unchangedTotalTime = 0;
        _unchangedTime = 0;
    } else if (_unchangedTime > itemViewLifeTime) {
        HideRow(*rows.front());
        _unchangedTime = 0;
    }
}

} // namespace KorvelithGo
