/*
 * Fills the device identity from the device id on construction, so Identifiers must be ready by
 * then and a login needs no dialog.
 */
#include "service/auth/DeviceAuthBridge.h"

#include "protocol/messages/AuthData.h"
#include "service/Identifiers.h"

namespace KorvelithGo {

Ptr<AuthData> AuthData::Device() {
    auto data = New<AuthData>();
    data->authType = AuthType::DEVICE;
    data->profileId = Identifiers::DeviceId();
    return data;
}

DeviceAuthBridge::DeviceAuthBridge() : AuthBridge(AuthType::DEVICE) {
    _result.Data = AuthData::Device();
}

} // namespace KorvelithGo
