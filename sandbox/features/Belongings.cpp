// The reads behind the client's caches, and the controls that hand out stock.

#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "sandbox/features/Duels.h"
#include "sandbox/rules/Bestiary.h"
#include "sandbox/rules/Buffs.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Species.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/rules/Updates.h"

namespace sandbox {
namespace {

// Answers the client's reads of the bag, creatures, bestiary and player state, and gives a run
// text controls that change or print the same stock. The reads are built on request from the
// player's stored state, so they show what a control has just changed. Each control takes its
// words from left to right, optional words first, and then acts through the shared rules or
// directly on the player.
Goods ReadGoods(Words& words) {
    if (words.Accept("coins")) return {.coins = words.Int()};
    if (words.Accept("dust")) return {.dust = words.Int()};
    if (words.Accept("experience")) return {.experience = words.Int()};
    if (words.Accept("candy")) return {.candies = {{SpeciesOf(words.Member<CreatureType>()).Candy(), words.Int()}}};
    return {.items = {{words.Member<ItemType>(), words.IntOr(1)}}};
}

void GiveCreature(Call& call, Words& words) {
    const bool ancient = words.Accept("ancient");
    const auto type = words.Member<CreatureType>();
    // Without a level the creature is of level 1.
    Creature creature = MakeCreature(type, words.IntOr(1), call.random);
    creature.ancient = ancient;
    Keep(call, std::move(creature));
}

void GiveCreatures(Call& call, Words& words) {
    // A count of zero or less gives nothing.
    for (int left = words.Int(); left > 0; --left) {
        const CreatureType type = call.random.Pick(AllSpecies()).type;
        // The upper bound of the draw is exclusive, so + 1 lets the level cap itself come up.
        Keep(call, MakeCreature(type, call.random.Int(1, CreatureLevelCap(call) + 1), call.random));
    }
}

void GiveBuff(Call& call, Words& words) {
    const auto type = words.Member<BuffType>();
    const int percent = words.Int();
    // Widened before the multiplication: 3,000,000 seconds are 3,000,000,000 milliseconds, more
    // than an int holds.
    AddBuff(call, type, percent, int64_t(words.Int()) * 1000);
}

void SetLevel(Call& call, Words& words) {
    const int level = words.Int();
    // A level exists if the one before it can be left, so level 5 is checked by the experience to
    // leave level 4. Level 1 has none before it and passes without the lookup.
    if (level < 1 || (level > 1 && ExperienceToLeave(level - 1) == 0)) throw CommandError("there is no such level");
    call.Own<Player>().level = level;
    // Experience gathered at the old level doesn't carry over to the new one.
    call.Own<Player>().goods.experience = 0;
}

/// One line of JSON of what the player holds, for a run to hold what the client shows against it.
void PrintStock(Call& call, Words&) {
    const Player& player = call.Own<Player>();
    std::string items;
    for (const auto& [type, count] : player.goods.items)
        if (count != 0) items += fmt::format("{}\"{}\":{}", items.empty() ? "" : ",", type, count);
    // Doubled braces are literal ones to fmt, so the triple ones around the items are a JSON brace
    // on each side of a placeholder.
    call.output =
        fmt::format(R"({{"coins":{},"dust":{},"items":{{{}}},"creatures":{},"duelsUsed":{}}})", player.goods.coins,
                    player.goods.dust, items, call.Own<Storage>().creatures.size(), DuelsUsedToday(call));
}

} // namespace

void RegisterBelongings(Features& features) {
    features.On(Methods::ItemService::GetUserItems, BuildBag);
    features.On(Methods::UserCreatureService::GetUserCreatures, [](Call& call) { return BuildCreatureList(call); });
    features.On(Methods::UserCreatureService::GetCreadex, [](Call& call) { return call.Own<Bestiary>().Build(); });
    features.On(Methods::PlayerService::GetAvaUpdate, BuildAvaUpdate);

    features.AddControl("give GOODS", "GOODS: coins N, dust N, experience N, candy SPECIES N, ITEM [N]",
                        [](Call& call, Words& words) { Give(call, ReadGoods(words)); });
    features.AddControl("take GOODS", "the opposite", [](Call& call, Words& words) { Take(call, ReadGoods(words)); });
    // Only the items go; coins, dust and candies stay.
    features.AddControl("empty-bag", "takes every item",
                        [](Call& call, Words&) { call.Own<Player>().goods.items.clear(); });
    features.AddControl("give creature [ancient] SPECIES [LEVEL]", "puts one into the storage", GiveCreature);
    features.AddControl("give creatures N", "of any species and level", GiveCreatures);
    features.AddControl("give buff TYPE PERCENT SECONDS", "starts a timed effect", GiveBuff);
    features.AddControl("level N", "sets the player's level, without its rewards", SetLevel);
    features.AddControl("stock", "prints the player's coins, dust, items, creatures and duels used today as JSON",
                        PrintStock);
}

} // namespace sandbox
