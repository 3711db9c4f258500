/*
 * Supplies the code behind building messages: when an arena's protection ends, and how a building
 * request is filled.
 */
#include "engine/core/Time.h"
#include "protocol/messages/FArena.h"
#include "protocol/messages/FArenaDetails.h"
#include "protocol/messages/FBuildingRequest.h"

namespace KorvelithGo {

FArena::FArena() : creationTime(engine::Time::Real()) {}

// The end is exclusive: created at 100 with a ttl of 30, an arena is protected at 129.9 but not at
// 130.
bool FArena::IsProtected() const {
    return engine::Time::Real() < creationTime + protectionTtl;
}

FBuildingRequest::FBuildingRequest(std::string buildingId, Ptr<GeoCoords> position,
                                   std::optional<std::string> dungeon) {
    id = std::move(buildingId);
    coords = std::move(position);
    dungeonId = std::move(dungeon);
}

Ptr<FBuildingRequest> FArenaDetails::CreateBuildingRequest() const {
    return New<FBuildingRequest>(id, coords, std::nullopt);
}

} // namespace KorvelithGo
