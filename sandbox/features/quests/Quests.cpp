// The obelisks' quests: a daily quest that real play moves on (a chain of stops, catches, catches of an element), and
// the week's treasure hunt, whose nine fragments picture the streets around a treasure that a shovel digs up.

#include "map/Coordinates.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FDailyQuest.h"
#include "protocol/messages/FHatchedEggs.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FObeliskDetails.h"
#include "protocol/messages/FQuestCompleted.h"
#include "protocol/messages/FQuestUpdate.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FWeeklyQuest.h"
#include "protocol/messages/FWeeklyQuestFragment.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "protocol/messages/IdAndCoords.h"
#include "protocol/messages/Tile.h"
#include "sandbox/features/Eggs.h"
#include "sandbox/features/quests/QuestBook.h"
#include "sandbox/features/quests/QuestTables.h"
#include "sandbox/features/quests/TreasureMap.h"
#include "sandbox/features/world/WorldMap.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Species.h"
#include "sandbox/rules/Updates.h"

#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

namespace sandbox {
namespace {

// Starts, advances and rewards the two obelisk quests, and wires them and the tutorial's calls to
// the server. Requests pass their checks first, then change the player's DailyQuest or
// WeeklyQuest, and the reply is described from that state. The daily quest moves on through the
// hooks for spun stops and caught creatures, and its completion waits in the state until
// AddQuestUpdate carries it out. The weekly quest is reached through ThisWeek, which drops last
// week's state; its treasure and grid must be set by StartWeekly before OpenFragment can draw a
// picture.
constexpr int64_t dayMs = 86'400'000, weekMs = 7 * dayMs;
constexpr int fragmentPixels = 300;

const DailyRules& Daily() {
    return Table<QuestTables>().daily;
}

const WeeklyRules& Weekly() {
    return Table<QuestTables>().weekly;
}

// A request that must prove where the player stands is refused when it carries no position.
maps::Coordinates PlaceOf(const FClientRequest& request) {
    if (!request.coordsWithAccuracy) throw Refusal("BAD_REQUEST");
    return {request.coordsWithAccuracy->latitude, request.coordsWithAccuracy->longitude};
}

// The building is looked up by its id and the place the client gives for it. Missing coordinates,
// an unknown building and one that is no obelisk all end in the same refusal.
Ptr<FBuilding> FindObelisk(Call& call, const FBuildingRequest& request) {
    Ptr<FBuilding> building =
        request.coords ? FindBuilding(call, request.id, request.coords->toGroundLevel()) : nullptr;
    if (!building || building->type != BuildingType::OBELISK) throw Refusal("BAD_REQUEST");
    return building;
}

// The reach is the activation radius that BuildAvaUpdate reports for this player, so the check
// follows that figure. A player exactly at the radius is still near enough.
void RequireReach(Call& call, const FClientRequest& request, const FBuilding& building) {
    const double reach = BuildAvaUpdate(call)->activationRadius;
    if (PlaceOf(request).DistanceTo(building.coords->toGroundLevel()) > reach) throw Refusal("BUILDING_TOO_FAR");
}

void RequireLevel(Call& call, int level) {
    if (call.Own<Player>().level < level) throw Refusal("BAD_REQUEST");
}

// The daily quest

Ptr<FDailyQuest> DescribeDaily(Call& call) {
    const DailyQuest& daily = call.Own<DailyQuest>();
    auto quest = New<FDailyQuest>();
    // Rounded up, so that the client does not count down to zero while the cooldown still runs: 1
    // ms left gives 1 second, 1,001 ms give 2. A time already past gives 0.
    quest->nextDailyQuestIn = int(std::max<int64_t>(0, (daily.nextAt - call.now + 999) / 1000));
    // Without a quest the reply holds just the wait. The type and count of a finished quest are
    // still in the state, so the id has to be tested before they are read.
    if (daily.id.empty()) return quest;
    quest->id = daily.id;
    quest->type = daily.type;
    quest->elementType = daily.element;
    quest->count = daily.count;
    quest->progress = daily.progress;
    return quest;
}

/// The stops within the chain's radius of `place`, nearest first.
std::vector<Ptr<FBuilding>> StopsAround(Call& call, const maps::Coordinates& place) {
    // A stop within the radius may lie across a tile's edge, so the eight tiles around the middle
    // one are searched too.
    const Ptr<Tile> middle = BuildingTileOf(place);
    std::vector<Ptr<FBuilding>> stops;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            auto tile = New<Tile>();
            tile->x = middle->x + dx;
            tile->y = middle->y + dy;
            tile->zoom = middle->zoom;
            for (const Ptr<FBuilding>& building : BuildingsOf(call, *tile))
                if (building->type == BuildingType::STOP && !building->dungeonId &&
                    building->coords->toGroundLevel().DistanceTo(place) <= Daily().chainRadius)
                    stops.push_back(building);
        }
    // StartDaily takes stops from the front, so this order picks the nearest ones and also makes
    // the chain lead outwards from the obelisk.
    std::ranges::sort(stops, {},
                      [&](const Ptr<FBuilding>& stop) { return stop->coords->toGroundLevel().DistanceTo(place); });
    return stops;
}

/// The first quest of all is a chain of stops; after that the kinds take turns at random.
void StartDaily(Call& call, const FBuilding& obelisk) {
    DailyQuest& daily = call.Own<DailyQuest>();
    const std::vector<Ptr<FBuilding>> stops = StopsAround(call, obelisk.coords->toGroundLevel());
    const bool chainPossible = int(stops.size()) >= Daily().chainLength;
    // A cooldown end of 0 means that no quest was ever started. This must be read before the state
    // is replaced below. The upper bound is exclusive, so later quests draw 0, 1 or 2: a chain,
    // catches of any creature, or catches of one element.
    const int kind = daily.nextAt == 0 ? 0 : call.random.Int(0, 3);
    // Replacing the whole state clears the old progress, element and stops at once. The cooldown
    // counts from now, so finishing early does not shorten it. The cast comes before the
    // multiplication because a long cooldown in milliseconds, such as 30 days or 2,592,000,000,
    // does not fit an int.
    daily = DailyQuest{.id = call.NewId("daily"), .nextAt = call.now + int64_t(Daily().cooldownSeconds) * 1000};
    // A draw of 0 with too few stops around falls through to the last branch and becomes a quest
    // of catches.
    if (kind == 0 && chainPossible) {
        daily.type = QuestType::CHAIN_OF_STOP;
        daily.count = Daily().chainLength;
        // Ids and places are copied, so the chain can be drawn later without finding the buildings
        // again. Stop i has its latitude at index 2i of stopPlaces and its longitude at 2i + 1,
        // which StopOf relies on.
        for (int i = 0; i < daily.count; ++i) {
            daily.stops.push_back(stops[size_t(i)]->id);
            daily.stopPlaces.push_back(stops[size_t(i)]->coords->latitude);
            daily.stopPlaces.push_back(stops[size_t(i)]->coords->longitude);
        }
    } else if (kind == 2) {
        daily.type = QuestType::CAPTURE_WILD_MONSTER_ELEMENT;
        daily.element =
            call.random.Pick(std::vector{ElementType::FIRE, ElementType::WATER, ElementType::WIND, ElementType::EARTH});
        daily.count = Daily().elementCount;
    } else {
        daily.type = QuestType::CAPTURE_WILD_MONSTER;
        daily.count = Daily().captureCount;
    }
}

// Gives the reward and records it, then closes the quest. The completion is left in the state,
// since this runs inside a hook that has no reply of its own to put it in.
void CompleteDaily(Call& call) {
    DailyQuest& daily = call.Own<DailyQuest>();
    const Gains gains = Give(call, Daily().reward);
    auto completed = New<FQuestCompleted>();
    completed->loot = gains.loot;
    completed->levelUpLoot = gains.levelUpLoot;
    JournalDetails details = LootDetails(*gains.loot);
    details[LogDetailsType::QUEST_TYPE] = std::string(EnumName(daily.type));
    AddJournalRecord(call, EventLogType::DAILY_QUEST_COMPLETED, std::move(details));
    // An empty id is what marks that there is no quest. The cooldown's end stays as it was, so
    // ChangeDaily still refuses until then.
    daily.id.clear();
    daily.stops.clear();
    daily.stopPlaces.clear();
    daily.unannounced = completed;
    CountForTutorial(call, "daily");
}

// Callers must have checked that a quest is under way and that this event counts for it. With a
// count of 3, the third call raises the progress from 2 to 3 and completes the quest.
void Progress(Call& call) {
    DailyQuest& daily = call.Own<DailyQuest>();
    if (++daily.progress >= daily.count) CompleteDaily(call);
}

// The tutorial counts each spin, so it comes before the tests that may return early. With stops A,
// B, C and a progress of 1, only B moves the chain on; spinning A again or C early changes
// nothing.
void OnStopSpun(Call& call, const FBuilding& stop) {
    CountForTutorial(call, "spin");
    const DailyQuest& daily = call.Own<DailyQuest>();
    if (daily.id.empty() || daily.type != QuestType::CHAIN_OF_STOP) return;
    // In order: a stop of the chain out of turn does not count.
    if (daily.progress < int(daily.stops.size()) && daily.stops[size_t(daily.progress)] == stop.id) Progress(call);
}

// A creature moves the quest on if any catch will do, or if its species has the element drawn by
// StartDaily. A chain of stops is left as it is.
void OnCreatureCaught(Call& call, CreatureType type, bool newKind) {
    CountForTutorial(call, "catch");
    if (newKind) CountForTutorial(call, "catchNew");
    const DailyQuest& daily = call.Own<DailyQuest>();
    if (daily.id.empty()) return;
    if (daily.type == QuestType::CAPTURE_WILD_MONSTER ||
        (daily.type == QuestType::CAPTURE_WILD_MONSTER_ELEMENT && daily.element == SpeciesOf(type).element))
        Progress(call);
}

// Undoes the pairing made in StartDaily: index 2 reads places 4 and 5. An index past the end
// throws.
Ptr<IdAndCoords> StopOf(const DailyQuest& daily, size_t index) {
    auto entry = New<IdAndCoords>();
    entry->id = daily.stops.at(index);
    entry->coords = New<GeoCoords>(daily.stopPlaces.at(2 * index), daily.stopPlaces.at(2 * index + 1));
    return entry;
}

/// A chain under way is drawn with every update; a completion goes out once. They go before the call's own items.
void AddQuestUpdate(Call& call, std::vector<Ptr<FBaseItemUpdate>>& reply) {
    // A call without an account has no player whose quests could be read.
    if (call.account == noAccount) return;
    std::vector<Ptr<FBaseItemUpdate>> items;
    DailyQuest& daily = call.Own<DailyQuest>();
    // A completion and a chain never compete here: CompleteDaily empties the id when it sets the
    // completion, and StartDaily replaces the state, completion included.
    if (daily.unannounced) {
        auto update = New<FQuestUpdate>();
        // Taking the completion out of the state as it is sent keeps the next update from
        // announcing it again.
        update->completed = std::exchange(daily.unannounced, nullptr);
        items.push_back(update);
    } else if (!daily.id.empty() && daily.type == QuestType::CHAIN_OF_STOP) {
        auto update = New<FQuestUpdate>();
        update->path.emplace();
        for (size_t i = 0; i < daily.stops.size(); ++i)
            update->path->push_back(StopOf(daily, i));
        // The progress is also the index of the next stop to visit, so after one stop of three the
        // highlight is on stops[1].
        if (daily.progress < int(daily.stops.size())) update->highlightBuilding = StopOf(daily, size_t(daily.progress));
        items.push_back(update);
    }
    Tutorial& tutorial = call.Own<Tutorial>();
    if (tutorial.changed) items.push_back(BuildTutorial(call));
    // The items are gathered apart and inserted in one go, which keeps their own order at the
    // front of the reply.
    reply.insert(reply.begin(), items.begin(), items.end());
}

// The weekly quest

int64_t WeekOf(int64_t now) {
    // 1970 began on a Thursday.
    return (now + 3 * dayMs) / weekMs;
}

// No timer ends a week: the first access in a new one replaces the state with an empty one. Code
// that used Own<WeeklyQuest> directly could see last week's treasure. A new player's week of -1
// matches no current week, so it is replaced too. Weeks turn on Monday at 00:00 UTC; 5 January
// 1970, four days after the epoch, gives (4 + 3) / 7 = 1.
WeeklyQuest& ThisWeek(Call& call) {
    WeeklyQuest& weekly = call.Own<WeeklyQuest>();
    if (weekly.week != WeekOf(call.now)) weekly = WeeklyQuest{.week = WeekOf(call.now)};
    return weekly;
}

maps::Coordinates Treasure(const WeeklyQuest& weekly) {
    return {weekly.treasureLatitude, weekly.treasureLongitude};
}

// The grid is rebuilt from the stored middle and the cell size in the table. The pictures are
// stored as drawn, so changing the cell size during a week would make later digs fall in other
// cells than those pictures show.
TreasureGrid GridOf(const WeeklyQuest& weekly) {
    return {{weekly.centerLatitude, weekly.centerLongitude}, Weekly().cellMetres};
}

/// On a street between the rules' distances from the obelisk, so that it can be walked to.
maps::Coordinates HideTreasure(Call& call, const maps::Coordinates& obelisk) {
    std::vector<maps::Coordinates> spots;
    // Street spots come by map tile, so the tile of the obelisk at zoom 16 and its eight
    // neighbours are searched.
    const maps::TileId middle = obelisk.TileAt(16);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            for (const Place& place :
                 call.game.tiles.PlacesIn({middle.x + dx, middle.y + dy, middle.zoom}).streetSpots) {
                const double distance = place.coords.DistanceTo(obelisk);
                // Both distances are included, and footpaths of the kind "path" are passed over.
                if (place.kind != "path" && distance >= Weekly().treasureFrom && distance <= Weekly().treasureTo)
                    spots.push_back(place.coords);
            }
    // With no street spot in range the treasure goes due north, halfway between the two distances.
    // A degree of latitude is about 111,320 metres, so limits of 200 and 400 give 300 / 111,320,
    // or about 0.0027 degrees.
    if (spots.empty()) {
        const double north = (Weekly().treasureFrom + Weekly().treasureTo) / 2 / 111'320.0;
        return {obelisk.latitude + north, obelisk.longitude};
    }
    return spots[size_t(call.random.Int(0, int(spots.size())))];
}

// Places the treasure and the grid, but does not mark the quest as started: IsStarted looks for a
// given fragment. Until OpenFragment has run, another start would hide the treasure anew.
void StartWeekly(Call& call, WeeklyQuest& weekly, const maps::Coordinates& obelisk) {
    const maps::Coordinates treasure = HideTreasure(call, obelisk);
    weekly.treasureLatitude = treasure.latitude;
    weekly.treasureLongitude = treasure.longitude;
    // The grid's middle is moved by up to a cell, so that the treasure may lie in any fragment.
    const double cell = Weekly().cellMetres;
    // The shift reaches 1.4 cells each way. Nine fragments, three to a side, extend 1.5 cells from
    // the middle, so the treasure stays at least a tenth of a cell inside the map's edge. With
    // cells of 200 metres the shift is up to 280.
    const double north = call.random.Range(-1.4f, 1.4f) * cell, east = call.random.Range(-1.4f, 1.4f) * cell;
    weekly.centerLatitude = treasure.latitude + north / 111'320.0;
    // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees it is half as
    // long, about 55,660 metres, so the same shift takes twice the degrees.
    weekly.centerLongitude = treasure.longitude + east / (111'320.0 * std::cos(treasure.latitude * M_PI / 180));
}

/// Draws the next closed fragment, at random.
int OpenFragment(Call& call, WeeklyQuest& weekly, const std::string& obeliskId) {
    // Listing the closed numbers first gives each the same chance with a single draw.
    std::vector<int> closed;
    for (int n = 0; n < 9; ++n)
        if (!weekly.givenBy.contains(n)) closed.push_back(n);
    // At least one fragment must still be closed, which callers ensure by testing for nine given
    // ones.
    const int number = closed.at(size_t(call.random.Int(0, int(closed.size()))));
    // The giver and the picture are set together, since DescribeObelisk looks up a picture for
    // each number in givenBy.
    weekly.givenBy[number] = obeliskId;
    // Drawn once and kept, so later replies send the same picture. The grid and the treasure must
    // already be in place.
    weekly.pictures[number] = DrawFragment(call.game.tiles, GridOf(weekly), number, Treasure(weekly), fragmentPixels);
    weekly.current = number;
    return number;
}

// Turns WeekOf round to find the start of the next week, rounded up to whole seconds. At time 0
// the week is 0 and the next begins after 7 - 3 = 4 days, or 345,600 seconds.
int SecondsToNextWeek(int64_t now) {
    const int64_t next = (WeekOf(now) + 1) * weekMs - 3 * dayMs;
    return int((next - now + 999) / 1000);
}

// Returns null until the week's first fragment is given, so the obelisk's details then carry no
// weekly quest.
Ptr<FWeeklyQuest> DescribeWeekly(Call& call) {
    WeeklyQuest& weekly = ThisWeek(call);
    if (!weekly.IsStarted()) return nullptr;
    auto quest = New<FWeeklyQuest>();
    for (const auto& [number, picture] : weekly.pictures)
        quest->openFragments[number] = {picture.begin(), picture.end()};
    quest->digFragments = weekly.dug;
    quest->currentFragment = weekly.current;
    quest->allOpen = weekly.givenBy.size() == 9;
    quest->completed = weekly.completed;
    quest->nextWeeklyQuestIn = SecondsToNextWeek(call.now);
    quest->shovelsAvailable = call.Own<Player>().CountOf(ItemType::SHOVEL);
    return quest;
}

Ptr<FObeliskDetails> DescribeObelisk(Call& call, const FBuilding& obelisk, std::optional<int> justOpened) {
    auto details = New<FObeliskDetails>();
    details->id = obelisk.id;
    details->coords = obelisk.coords;
    details->dailyQuest = DescribeDaily(call);
    details->weeklyQuest = DescribeWeekly(call);
    const WeeklyQuest& weekly = ThisWeek(call);
    // GiveFragment lets an obelisk give one fragment a week, so at most one entry matches. An
    // obelisk that has given none leaves the fragment unset.
    for (const auto& [number, by] : weekly.givenBy)
        if (by == obelisk.id) {
            auto fragment = New<FWeeklyQuestFragment>();
            fragment->fragmentNumber = number;
            const std::string& picture = weekly.pictures.at(number);
            fragment->data = {picture.begin(), picture.end()};
            details->fragment = fragment;
        }
    // Just the fact of an opening is told here; the number is found through the obelisk's id
    // above.
    details->justOpened = justOpened.has_value();
    return details;
}

// Opening an obelisk only shows its quests. Starting one takes a request of its own.
Ptr<FUpdate> UseObelisk(Call& call, const FClientRequest&, const Ptr<FBuilding>& obelisk) {
    return BuildUpdate(call, {DescribeObelisk(call, *obelisk, std::nullopt)});
}

// All refusals come before StartDaily, so a refused request leaves the quest as it was.
Ptr<FObeliskDetails> ChangeDaily(Call& call, Ptr<FClientRequest> request, Ptr<FBuildingRequest> building) {
    const Ptr<FBuilding> obelisk = FindObelisk(call, *building);
    RequireLevel(call, call.Config().dailyQuestAvailableFromLevel);
    RequireReach(call, *request, *obelisk);
    // Only the cooldown is tested: once it is over, an unfinished quest may be replaced and its
    // progress is lost. A request at exactly nextAt passes.
    if (call.Own<DailyQuest>().nextAt > call.now) throw Refusal("QUEST_COOLDOWN");
    StartDaily(call, *obelisk);
    return DescribeObelisk(call, *obelisk, std::nullopt);
}

Ptr<FObeliskDetails> GiveFragment(Call& call, Ptr<FClientRequest> request, Ptr<FBuildingRequest> building) {
    const Ptr<FBuilding> obelisk = FindObelisk(call, *building);
    RequireLevel(call, call.Config().weeklyQuestAvailableFromLevel);
    RequireReach(call, *request, *obelisk);
    WeeklyQuest& weekly = ThisWeek(call);
    if (weekly.completed || weekly.givenBy.size() == 9) throw Refusal("BAD_REQUEST");
    // An obelisk gives one fragment a week, so a full map takes nine different obelisks.
    if (std::ranges::any_of(weekly.givenBy, [&](const auto& entry) { return entry.second == obelisk->id; }))
        throw Refusal("BAD_REQUEST");
    // The first obelisk of the week fixes where the treasure lies. This has to come before
    // OpenFragment, which draws from the grid and the treasure.
    if (!weekly.IsStarted()) StartWeekly(call, weekly, obelisk->coords->toGroundLevel());
    const int number = OpenFragment(call, weekly, obelisk->id);
    return DescribeObelisk(call, *obelisk, number);
}

/// The week's treasure, found: its reward and the golden egg to open.
Ptr<FUpdate> FindTreasure(Call& call, WeeklyQuest& weekly) {
    // Stays set until ThisWeek begins a new week, and until then further digs and fragments are
    // refused.
    weekly.completed = true;
    const Gains gains = Give(call, Weekly().reward);
    auto completed = New<FQuestCompleted>();
    completed->loot = gains.loot;
    completed->levelUpLoot = gains.levelUpLoot;
    completed->goldenEgg = KeepGoldenEgg(call);
    AddJournalRecord(call, EventLogType::WEEKLY_QUEST_COMPLETED, LootDetails(*gains.loot));
    return BuildUpdate(call, {completed});
}

Ptr<FUpdate> Dig(Call& call, Ptr<FClientRequest> request) {
    WeeklyQuest& weekly = ThisWeek(call);
    if (!weekly.IsStarted() || weekly.completed) throw Refusal("BAD_REQUEST");
    // Each dig costs a shovel, whether it finds the treasure or not.
    Take(call, {.items = {{ItemType::SHOVEL, 1}}});
    const maps::Coordinates place = PlaceOf(*request);
    if (place.DistanceTo(Treasure(weekly)) > Weekly().digRadius) {
        // A miss marks its fragment as dug, once however often the player digs there, and whether
        // or not the fragment is open. A place outside the grid has no fragment and leaves no
        // mark.
        if (const std::optional<int> fragment = GridOf(weekly).FragmentAt(place);
            fragment && std::ranges::find(weekly.dug, *fragment) == weekly.dug.end())
            weekly.dug.push_back(*fragment);
        return BuildUpdate(call);
    }
    return FindTreasure(call, weekly);
}

void ResetWeekly(Call&, Ptr<FClientRequest>) {
    // Resetting takes an extra quest, which only an artifact gives, and the sandbox sells none.
    throw Refusal("BAD_REQUEST");
}

/// Where the player is, or else where the account first stood.
maps::Coordinates PlaceOfPlayer(Call& call) {
    if (const auto place = PlayerPlace(call)) return *place;
    const auto& world = call.Own<PlayerWorld>();
    return {world.firstLatitude, world.firstLongitude};
}

/// The week's quest, begun around the player when it has not been.
WeeklyQuest& StartedWeek(Call& call) {
    WeeklyQuest& weekly = ThisWeek(call);
    // Callers open a fragment or finish the quest next; without either, the week still counts as
    // not started.
    if (!weekly.IsStarted()) StartWeekly(call, weekly, PlaceOfPlayer(call));
    return weekly;
}

/// Opens fragments as if from that many obelisks near the player.
void OpenFragments(Call& call, Words& words) {
    const int count = words.Int();
    WeeklyQuest& weekly = StartedWeek(call);
    // Stops at nine, so with 7 fragments open a count of 5 opens 2; zero or less opens none. A new
    // id each time makes every fragment come from an obelisk of its own.
    for (int i = 0; i < count && weekly.givenBy.size() < 9; ++i)
        OpenFragment(call, weekly, call.NewId("control-obelisk"));
    call.output = fmt::format("treasure at {:.6f},{:.6f}", weekly.treasureLatitude, weekly.treasureLongitude);
}

// The developers' shortcuts

/// A new daily quest at once, as an obelisk where the player stands would give it.
Ptr<FQuestUpdate> ChangeDailyNow(Call& call) {
    // This building is not on the map. StartDaily reads only the coordinates, and they are enough
    // to find the stops around the player.
    FBuilding here;
    here.id = call.NewId("developer-obelisk");
    const maps::Coordinates place = PlaceOfPlayer(call);
    here.coords = New<GeoCoords>();
    here.coords->latitude = place.latitude;
    here.coords->longitude = place.longitude;
    // No level, reach or cooldown is tested, but the new quest starts a cooldown as usual.
    StartDaily(call, here);
    std::vector<Ptr<FBaseItemUpdate>> items;
    // Builds the items as for an update, but into a list of its own, to pick out the quest's. A
    // quest of catches has no path to draw, so the reply is then an empty update.
    AddQuestUpdate(call, items);
    for (const Ptr<FBaseItemUpdate>& item : items)
        if (const auto update = item.As<FQuestUpdate>()) return update;
    return New<FQuestUpdate>();
}

Ptr<FWeeklyQuestFragment> OpenFragmentNow(Call& call) {
    WeeklyQuest& weekly = StartedWeek(call);
    // The same limits as in GiveFragment, without its tests of level and reach.
    if (weekly.completed || weekly.givenBy.size() == 9) throw Refusal("BAD_REQUEST");
    auto fragment = New<FWeeklyQuestFragment>();
    fragment->fragmentNumber = OpenFragment(call, weekly, call.NewId("developer-obelisk"));
    return fragment;
}

// Takes no shovel and tests no distance. It works even before a fragment is open, since
// StartedWeek places a treasure first.
Ptr<FUpdate> DigTreasureNow(Call& call) {
    WeeklyQuest& weekly = StartedWeek(call);
    if (weekly.completed) throw Refusal("BAD_REQUEST");
    return FindTreasure(call, weekly);
}

void TellDaily(Call& call, Words&) {
    const DailyQuest& daily = call.Own<DailyQuest>();
    call.output = daily.id.empty() ? "no daily quest"
                                   : fmt::format("{} {} of {}: {}", EnumName(daily.type), daily.progress, daily.count,
                                                 fmt::join(daily.stops, " "));
}

// Unlike the control that opens fragments, this starts nothing when the week has no quest.
void WhereIsTreasure(Call& call, Words&) {
    const WeeklyQuest& weekly = ThisWeek(call);
    call.output = weekly.IsStarted() ? fmt::format("{:.6f},{:.6f}", weekly.treasureLatitude, weekly.treasureLongitude)
                                     : "no weekly quest";
}

} // namespace

// Connects the quests to the rest of the server: hooks for what the player does, handlers for the
// client's requests, shortcuts for developers and text controls. ChangeDailyQuest exists in two
// services: the player's goes through all checks, the developers' through none.
void RegisterQuests(Features& features) {
    namespace Service = Methods::PlayerService;
    features.buildingUsers[BuildingType::OBELISK] = UseObelisk;
    features.onStopSpun.push_back(OnStopSpun);
    features.onCreatureCaught.push_back(OnCreatureCaught);
    // A new species in the bestiary counts whether it was caught, hatched or evolved.
    features.onNewKindOwned.push_back([](Call& call, CreatureType) { CountForTutorial(call, "catchNew"); });
    features.onUpdate.push_back(AddQuestUpdate);
    features.onStocked.push_back(FinishTutorial);

    features.On(Service::GetDailyQuest, [](Call& call) { return DescribeDaily(call); });
    features.On(Service::ChangeDailyQuest, ChangeDaily);
    features.On(Methods::DevModeService::ChangeDailyQuest, ChangeDailyNow);
    features.On(Methods::DevModeService::OpenMapFragment, OpenFragmentNow);
    features.On(Methods::DevModeService::WeeklyQuestDig, DigTreasureNow);
    features.On(Service::GetWeeklyQuest, [](Call& call, Ptr<FClientRequest>) { return DescribeWeekly(call); });
    features.On(Service::OpenWeeklyQuestFragment, GiveFragment);
    features.On(Service::ResetWeeklyQuest, ResetWeekly);
    features.On(Methods::ItemService::UseShovel, Dig);

    // The name is joined to a prefix, so a dialog "intro" counts for tasks whose event is
    // "dialog:intro". The tutorial is built after counting, so that the reply shows the result.
    features.On(Service::DialogOpened, [](Call& call, std::string dialog) {
        CountForTutorial(call, "dialog:" + dialog);
        return BuildTutorial(call);
    });
    features.On(Service::GetTutorQuestUpdate, [](Call& call) { return BuildTutorial(call); });
    features.On(Service::ReadTutorQuest, [](Call& call, std::string name) {
        ReadTutorTask(call, name);
        return BuildTutorial(call);
    });
    features.On(Service::TutorQuestRewardAck, [](Call& call, std::string name) {
        AcknowledgeTutorReward(call, name);
        return BuildTutorial(call);
    });

    features.AddControl("fragments N", "opens N more fragments of the week's treasure map, as obelisks would",
                        OpenFragments);
    features.AddControl("tutorial new", "starts the tutorial's tasks afresh, as for a new player",
                        [](Call& call, Words&) { call.Own<Tutorial>() = Tutorial(); });
    features.AddControl("daily", "tells the daily quest, and a chain's stops in order", TellDaily);
    features.AddControl("treasure", "tells where the week's treasure lies", WhereIsTreasure);
}

} // namespace sandbox
