// The event journal: the server's records of what happened to the player, asked for afresh at every opening, one
// row a record.
#pragma once

#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class JournalController final : public DialogBehaviour {
public:
    void Show() override;
    void UpdateModel(Ptr<FJournalUpdate> update);

    Ref<ScrollView> scrollRect;
    Ref<GameObject> records;
    Template recordTemplate;
    /// Says why the list is empty.
    Ref<GameObject> empty;
};

} // namespace KorvelithGo
