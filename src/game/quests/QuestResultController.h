// The reward of a finished quest: one or two rows of loot, or the golden egg whose creature the player picks next.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

/// One row of loot.
class QuestResultDataItem final : public Component {
public:
    void SetData(const Ptr<FBaseLootItem>& lootItem);
    void SetTextWidth(float width);
    /// Shows or hides the quantity with the badge that holds it.
    void ShowQuantity(bool shown);

    Ref<Text> lootItemText;
    Ref<Image> lootItemIcon;
    Ref<Text> lootItemQuantity;
    Ref<GameObject> quantityBadge;
    Ref<LayoutElement> textLayout;
};

class QuestResultController final : public Component {
public:
    static constexpr std::string_view goldenEggArtifact = "ARTIFACT_CHOOSE_GOLDEN_EGG_CREATURE_1";

    void Show(const Ptr<FQuestCompleted>& questResult);
    void Close();

    Ref<QuestResultDataItem> item1, item2;

    void OnEnable() override;
    void OnDisable() override;

private:
    Ptr<FQuestCompleted> _questResult;
};

} // namespace KorvelithGo
