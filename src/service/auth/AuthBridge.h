// An identity provider: it produces the credentials with which the client signs in on the game server.
#pragma once

#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <optional>
#include <string>

namespace KorvelithGo {

struct AuthResult {
    Ptr<AuthData> Data;
    std::optional<std::string> Error;
    bool UserCanceled = false;

    bool KeepWaiting() const { return !Data && !HasFailed(); }
    bool HasFailed() const { return Error || UserCanceled; }
    void Clear() { *this = {}; }
};

class AuthBridge : public Tracked {
public:
    explicit AuthBridge(AuthType authType) : _authType(authType) {}

    AuthType GetAuthType() const { return _authType; }
    const AuthResult& GetAuthResult() const { return _result; }
    Ptr<AuthData> GetAuthData() const { return _result.Data; }

    virtual bool IsLoggedIn() const { return bool(_result.Data); }
    /// With the empty e-mail, unless the provider knows one.
    virtual Ptr<FRegistrationInfo> FillRegistrationInfo() const;

    /// Ends with the credentials that can be had without asking the user, or with none.
    virtual Routine RefreshAuthToken() = 0;
    /// Asks the user. Ends with credentials, an error or a cancel.
    virtual Routine TryLogin() = 0;
    virtual Routine SignOut() = 0;

protected:
    /// Clears the result, runs `call`, and waits until the provider's answer has filled the result again.
    Routine WaitCallback(Action call);
    void SetCredentials(std::string profileId, std::string token);

    AuthResult _result;

private:
    AuthType _authType;
};

} // namespace KorvelithGo
