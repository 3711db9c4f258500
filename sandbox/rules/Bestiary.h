// Which species a player has seen and owned.
#pragma once

#include "sandbox/Prelude.h"

#include <map>
#include <set>
#include <string_view>

namespace sandbox {

struct Bestiary {
    static constexpr std::string_view key = "bestiary";

    std::set<CreatureType> seen, ancient, golden;
    std::map<CreatureType, int> owned; ///< how many there have ever been

    void MarkOwned(CreatureType type, bool isAncient);

    Ptr<FCreadexEntry> BuildEntry(CreatureType type) const;
    /// It lists every species.
    Ptr<FCreadex> Build() const;

    void Fields(auto&& field) {
        field("seen", seen);
        field("ancient", ancient);
        field("golden", golden);
        field("owned", owned);
    }
};

} // namespace sandbox
