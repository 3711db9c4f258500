// The proof of an identity.
#pragma once

#include "protocol/gen/AuthDataBase.h"

namespace KorvelithGo {

class AuthData final : public Gen::AuthDataBase {
public:
    /// This device's own identity. Defined in service/auth, which knows its id.
    static Ptr<AuthData> Device();

    bool IsDevice() const { return authType == AuthType::DEVICE; }
    bool IsSocial() const { return !IsDevice(); }

    /// Holds no token, but the `profileId` of a device is its credential: keep this out of logs.
    std::string ToString() const override;
};

} // namespace KorvelithGo
