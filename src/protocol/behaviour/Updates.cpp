/*
 * Hands a server update to the handlers in a fixed order: clock, player, remaining items, then the
 * After step. Also turns the cause of a service error into a connection status.
 */
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUpdate.h"
#include "util/TimeHelper.h"

namespace KorvelithGo {

void FBaseItemUpdate::Handle() {
    UpdateHandlers::Handle(Ptr<FBaseItemUpdate>(shared_from_this()));
}

void FUpdate::OnServerUpdate() {
    const Ptr<FUpdate> self(shared_from_this()); // a handler may drop whoever holds us
    // A server time below 1 leaves the clock alone.
    if (serverTime >= 1) TimeHelper::OnServerTimeUpdated(serverTime);
    if (const auto player = FindFirst<FAvaUpdate>()) player->Handle();
    // Iterates over a copy, so a handler may change items without breaking the loop. The player
    // class is skipped because its update was handled above, ahead of the rest.
    for (const Ptr<FBaseItemUpdate>& item : std::vector(items)) {
        if (item && item->GetClassId() != FAvaUpdate::classId) item->Handle();
    }
    UpdateHandlers::Run(UpdateStep::After, self);
}

FServiceError::FServiceError(std::string why, std::vector<WireValue> arguments) {
    cause = std::move(why);
    args = std::move(arguments);
}

ConnectionStatus FServiceError::GetConnectionStatus() const {
    if (cause == "PROTOCOL_MISMATCH") return ConnectionStatus::ProtocolMismatch;
    if (cause == "SERVER_MAINTENANCE") return ConnectionStatus::ServerDownForMaintenence;
    if (cause == "TRY_AGAIN_LATER") return ConnectionStatus::TermporaryFailure;
    if (cause == "AUTH_ERROR_EXPIRED") return ConnectionStatus::AuthExpired;
    // A cause not listed above ends up as the general error.
    return ConnectionStatus::Error;
}

} // namespace KorvelithGo
