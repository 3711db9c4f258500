/*
 * Runs a player's stay in a dungeon: using a portal starts a DungeonVisit, puts buildings stamped
 * with its id among the player's own and answers with the area, its tiles and creatures. While the
 * visit lasts, FillDungeonWorld supplies each world refresh. Nothing here runs on a timer: Visit
 * drops an expired id when it is next asked, and leftover buildings go at the next refresh or on
 * leaving. The trader's ladder of artifacts is kept in DungeonTrades, apart from the visit, so
 * progress outlasts it.
 */
#include "sandbox/features/magic/Dungeons.h"

#include "protocol/messages/DungeonShopOffer.h"
#include "protocol/messages/FArtifactNotification.h"
#include "protocol/messages/FArtifactsUpdate.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FBuildingUpdate.h"
#include "protocol/messages/FChestUpdate.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FCreatureUpdate.h"
#include "protocol/messages/FDungeonShopDetails.h"
#include "protocol/messages/FDungeonUpdate.h"
#include "protocol/messages/FPitstop.h"
#include "protocol/messages/FTile.h"
#include "protocol/messages/FTileState.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "protocol/messages/Tile.h"
#include "sandbox/features/magic/Radar.h"
#include "sandbox/features/world/WorldMap.h"
#include "sandbox/rules/Buffs.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Updates.h"

#include <numbers>

namespace sandbox {
namespace {

// Serves both as the length of a visit and as the lifetime of a portal opened by the control
// command.
constexpr int64_t dungeonLasts = 30 * 60'000; // milliseconds
constexpr double portalReach = 60;            // metres
/// The area's size factor; the client scales its template by it.
constexpr int dungeonSize = 2;

/// The dungeon that the player is in, if any.
struct DungeonVisit {
    static constexpr std::string_view key = "dungeon";

    std::string id; ///< empty outside
    double latitude = 0, longitude = 0;
    // From 0 to 2, chosen in Enter and cast to DungeonShapeType in AreaOf.
    int shape = 0;
    // In radians.
    float rotation = 0;
    // Server time at which the visit ends; at exactly this moment it is already over.
    int64_t until = 0;

    void Fields(auto&& field) {
        field("id", id);
        field("latitude", latitude);
        field("longitude", longitude);
        field("shape", shape);
        field("rotation", rotation);
        field("until", until);
    }
};

/// What the player has from the trader: the artifacts gained, and those given for them.
struct DungeonTrades {
    static constexpr std::string_view key = "dungeonTrades";

    // A purchase removes the artifact given and adds the one gained, so after a trade the higher
    // step stands in place of the lower.
    std::set<ArtifactName> owned;
    void Fields(auto&& field) { field("owned", owned); }
};

/// What the trader asks, in the order of the trades.
struct Trade {
    ArtifactName offered, given;
};
// A ladder: what one step offers is what the next step asks for. OfferFor relies on this order.
constexpr Trade trades[] = {
    {ArtifactName::ARTIFACT_TELEPATHY_2, ArtifactName::ARTIFACT_TELEPATHY_1},
    {ArtifactName::ARTIFACT_TELEPATHY_3, ArtifactName::ARTIFACT_TELEPATHY_2},
};
// The price is the same at every step of the ladder.
constexpr int tradeDust = 300, tradeCoins = 50, tradeRunes = 2;

// Read the visit through here rather than through Own, or an expired one still looks active. It
// clears the id alone; the other fields and the dungeon's buildings stay until something replaces
// or removes them.
DungeonVisit& Visit(Call& call) {
    DungeonVisit& visit = call.Own<DungeonVisit>();
    if (!visit.id.empty() && call.now >= visit.until) visit.id.clear();
    return visit;
}

maps::Coordinates CentreOf(const DungeonVisit& visit) {
    return {visit.latitude, visit.longitude};
}

/// The buildings of the dungeon: the way out at the centre, stops around it and the trader.
void FurnishDungeon(Call& call, const DungeonVisit& visit) {
    auto& own = call.Own<PlayerWorld>().ownBuildings;
    const maps::Coordinates centre = CentreOf(visit);
    const auto add = [&](std::string kind, const maps::Coordinates& place, BuildingType type) {
        auto building = New<FBuilding>();
        building->id = call.NewId(kind);
        building->coords = New<GeoCoords>(place.latitude, place.longitude);
        building->type = type;
        building->available = true;
        // The stamp ties the building to this visit: DungeonTiles selects by it, and ClearDungeon
        // removes by it.
        building->dungeonId = visit.id;
        if (type == BuildingType::DUNGEON_STOP) building->pitstop = New<FPitstop>();
        own.push_back(building);
    };
    // The exit is a PORTAL too. Its dungeonId is what tells it from a portal in town, so that
    // UseDungeonBuilding does not treat it as an entrance.
    add("exit", centre.Moved(-20, -20), BuildingType::PORTAL);
    add("dstop", centre.Moved(30, 10), BuildingType::DUNGEON_STOP);
    add("dstop", centre.Moved(-25, 30), BuildingType::DUNGEON_STOP);
    add("trader", centre.Moved(12, -10), BuildingType::DUNGEON_SHOP);
}

// Removes the buildings of any visit, not just the current one. Town portals and the player's
// altar carry no dungeonId and stay.
void ClearDungeon(Call& call) {
    std::erase_if(call.Own<PlayerWorld>().ownBuildings,
                  [](const Ptr<FBuilding>& own) { return own->dungeonId.has_value(); });
}

Ptr<FDungeonUpdate> AreaOf(const DungeonVisit& visit) {
    auto area = New<FDungeonUpdate>();
    area->coords = New<GeoCoords>(visit.latitude, visit.longitude);
    area->type = DungeonShapeType(visit.shape);
    area->rotation = visit.rotation;
    area->size = dungeonSize;
    return area;
}

/// Every tile around the place, whole, under the dungeon's id: its buildings where it is, nothing elsewhere.
Ptr<FBuildingUpdate> DungeonTiles(Call& call, const DungeonVisit& visit, const maps::Coordinates& place) {
    auto update = New<FBuildingUpdate>();
    for (const Ptr<Tile>& tile : TilesNear(call, place)) {
        auto state = New<FTileState>();
        state->time = call.now;
        // Matching the id of this visit keeps out buildings left over from an earlier one that ran
        // out.
        for (const Ptr<FBuilding>& own : call.Own<PlayerWorld>().ownBuildings)
            if (own->dungeonId == visit.id && SameTile(*BuildingTileOf(own->coords->toGroundLevel()), *tile))
                state->buildings.push_back(own);
        // Stored even when the tile has no buildings: the empty state tells the client that
        // nothing stands there under this dungeon's id.
        update->tileBuildings[New<FTile>(tile, visit.id)] = state;
    }
    return update;
}

std::vector<Ptr<FBaseItemUpdate>> DungeonWorld(Call& call, const DungeonVisit& visit, const maps::Coordinates& place) {
    auto creatures = New<FCreatureUpdate>();
    // 45 times the size factor of 2 gives a radius of 90 around the centre, so it grows with
    // dungeonSize.
    const double radius = 45.0 * dungeonSize;
    // Creatures are gathered around the dungeon's centre, while the tiles follow the place passed
    // in. Each one found is listed both as wild and as in radar, wherever the player stands
    // inside.
    for (const Ptr<FWildCreature>& wild : WildCreaturesNear(call, CentreOf(visit), radius)) {
        creatures->wilds.push_back(wild);
        creatures->inRadar.push_back(wild);
    }
    FillRadar(call, CentreOf(visit), *creatures);
    return {AreaOf(visit), DungeonTiles(call, visit, place), creatures, New<FChestUpdate>()};
}

/// None for a place that no phone reports: beyond the map, or exactly at 0, 0 before the first fix.
std::optional<maps::Coordinates> PlaceOf(const FClientRequest& request) {
    if (!request.coordsWithAccuracy) return std::nullopt;
    const double latitude = request.coordsWithAccuracy->latitude, longitude = request.coordsWithAccuracy->longitude;
    // The finite check is needed because NaN makes every range comparison false and would slip
    // through. Latitude 0 with longitude 10 is accepted; only both at 0 count as no fix.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 85 || std::abs(longitude) > 180 ||
        (latitude == 0 && longitude == 0))
        return std::nullopt;
    return maps::Coordinates{latitude, longitude};
}

Ptr<FUpdate> Enter(Call& call, const FBuilding& portal) {
    const auto here = PlayerPlace(call);
    if (!here || here->DistanceTo(portal.coords->toGroundLevel()) > portalReach) throw Refusal("BUILDING_TOO_FAR");
    // Going through Visit means that a visit that has run out does not block a new one.
    DungeonVisit& visit = Visit(call);
    if (!visit.id.empty()) throw Refusal("ALREADY_IN_DUNGEON");
    // Shape and rotation derive from the portal's id, so entering the same portal again in one run
    // of the server gives the same area. A seed of 754 gives shape 754 % 3 = 1 and 754 % 360 = 34
    // degrees, about 0.593 radians.
    const size_t seed = std::hash<std::string>()(portal.id);
    visit = {.id = call.NewId("dungeon"),
             .latitude = portal.coords->latitude,
             .longitude = portal.coords->longitude,
             .shape = int(seed % 3),
             .rotation = float(seed % 360) * std::numbers::pi_v<float> / 180,
             .until = call.now + dungeonLasts};
    // Must come before DungeonWorld, which reads these buildings to fill the tiles.
    FurnishDungeon(call, visit);
    return BuildUpdate(call, DungeonWorld(call, visit, *here));
}

/// The step above the highest that the player holds; none once the player holds the top of the ladder.
Ptr<DungeonShopOffer> OfferFor(Call& call) {
    const auto& owned = call.Own<DungeonTrades>().owned;
    size_t next = 0;
    // Holding just TELEPATHY_1 leaves next at 0, the offer of TELEPATHY_2. Holding TELEPATHY_2
    // makes it 1, and TELEPATHY_3 makes it 2, past the end. Whether the player holds the artifact
    // to be given is left to BuyFromTrader.
    for (size_t step = 0; step < std::size(trades); ++step)
        if (owned.contains(trades[step].offered)) next = step + 1;
    if (next == std::size(trades)) return nullptr;
    auto offer = New<DungeonShopOffer>();
    offer->artifactName = trades[next].offered;
    offer->prevArtifactName = trades[next].given;
    offer->items["RUNE_6"] = tradeRunes;
    offer->dust = tradeDust;
    offer->coins = tradeCoins;
    return offer;
}

Ptr<FUpdate> OpenTrader(Call& call, const FBuilding& trader) {
    auto details = New<FDungeonShopDetails>();
    details->id = trader.id;
    details->coords = trader.coords;
    // Stays null once the ladder is finished; the trader still opens, without an offer.
    details->offer = OfferFor(call);
    return BuildUpdate(call, {details});
}

Ptr<FUpdate> LeaveDungeon(Call& call, Ptr<FClientRequest> request) {
    // Cleared directly, without asking Visit, because leaving works the same whether the visit is
    // running, expired or never began.
    call.Own<DungeonVisit>().id.clear();
    ClearDungeon(call);
    // Whether the player was inside or not, the town comes back whole: the client has dropped what it held.
    const std::optional<maps::Coordinates> place = request ? PlaceOf(*request) : std::nullopt;
    // The position in the request is preferred and the last known one is the fallback. With
    // neither, the update goes out without town items.
    const std::optional<maps::Coordinates> around = place ? place : PlayerPlace(call);
    return BuildUpdate(call, around ? TownAround(call, *around) : std::vector<Ptr<FBaseItemUpdate>>());
}

Ptr<FArtifactsUpdate> BuyFromTrader(Call& call, Ptr<FClientRequest>, Ptr<FBuildingRequest> building) {
    Require(building != nullptr);
    const DungeonVisit& visit = Visit(call);
    if (visit.id.empty()) throw Refusal("NOT_IN_DUNGEON");
    const auto& own = call.Own<PlayerWorld>().ownBuildings;
    // The id comes from the client, so it must match a shop among the player's own buildings.
    const bool here = std::ranges::any_of(own, [&](const Ptr<FBuilding>& each) {
        return each->id == building->id && each->type == BuildingType::DUNGEON_SHOP;
    });
    if (!here) throw Refusal("BAD_REQUEST");
    // A buff percentage of zero counts as not having the buff, which is required for buying but
    // not for opening the trader.
    if (!BuffPercent(call, BuffType::CRIMSON_VISION)) throw Refusal("NO_CRIMSON_VISION");
    // Worked out afresh from what the player holds, so the client has no say in the artifact or
    // the price.
    const Ptr<DungeonShopOffer> offer = OfferFor(call);
    if (!offer) throw Refusal("NO_OFFER");
    DungeonTrades& traded = call.Own<DungeonTrades>();
    // Checked before Take, so the price is not charged when the artifact to hand over is missing.
    if (!traded.owned.contains(offer->prevArtifactName)) throw Refusal("NOT_ENOUGH_RESOURCES");
    Take(call, {.dust = offer->dust, .coins = offer->coins, .items = {{ItemType::RUNE_6, tradeRunes}}});
    traded.owned.erase(offer->prevArtifactName);
    traded.owned.insert(offer->artifactName);
    AddJournalRecord(
        call, EventLogType::ARTIFACT_BOUGHT_FROM_OFFER,
        {{LogDetailsType::ARTIFACT, std::string(EnumName(offer->artifactName))},
         {LogDetailsType::SPENT_ITEMS, fmt::format(R"({{"{}":{}}})", EnumName(ItemType::RUNE_6), tradeRunes)},
         {LogDetailsType::SPENT_DUST, std::to_string(offer->dust)},
         {LogDetailsType::SPENT_COINS, std::to_string(offer->coins)}});
    auto reply = New<FArtifactsUpdate>();
    // Filled after the swap, so the reply lists the new artifact and no longer the one given.
    reply->artifacts.assign(traded.owned.begin(), traded.owned.end());
    reply->artifactsSlots = int(reply->artifacts.size());
    reply->avaUpdate = BuildAvaUpdate(call);
    // The traded artifact is one the player did not hold: it comes as new.
    reply->notification = New<FArtifactNotification>();
    reply->notification->artifactName = offer->artifactName;
    reply->notification->type = ArtifactNotificationType::GAIN_NEW;
    return reply;
}

void FillAvatar(Call& call, FAvaUpdate& avatar) {
    // Also ends an expired visit, so the avatar stops naming a dungeon whose time is up.
    const DungeonVisit& visit = Visit(call);
    if (!visit.id.empty()) avatar.dungeonId = visit.id;
    // Adds to what the avatar already lists, skipping artifacts that are there, so none shows
    // twice.
    for (const ArtifactName artifact : call.Own<DungeonTrades>().owned)
        if (std::ranges::find(avatar.artifacts, artifact) == avatar.artifacts.end())
            avatar.artifacts.push_back(artifact);
}

void PortalHere(Call& call, Words&) {
    const auto here = PlayerPlace(call);
    if (!here) throw Refusal("NO_POSITION");
    // The offset puts the portal beside the player rather than on top of them, and well within
    // portalReach.
    OpenPortal(call, here->Moved(12, 12), call.now + dungeonLasts);
}

} // namespace

void OpenPortal(Call& call, const maps::Coordinates& place, int64_t until) {
    auto portal = New<FBuilding>();
    portal->id = call.NewId("portal");
    portal->coords = New<GeoCoords>(place.latitude, place.longitude);
    portal->type = BuildingType::PORTAL;
    portal->available = true;
    portal->expirationTime = until;
    portal->pitstop = New<FPitstop>();
    // It carries no dungeonId, which makes it an entrance and keeps it through ClearDungeon.
    call.Own<PlayerWorld>().ownBuildings.push_back(portal);
    TouchTile(call, *BuildingTileOf(place));
}

Ptr<FUpdate> UseDungeonBuilding(Call& call, const FBuildingRequest& request) {
    auto& own = call.Own<PlayerWorld>().ownBuildings;
    const auto found = std::ranges::find_if(own, [&](const Ptr<FBuilding>& each) { return each->id == request.id; });
    if (found == own.end()) return nullptr;
    // Copies the pointer out of the list: Enter appends the dungeon's buildings to the same
    // vector, which can invalidate the iterator.
    const Ptr<FBuilding> building = *found;
    if (building->type == BuildingType::PORTAL && !building->dungeonId) return Enter(call, *building);
    if (building->type == BuildingType::DUNGEON_SHOP) return OpenTrader(call, *building);
    // Dungeon stops and the exit end up here, as does any other own building; a null answer leaves
    // them to the caller.
    return nullptr;
}

bool FillDungeonWorld(Call& call, const maps::Coordinates& place, std::vector<Ptr<FBaseItemUpdate>>& items) {
    // Asking Visit first settles expiry, so the first refresh after the end already returns false
    // and removes the old buildings.
    const DungeonVisit& visit = Visit(call);
    if (visit.id.empty()) {
        ClearDungeon(call); // of one that ended by itself
        return false;
    }
    for (Ptr<FBaseItemUpdate>& item : DungeonWorld(call, visit, place))
        items.push_back(std::move(item));
    return true;
}

void RegisterDungeons(Features& features) {
    features.On(Methods::MapService::LeaveDungeon, LeaveDungeon);
    features.On(Methods::PlayerService::BuyArtifactInDungeonShop, BuyFromTrader);
    features.onAvatarUpdate.push_back(FillAvatar);
    // Gives the artifact that the first trade asks for; without it BuyFromTrader would refuse at
    // the bottom of the ladder.
    features.onStocked.push_back([](Call& call) { call.Own<DungeonTrades>().owned.insert(trades[0].given); });
    features.AddControl("portal", "opens a portal to a dungeon beside the player", PortalHere);
}

} // namespace sandbox
