// The answer to linking an identity.
#pragma once

#include "protocol/gen/FAuthDataBase.h"

namespace KorvelithGo {

class FAuthData final : public Gen::FAuthDataBase {
public:
    std::string ToString() const override;
};

} // namespace KorvelithGo
