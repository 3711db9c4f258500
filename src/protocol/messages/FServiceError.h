// Why a call failed: an upper-case cause and the values that its text needs.
#pragma once

#include "protocol/ConnectionStatus.h"
#include "protocol/gen/FServiceErrorBase.h"

namespace KorvelithGo {

class FServiceError final : public Gen::FServiceErrorBase {
public:
    FServiceError() = default;
    explicit FServiceError(std::string why, std::vector<WireValue> arguments = {});

    ConnectionStatus GetConnectionStatus() const;

    /// Defined in state/MessageTexts.cpp.
    std::string GetLocalizedMessage() const;
};

} // namespace KorvelithGo
