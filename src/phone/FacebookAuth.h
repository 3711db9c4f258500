// The phone's sign-in with a Facebook account. It stays signed in from one run to the next.
#pragma once

#include "engine/core/Callback.h"
#include "phone/Phone.h"

#include <optional>
#include <string>
#include <vector>

namespace phone {

struct FacebookAccessToken {
    std::string userId;
    std::string text;
};

struct FacebookLoginResult {
    bool cancelled = false;
    std::string error;
    std::string rawResult; ///< not empty on success; it holds the token
};

class FacebookAuth : public Facility {
public:
    using LoginCallback = engine::Callback<void(const std::optional<FacebookLoginResult>&)>;

    virtual void Init(engine::Action onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback onResult) = 0;
    /// Calls back once, whether it worked or not.
    virtual void RefreshCurrentAccessToken(engine::Action onDone) = 0;
    /// May take a while to show in IsLoggedIn.
    virtual void LogOut() = 0;

    virtual bool IsLoggedIn() const = 0;
    /// A limited sign-in has this kind of token alone, which the game server cannot use.
    virtual bool HasAuthenticationToken() const = 0;
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
    virtual std::string CurrentProfile() const = 0;
};

} // namespace phone
