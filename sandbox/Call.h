// What a handler works with: who calls, when, and the stored state, whose changes are saved when the handler returns.
#pragma once

#include "sandbox/Game.h"
#include "sandbox/Refusal.h"
#include "sandbox/store/Records.h"

namespace sandbox {

class Call {
public:
    Call(Game& host, Records& stored, AccountId caller, int64_t time)
        : game(host), records(stored), random(host.random), account(caller), now(time) {}

    /// The caller's record of that type; see Records::Get. Refuses the call when nobody is signed in.
    template <class T>
    T& Own(std::string_view name = {}) {
        if (account == noAccount) throw Refusal("SESSION_GONE", {}, 401);
        return records.Get<T>(account, name);
    }

    /// The same for what belongs to the world.
    template <class T>
    T& Shared(std::string_view name = {}) {
        return records.Get<T>(noAccount, name);
    }

    const FConfig& Config() const { return *game.config; }
    /// "kind-N", never given out before.
    std::string NewId(std::string_view kind);

    Game& game;
    Records& records;
    engine::Random& random;
    /// A handler that changes it signs the session in as that account.
    AccountId account;
    /// The server's time, in milliseconds since 1970.
    const int64_t now;
    /// What a control has to say.
    std::string output;
};

} // namespace sandbox
