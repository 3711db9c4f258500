// The phone's sign-in with a Google account.
#pragma once

#include "engine/core/Callback.h"
#include "phone/Phone.h"

#include <optional>
#include <string>

namespace phone {

class IGoogleAuth : public Facility {
public:
    /// `receiver` gets every answer, as "CANCELLED:PROFILE,TOKEN"; the first part is "true" when the user broke off.
    virtual void Init(engine::Callback<void(const std::string&)> receiver) = 0;

    /// Both answer once; a refresh asks the user nothing.
    virtual void StartSignIn() = 0;
    virtual void RefreshAuthToken() = 0;
    virtual void SignOut() = 0;
    virtual std::optional<std::string> GetGoogleAuthEmail() const = 0;
};

} // namespace phone
