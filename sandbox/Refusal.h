// Thrown by a handler to refuse its call: the client gets the cause, and nothing that the call changed is kept.
#pragma once

#include "protocol/WireValue.h"
#include "sandbox/Prelude.h"

#include <stdexcept>

namespace sandbox {

/// `what()` is the cause. Its text is "key.ServiceException.Cause." + cause, filled with `args`.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& cause, std::vector<WireValue> arguments = {}, int httpStatus = 400)
        : std::runtime_error(cause), args(std::move(arguments)), status(httpStatus) {}

    std::vector<WireValue> args;
    int status;
};

/// For what no honest client sends.
inline void Require(bool sound) {
    if (!sound) throw Refusal("BAD_REQUEST");
}

} // namespace sandbox
