/*
 * Requests the journal whenever the dialog is shown and rebuilds the rows from the reply. A failed
 * request brings up a notice and leaves the rows as they were.
 */
#include "game/profile/journal/JournalController.h"

#include "engine/ui/ScrollView.h"
#include "game/profile/journal/JournalRecordController.h"
#include "protocol/messages/FJournalRecord.h"
#include "protocol/messages/FJournalUpdate.h"
#include "protocol/messages/FServiceError.h"
#include "service/Services.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/FadeNotification.h"

namespace KorvelithGo {

void JournalController::Show() {
    DialogBehaviour::Show();
    scrollRect->SetNormalizedPosition({0, 1});
    Services::player.GetJournalUpdate()
        .OnSuccess(Bind(this, &JournalController::UpdateModel))
        .OnFail([](Ptr<FServiceError> error) { FadeNotification::ShowError(error); });
}

void JournalController::UpdateModel(Ptr<FJournalUpdate> update) {
    GameObjectEx::ClearChildren(*records);
    for (const Ptr<FJournalRecord>& record : update->records) {
        GameObject& row = recordTemplate.Instantiate(&*records);
        // Hidden first because Init shows the row itself, as its last step, once the record has
        // been drawn without an exception.
        row.SetActive(false);
        row.Get<JournalRecordController>().Init(*record);
    }
    empty->SetActive(update->records.empty());
}

} // namespace KorvelithGo
