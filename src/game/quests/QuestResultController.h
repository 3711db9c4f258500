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

    Ref<Text> lootItemText;
    Ref<Image> lootItemIcon;
    Ref<Text> lootItemQuantity;
    Ref<LayoutElement> textLayout;
};

class QuestResultController final : public Component {
public:
    static constexpr std::string_view goldenEggArtifact = "ARTIFACT_CHOOSE_GOLDEN_EGG_CREATURE_1";

    void Show(const Ptr<FQuestCompleted>& questResult);
    void Close();

    Ref<QuestResultDataItem> item1, item2;

private:
    Ptr<FQuestCompleted> _questResult;
};

} // namespace KorvelithGo
