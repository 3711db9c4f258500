// One row of the journal: an icon, the sentence its kind makes of its details, the loot, and when it happened.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class JournalRecordItem final : public Component {
public:
    Ref<Text> label;
    Ref<Image> image;
};

class JournalRecordController final : public Component {
public:
    /// A record that cannot be drawn is logged and stays hidden.
    void Init(const FJournalRecord& record);
    JournalRecordItem* AddLootItemToUI(const std::string& itemName, const std::string& qty, TexturePtr icon);
    void SetTexture(TexturePtr texture);

    Ref<Text> description;
    Ref<Text> text;
    Ref<GameObject> cpRow;
    Ref<Text> cpValue;
    Ref<Text> time;
    Ref<Image> imageIcon;
    Template itemTemplate;
    Ref<GameObject> itemsGrid;

private:
    void Fill(const FJournalRecord& record);
    void FillLoot(const FJournalRecord& record);
    void FillSpent(const FJournalRecord& record);
    void ShowCp(const FJournalRecord& record);
    void LoadArtifact(const std::string& name, Ref<Image> target);
    void OnQuestIcon(const std::string& name, TexturePtr icon);

    std::string _questIcon; ///< of the tutorial task that the record shows; empty for other records
};

} // namespace KorvelithGo
