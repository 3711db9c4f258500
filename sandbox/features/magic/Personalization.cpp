// Paying a stop to give one kind of loot for a while, and taking that back.

#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FPitstop.h"
#include "protocol/messages/FPrice.h"
#include "protocol/messages/GeoCoords.h"
#include "sandbox/features/world/WorldMap.h"
#include "sandbox/rules/Finds.h"
#include "sandbox/rules/Player.h"

namespace sandbox {
namespace {

constexpr int64_t personalizationLasts = 30 * 60'000; // milliseconds

// A lookup needs both the id and the coordinates, so a request without coordinates is refused in
// the same way as an unknown building or one that is neither kind of stop.
Ptr<FBuilding> FindStop(Call& call, const FBuildingRequest& request) {
    const Ptr<FBuilding> building =
        request.coords ? FindBuilding(call, request.id, request.coords->toGroundLevel()) : nullptr;
    if (!building || (building->type != BuildingType::STOP && building->type != BuildingType::DUNGEON_STOP))
        throw Refusal("BAD_REQUEST");
    return building;
}

// Both handlers call this last, once the personalization record is written, so whatever DressStop
// reads of it is already new. The stop must have coordinates, as they are dereferenced without a
// check.
Ptr<FBuilding> Answer(Call& call, const Ptr<FBuilding>& stop) {
    TouchTile(call, *BuildingTileOf(stop->coords->toGroundLevel()));
    const auto reply = New<FBuilding>(*stop);
    // The reply gets a pitstop of its own, an empty one if the stop has none, so that dressing the
    // reply leaves the stop's own pitstop alone.
    reply->pitstop = stop->pitstop ? New<FPitstop>(*stop->pitstop) : New<FPitstop>();
    DressStop(call, *reply);
    return reply;
}

Ptr<FBuilding> Personalize(Call& call, Ptr<FBuildingRequest> request, PersonalizedStop kind) {
    Require(request != nullptr);
    const Ptr<FBuilding> stop = FindStop(call, *request);
    const auto& prices = call.Config().personalizationPrices;
    // This also guards the prices.at(kind) below, which would throw for a kind without a price.
    if (!prices.contains(kind)) throw Refusal("BAD_REQUEST");
    Personalization& personalized = call.Shared<Personalization>(stop->id);
    // A record whose end equals the present moment has run out already, so the stop can be paid
    // for again.
    if (personalized.until > call.now) throw Refusal("ALREADY_PERSONALIZED");
    // Payment comes after every check and before the record is written, so a throw from Take
    // leaves the stop as it was.
    Take(call, {.coins = prices.at(kind)->price});
    personalized = {.kind = kind, .until = call.now + personalizationLasts};
    return Answer(call, stop);
}

/// Nothing comes back for the time left.
Ptr<FBuilding> Cancel(Call& call, Ptr<FBuildingRequest> request) {
    Require(request != nullptr);
    const Ptr<FBuilding> stop = FindStop(call, *request);
    call.Shared<Personalization>(stop->id) = {};
    return Answer(call, stop);
}

} // namespace

void RegisterPersonalization(Features& features) {
    features.On(Methods::MapService::PersonalizeBuilding, Personalize);
    features.On(Methods::MapService::CancelBuildingPersonalization, Cancel);
}

} // namespace sandbox
