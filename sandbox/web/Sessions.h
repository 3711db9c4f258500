// The sessions, by the value of their cookie. They end with the process. Any thread may use it.
#pragma once

#include "sandbox/store/Database.h"

#include <map>
#include <mutex>
#include <string>

namespace sandbox {

class Sessions {
public:
    /// Not yet signed in.
    std::string Open();
    /// Nothing for a session that is not known.
    std::optional<AccountId> AccountOf(const std::string& session) const;
    void SignIn(const std::string& session, AccountId account);
    void ExpireAll();

private:
    mutable std::mutex _mutex;
    std::map<std::string, AccountId> _accounts;
};

} // namespace sandbox
