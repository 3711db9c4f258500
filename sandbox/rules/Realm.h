// What the server keeps about itself.
#pragma once

#include "sandbox/store/Database.h"

namespace sandbox {

struct Realm {
    static constexpr std::string_view key = "realm";

    AccountId accountsMade = 0;
    int64_t idsGiven = 0;
    AccountId lastSignedIn = noAccount; ///< the controls act on it
    int64_t clockShift = 0;             ///< milliseconds
    bool stocksNextAccount = false;

    void Fields(auto&& field) {
        field("accountsMade", accountsMade);
        field("idsGiven", idsGiven);
        field("lastSignedIn", lastSignedIn);
        field("clockShift", clockShift);
        field("stocksNextAccount", stocksNextAccount);
    }
};

} // namespace sandbox
