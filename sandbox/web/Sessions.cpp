/*
 * Keeps which account each session belongs to, in memory and behind one mutex.
 */
#include "sandbox/web/Sessions.h"

#include "engine/format/Crypto.h"

namespace sandbox {

std::string Sessions::Open() {
    const std::string session = engine::crypto::ToHex(engine::crypto::RandomBytes(16));
    // Stored at once, so that AccountOf tells a session without an account from an unknown one.
    // SignIn takes the mutex itself, so Open must not hold it.
    SignIn(session, noAccount);
    return session;
}

std::optional<AccountId> Sessions::AccountOf(const std::string& session) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _accounts.find(session);
    return found == _accounts.end() ? std::nullopt : std::optional(found->second);
}

void Sessions::SignIn(const std::string& session, AccountId account) {
    const std::scoped_lock lock(_mutex);
    _accounts[session] = account;
}

void Sessions::ExpireAll() {
    const std::scoped_lock lock(_mutex);
    _accounts.clear();
}

} // namespace sandbox
