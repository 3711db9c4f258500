// The artifacts a player wears, and which of them are switched off.
#pragma once

#include "sandbox/Call.h"

#include <set>

namespace sandbox {

struct Artifacts {
    static constexpr std::string_view key = "artifacts";

    std::vector<ArtifactName> worn; ///< in slot order
    std::set<ArtifactName> turnedOff;
    int64_t extenderCoolUntil = 0;

    bool IsOn(ArtifactName name) const {
        return std::ranges::find(worn, name) != worn.end() && !turnedOff.contains(name);
    }
    /// A new one takes the next slot.
    void Wear(ArtifactName name) {
        if (std::ranges::find(worn, name) == worn.end()) worn.push_back(name);
    }

    void Fields(auto&& field) {
        field("worn", worn);
        field("turnedOff", turnedOff);
        field("extenderCoolUntil", extenderCoolUntil);
    }
};

/// The worn artifacts with the player's state; their slots are never fewer than the artifacts.
Ptr<FArtifactsUpdate> BuildArtifactsUpdate(Call& call);

} // namespace sandbox
