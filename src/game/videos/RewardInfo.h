// What a shown video is for: the reward id, the parameter that goes with it to the server, and where it was offered.
#pragma once

#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <string>
#include <variant>

namespace KorvelithGo {

/// None, a text, or a building.
using RewardParam = std::variant<std::monostate, std::string, Ptr<FBuildingRequest>>;

struct RewardInfo {
    std::string id;
    RewardParam param;
    std::string placement; ///< not sent to the server

    std::string ToString() const;
};

/// The text of a parameter in the log.
std::string ParamText(const RewardParam& param);

} // namespace KorvelithGo
