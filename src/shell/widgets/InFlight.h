// A request that a button sent and the server has yet to answer, so that a second press asks nothing more meanwhile.
#pragma once

#include <memory>

namespace KorvelithGo {

/// `Begin` hands out a token for the call to keep (`Async::Keeping`). The request is on its way while the token lives,
/// and so ends with the call however the call ends: answered, refused, or given up with no callback at all.
class InFlight {
public:
    using Token = std::shared_ptr<const void>;

    /// None while a request is on its way already.
    [[nodiscard]] Token Begin() {
        if (IsOn()) return nullptr;
        Token token = std::make_shared<const bool>(true);
        _on = token;
        return token;
    }

    bool IsOn() const { return !_on.expired(); }

private:
    std::weak_ptr<const void> _on;
};

} // namespace KorvelithGo
