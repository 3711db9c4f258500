#include "service/auth/AuthBridge.h"

#include "protocol/messages/AuthData.h"
#include "protocol/messages/FRegistrationInfo.h"
#include "util/Log.h"

namespace KorvelithGo {

Ptr<FRegistrationInfo> AuthBridge::FillRegistrationInfo() const {
    return New<FRegistrationInfo>();
}

Routine AuthBridge::WaitCallback(Action call) {
    _result.Clear();
    call();
    co_await WaitUntil([this] { return !_result.KeepWaiting(); });
    if (_result.Data)
        Log::d("Callback success: " + _result.Data->profileId);
    else
        Log::w("Callback error: " + _result.Error.value_or(""));
}

void AuthBridge::SetCredentials(std::string profileId, std::string token) {
    _result.Data = New<AuthData>();
    _result.Data->authType = _authType;
    _result.Data->profileId = std::move(profileId);
    _result.Data->token = std::move(token);
}

} // namespace KorvelithGo
