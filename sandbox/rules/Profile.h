// Who an account is.
#pragma once

#include "sandbox/Call.h"

#include <set>

namespace sandbox {

struct Profile {
    static constexpr std::string_view key = "profile";

    std::string userId;
    std::string nickname;
    int appearance = -1; ///< packed; negative until the figure has been made
    // Holds no value until an alliance is set, and BuildUserInfo passes it on in that state.
    std::optional<AllianceType> alliance;
    std::string language;
    int64_t registered = 0;
    // Compared with Licence::version; starting at 0, it is behind any version from 1 on.
    int licenceAccepted = 0;
    bool renameAllowed = true;
    bool developer = false;
    bool sendsLog = false;
    std::set<std::string> identities;

    // A default Profile has an empty userId, so the account counts as existing once one is set.
    bool Exists() const { return !userId.empty(); }

    // A new member has to be listed here too, or code that walks the fields won't see it.
    void Fields(auto&& field) {
        field("userId", userId);
        field("nickname", nickname);
        field("appearance", appearance);
        field("alliance", alliance);
        field("language", language);
        field("registered", registered);
        field("licenceAccepted", licenceAccepted);
        field("renameAllowed", renameAllowed);
        field("developer", developer);
        field("sendsLog", sendsLog);
        field("identities", identities);
    }
};

/// The terms of use in force.
struct Licence {
    static constexpr std::string_view key = "licence";

    // While this is 0, an account with the default licenceAccepted isn't asked to accept anything.
    int version = 0;

    void Fields(auto&& field) { field("version", version); }
};

bool IsDeveloper(Call& call);
Ptr<FUserInfo> BuildUserInfo(Call& call);

} // namespace sandbox
