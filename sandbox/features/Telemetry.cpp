// What the client reports about itself. The sandbox analyses nothing and sends no push, so it checks these calls and
// lets them stand in the record of calls.

#include "protocol/messages/FClientInfo.h"
#include "protocol/messages/FClientLogRecord.h"
#include "sandbox/Features.h"

namespace sandbox {

void RegisterTelemetry(Features& features) {
    const auto accept = [](Call&, const auto&...) {};
    features.On(Methods::ClientEventService::OnEventWithCounter, accept);
    features.On(Methods::ClientEventService::ClientLogRecords, accept);
    features.On(Methods::ClientEventService::OptionChanged, accept);
    features.On(Methods::PlayerService::OnClientStarted, accept);
    features.On(Methods::PlayerService::UpdatePushRegistrationId, accept);
}

} // namespace sandbox
