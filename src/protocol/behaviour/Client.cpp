/*
 * Fills in client messages from values the caller passes and from the current clock.
 */
#include "engine/core/Clock.h"
#include "protocol/messages/FClientLogRecord.h"
#include "protocol/messages/FClientRequest.h"

namespace KorvelithGo {

FClientLogRecord::FClientLogRecord(std::string clientStart, float realtimeSinceStartup, std::string log,
                                   std::string msg) {
    clientStartTime = std::move(clientStart);
    clientTime = realtimeSinceStartup;
    logName = std::move(log);
    message = std::move(msg);
}

// The offset is read once, at construction, so a request kept for later still carries the old one.
FClientRequest::FClientRequest() {
    currentUtcOffsetSeconds = engine::Clock::Current().UtcOffsetSeconds();
}

// Delegates first, so that a request with a position has the offset as well.
FClientRequest::FClientRequest(const std::optional<maps::Coordinates>& position) : FClientRequest() {
    coordsWithAccuracy = GeoCoordsWithAccuracy::of(position);
}

} // namespace KorvelithGo
