/*
 * Fills an account from two data tables, one for a beginner and one for a stocked player. Both set
 * the fields of Player before they call Give, which adds to what is there, and both run the
 * features' hooks last, so that these find the goods in place.
 */
#include "sandbox/rules/Outfit.h"

#include "sandbox/rules/Player.h"
#include "sandbox/rules/Profile.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/store/Tables.h"

namespace sandbox {
namespace {

struct Beginner {
    static constexpr std::string_view file = "sandbox/beginner.json";

    int bagSize = 0, storageSize = 0;
    Goods goods;

    void Fields(auto&& field) {
        field("bagSize", bagSize);
        field("storageSize", storageSize);
        field("goods", goods);
    }
};

struct Veteran {
    static constexpr std::string_view file = "sandbox/veteran.json";

    int level = 1, appearance = 0;
    AllianceType alliance{};
    Goods goods;
    OrderedMap<CreatureType, int> creatureLevels;

    void Fields(auto&& field) {
        field("level", level);
        field("appearance", appearance);
        field("alliance", alliance);
        field("goods", goods);
        field("creatureLevels", creatureLevels);
    }
};

} // namespace

void OutfitBeginner(Call& call) {
    const Beginner& beginner = Table<Beginner>();
    // Replaces the whole record, so the level, goods and counters not named here return to their
    // defaults. Give has to follow, or its goods would be lost.
    call.Own<Player>() = {.bagSize = beginner.bagSize, .storageSize = beginner.storageSize};
    Give(call, beginner.goods);
    for (const auto& hook : call.game.features.onNewAccount)
        hook(call);
}

void OutfitVeteran(Call& call) {
    constexpr int64_t hour = 3'600'000;
    const Veteran& veteran = Table<Veteran>();
    call.Own<Profile>().appearance = veteran.appearance;
    call.Own<Profile>().alliance = veteran.alliance;

    Player& player = call.Own<Player>();
    player.level = veteran.level;
    // Emptied so that the table's goods aren't added to older ones. The level is set before Give,
    // which climbs on from it.
    player.goods = {};
    Give(call, veteran.goods);
    // Keep dates a creature now and returns the stored one, which is then moved back. With the
    // counter at 0 before, the first is dated one hour ago and the third three.
    for (const auto& [type, level] : veteran.creatureLevels)
        Keep(call, MakeCreature(type, level, call.random)).caught -= ++player.creaturesCaught * hour;
    for (const auto& hook : call.game.features.onStocked)
        hook(call);
}

} // namespace sandbox
