// The heads-up feed of what the player has just gained, one row an item. It also keeps the bag cache in step with
// every loot it shows or holds back.
#pragma once

#include "engine/core/Template.h"
#include "engine/math/Math.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <optional>
#include <vector>

namespace KorvelithGo {

class LootController final : public Component {
public:
    struct LootItemViewData {
        LootItemViewData(std::string title, int qty, Ptr<FBaseLootItem> item, bool isStreak);
        LootItemViewData(std::string title, std::string qtyStr, Ptr<FBaseLootItem> item, bool isStreak);

        std::string title;
        int qty = 0;
        std::string qtyStr;
        Ptr<FBaseLootItem> item;
        bool isStreak = false;
    };

    Template lootItemTmpl;
    Ref<GameObject> container;
    /// Where the rows' column is pinned: as a rule its left middle from the screen's, while lifted its bottom left from
    /// the screen's top left.
    Vec2 restOffset, liftedOffset;
    float itemViewLifeTime = 0.2f; ///< idle seconds before the oldest row leaves
    float transparentStartY = 750; ///< canvas units from the bottom; rows below it fade
    float transparentRange = 600;
    float hideAllDelay = 3; ///< idle seconds before every row leaves
    /// While lifted, at most this many rows show at once, and the others wait their turn; 0 shows them all.
    int liftedRows = 0;

    /// Loot that the server brings: to the session's feed, or straight to the bag before there is one; either way the
    /// bag's controller notes it.
    static void Receive(const Ptr<FLoot>& loot);
    void ShowLootResult(const Ptr<FLoot>& loot);
    /// Applies it to the bag now, and shows it at the next DoShowDelayed, grouped with what is held already.
    void ShowGroupedDelayedLootResult(const Ptr<FLoot>& loot);
    void DoShowDelayed();
    /// While a banner or a reward dialog stands over the screen that its rows would lie on, the feed waits: the rows it
    /// has and those that come meanwhile are kept out of sight with their time stopped, and show, for their full time,
    /// once the last that covers it is gone. Covering twice by one is covering once.
    static void SetCovered(const Component& by, bool covered);
    /// While a screen whose middle is taken stands under the feed, the rows lie higher, clear of it: their foot at
    /// `liftedOffset` from the top, or as far below the top as the screen says its picture ends.
    static void SetLifted(const Component& by, bool lifted, std::optional<float> footFromTop = std::nullopt);
    /// The caller has applied it to the bag.
    void AddUIitemOnDropClick(const Ptr<FBaseLootItem>& item);

    /// None for a kind that has no row.
    static std::optional<LootItemViewData> buildViewData(const Ptr<FBaseLootItem>& item);
    GameObject* AddUIitem(const Ptr<FBaseLootItem>& item);
    GameObject* AddUIitem(const LootItemViewData& data);
    void UpdateTransparent();
    /// The alpha of a row at that height, in canvas units.
    float AlphaAt(float y) const;

    const Ptr<FLoot>& GroupedLoot() const { return groupedLoot; }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    /// The session reset: what the last account gained is neither held nor shown.
    void Forget();

private:
    void HideRow(GameObject& row);
    /// Shows as many rows as may stand at once, the oldest first, and keeps the rest waiting out of sight. Tells
    /// whether a row came or went.
    bool ShowRowsInTurn();
    void ShowBuddyCandy(const FLoot& loot) const;

    float _unchangedTime = 0, _unchangedTotalTime = 0;
    std::vector<const Component*> _coveredBy, _liftedBy;
    /// Where the latest screen to lift the rows says its picture ends.
    std::optional<float> _liftedFoot;

    void Cover(const Component& by, bool covered);
    void Lift(const Component& by, bool lifted, std::optional<float> footFromTop);
    Ptr<FLoot> groupedLoot;
};

} // namespace KorvelithGo
