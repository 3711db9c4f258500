// The world around the player: buildings by tile, and what comes and goes on the map.

#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUpdateRequest.h"
#include "sandbox/rules/Updates.h"

namespace sandbox {
namespace {

Ptr<FUpdate> GetUpdate(Call& call, Ptr<FUpdateRequest>) {
    return BuildUpdate(call);
}

} // namespace

void RegisterWorld(Features& features) {
    features.On(Methods::MapService::GetUpdate, GetUpdate);
}

} // namespace sandbox
