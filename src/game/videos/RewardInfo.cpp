/*
 * Turns a reward and its parameter into text for the log.
 */
#include "game/videos/RewardInfo.h"

#include "protocol/messages/FBuildingRequest.h"

namespace KorvelithGo {

std::string ParamText(const RewardParam& param) {
    if (const auto* text = std::get_if<std::string>(&param)) return *text;
    // A building gives its id; a null building falls through to the empty text, like no parameter.
    if (const auto* building = std::get_if<Ptr<FBuildingRequest>>(&param); building && *building)
        return (*building)->id;
    return "";
}

std::string RewardInfo::ToString() const {
    return fmt::format("Id: {0}, Param: {1}, Placement: {2}", id, ParamText(param), placement);
}

} // namespace KorvelithGo
