// The bag's chooser of a creature for a heal or revival potion: a plain list of tiles under a strip that names the
// potion and how many are left. What a tap does is the caller's.
#pragma once

#include "game/collection/storage/CreatureList.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class CreaturesHealMain final : public DialogBehaviour {
public:
    using DialogBehaviour::Show;

    void Show(CreatureList::Filter filter, CreatureList::TileAction onCreatureClick,
              const std::string& sortOrderStorageTag, std::string noCreaturesTextKey);
    CreatureList& GetCreatureList();
    /// Then the loot that came meanwhile shows.
    void Hide() override;

protected:
    void OnShow() override;
    void OnDisable() override;
    bool DeactivateWorld() const override { return true; }

private:
    Ref<CreatureList> _creatureList;
};

} // namespace KorvelithGo
