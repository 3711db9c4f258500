// The phone's position: walking, jumping, and the states of its satellite receiver.
#include "engine/core/Scene.h"
#include "map/Coordinates.h"
#include "map/MapTile.h"
#include "phone/desktop/DesktopLocation.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/core/Target.h"
#include "tools/drive/game/Commands.h"

#include <fmt/format.h>

#include <sstream>

namespace drive {
namespace {

using phone::DesktopLocation;
using phone::Get;

/// Seconds of walking that a walk may take at most: 5 km.
constexpr double longestWalk = 5000 / DesktopLocation::walkingSpeed;
// At this speed the time limit of longestWalk covers more than its 5 km, since the limit is
// counted in seconds of walking.
constexpr double ridingSpeed = 25; // metres a second: a car in town, too fast to play

// Reads one word as a place in degrees, latitude first. A word with a comma and nothing but
// digits, dots, commas, minus signs and spaces is a pair: "48.1,-11.5" gives 48.1 and -11.5.
// Anything else names a target in the scene, so "Go, now" is looked up as a target despite its
// comma.
std::pair<double, double> PlaceOf(Session&, Words& words) {
    const std::string word = words.Text();
    if (word.find(',') != word.npos && word.find_first_not_of("0123456789.,- ") == word.npos) {
        Words place(word);
        const glm::dvec2 pair = place.Pair();
        return {pair.x, pair.y};
    }
    const std::vector<engine::GameObject*> found = Target(word).Candidates();
    if (found.empty()) Fail("there is no {} to walk to", word);
    // With several candidates the first one counts. Its position in the scene is turned back into
    // degrees, as the phone is moved on the map and not in the scene.
    const maps::Coordinates place = maps::Coordinates::Of(found.front()->Pose().Position());
    return {place.latitude, place.longitude};
}

// Starts the walk and holds the script until the phone has arrived, so the next command finds it
// there. The goal is fixed at the start: a target that moves meanwhile is not followed.
void Walk(Session& session, Words& words, double speed) {
    const auto [latitude, longitude] = PlaceOf(session, words);
    auto& location = Get<DesktopLocation>();
    location.WalkTo(latitude, longitude, speed);
    if (!session.WaitUntil([&] { return !location.IsWalking(); }, longestWalk))
        Fail("the walk to {},{} did not end", latitude, longitude);
}

void WalkThere(Session& session, Words& words) {
    Walk(session, words, DesktopLocation::walkingSpeed);
}

void RunThere(Session& session, Words& words) {
    Walk(session, words, DesktopLocation::runningSpeed);
}

// Takes the same path as walking and running, only with a speed of its own.
void RideThere(Session& session, Words& words) {
    Walk(session, words, ridingSpeed);
}

/// "ZOOM/X/Y"
maps::TileId TileNamed(const std::string& name) {
    maps::TileId tile;
    char slash = 0, other = 0;
    std::istringstream in(name);
    in >> tile.zoom >> slash >> tile.x >> other >> tile.y;
    // The separators are read as characters and checked here, so "15-3-4" fails like a name with a
    // missing number. IsValid then refuses numbers that make no tile.
    if (!in || slash != '/' || other != '/' || !tile.IsValid()) Fail("{} names no tile; write ZOOM/X/Y", name);
    return tile;
}

// Searches the whole scene afresh at each call, so no pointer to a tile is kept between checks.
// Inactive tiles count as held, while those already doomed count as gone.
bool HasTile(maps::TileId wanted) {
    for (const engine::GameObject* root : engine::Scene::Current().Roots())
        for (const maps::MapTile* tile : root->FindAllInChildren<maps::MapTile>(engine::Search::IncludeInactive))
            if (tile->Id() == wanted && !tile->Object().IsDoomed()) return true;
    return false;
}

// The name is parsed once, before the check, so a misspelt tile fails as such and not as an absent
// one.
void ExpectTile(Session& session, Words& words) {
    const maps::TileId tile = TileNamed(words.Word());
    session.Expect([&] { return HasTile(tile); }, [&] { return fmt::format("the map has no tile {}", tile.Path()); });
}

// The exact opposite of ExpectTile's condition: a doomed tile satisfies it even while its object
// is still in the scene.
void ExpectNoTile(Session& session, Words& words) {
    const maps::TileId tile = TileNamed(words.Word());
    session.Expect([&] { return !HasTile(tile); }, [&] { return fmt::format("the map still has {}", tile.Path()); });
}

// Sets the position without a walk, so there is nothing to wait for.
void Jump(Session& session, Words& words) {
    const auto [latitude, longitude] = PlaceOf(session, words);
    Get<DesktopLocation>().SetPosition(latitude, longitude);
}

void SetAccess(Session&, Words& words) {
    const std::string access = words.Word();
    // The comparison is exact, so "ok" is refused. The check stands before the assignment, and a
    // refused word leaves the old access in place.
    if (access != "OK" && access != "DENIED" && access != "DISABLED" && access != "OFF")
        Fail("the location access is OK, DENIED, DISABLED or OFF, not {}", access);
    Get<DesktopLocation>().access = access;
}

void SetRefused(Session&, Words& words) {
    Get<DesktopLocation>().permanentlyDenied = words.Switch();
}

void SetSignal(Session&, Words& words) {
    Get<DesktopLocation>().signal = words.Switch();
}

void SetAccuracy(Session&, Words& words) {
    const double metres = words.Number();
    // Written as a negation so that NaN, which compares false with everything, is refused along
    // with negative numbers. Zero passes.
    if (!(metres >= 0)) Fail("an accuracy is a number of metres");
    Get<DesktopLocation>().accuracy = metres;
}

void ExpectSettingsOpened(Session& session, Words&) {
    // A reference, so that the condition reads the live count and the reset below reaches the
    // field itself.
    int& opened = Get<DesktopLocation>().settingsOpened;
    session.Expect([&] { return opened > 0; }, [] { return "the location settings were not opened"; });
    // Uses up the openings seen so far, so the next such command needs a new one. Two openings
    // before one check count as one.
    opened = 0;
}

} // namespace

void PutPhoneAt(double latitude, double longitude) {
    Get<DesktopLocation>().SetPosition(latitude, longitude);
}

void AddWorldCommands(CommandTable& table) {
    // Marks the commands that only store a field of the DesktopLocation.
    constexpr auto setting = Command::Kind::Setting;
    // The speeds in these help texts are plain words: whoever changes walkingSpeed, runningSpeed
    // or ridingSpeed must change them here too.
    table.Add({"walk", "LAT,LON|TARGET", "walks the phone there at 4 m/s", WalkThere});
    table.Add({"run", "LAT,LON|TARGET", "runs the phone there at 10 m/s", RunThere});
    table.Add({"ride", "LAT,LON|TARGET", "takes the phone there at 25 m/s, as in a car", RideThere});
    table.Add({"expect-tile", "ZOOM/X/Y", "the map holds that tile", ExpectTile});
    table.Add({"expect-no-tile", "ZOOM/X/Y", "the map holds it no more", ExpectNoTile});
    table.Add({"jump", "LAT,LON|TARGET", "puts the phone there at once", Jump, Command::Kind::Anytime});
    table.Add({"phone location", "OK|DENIED|DISABLED|OFF", "the system's location switch and permission", SetAccess,
               setting});
    table.Add({"phone location-refused", "on|off", "the permission refused for good", SetRefused, setting});
    table.Add({"phone signal", "on|off", "whether the receiver has fixes", SetSignal, setting});
    table.Add({"phone accuracy", "METRES", "of the fixes", SetAccuracy, setting});
    table.Add({"expect-location-settings", "", "the location settings were opened", ExpectSettingsOpened});
}

} // namespace drive
