// What the sandbox holds of the player's belongings, beside what the client shows of them: for a run that leaves a
// spend half way to find out whether anything went without the player seeing where.
#include "engine/format/Json.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "service/cache/Cache.h"
#include "state/UserProfile.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/game/Client.h"
#include "tools/drive/game/Commands.h"

#include <cstdlib>
#include <map>

namespace drive {
namespace {

using namespace KorvelithGo;

/// Of the client, the parts that it has read: the bag and the storage only once a screen has asked for them.
struct Stock {
    std::optional<int> coins, dust;
    std::optional<std::map<std::string, int, std::less<>>> items;
    std::optional<int> creatures;
    std::optional<int> duelsUsed;
};

Stock Held(Session& session) {
    const engine::json::Object line = engine::json::ReadObject(Client::Sandbox(session).Command("stock"));
    Stock stock{.coins = std::stoi(line.at("coins")),
                .dust = std::stoi(line.at("dust")),
                .items = std::map<std::string, int, std::less<>>(),
                .creatures = std::stoi(line.at("creatures")),
                .duelsUsed = std::stoi(line.at("duelsUsed"))};
    for (const auto& [type, count] : engine::json::ReadObject(line.at("items")))
        (*stock.items)[type] = std::stoi(count);
    return stock;
}

Stock Shown() {
    Stock stock;
    if (UserProfile::avaUpdate->level > 0) {
        stock.coins = UserProfile::avaUpdate->coins;
        stock.dust = UserProfile::avaUpdate->dust;
    }
    if (const Ptr<FBagUpdate> bag = Cache::Bag().GetCachedValue()) {
        stock.items.emplace();
        for (const Ptr<FBagItem>& item : bag->items)
            if (item && item->count != 0) (*stock.items)[fmt::format("{}", item->type)] += item->count;
    }
    if (const Ptr<FUserCreaturesList> storage = Cache::UserCreatures().GetCachedValue())
        stock.creatures = int(storage->userCreatures.size());
    return stock;
}

std::string Describe(const Stock& stock) {
    std::string text;
    const auto add = [&](std::string_view part, std::string value) {
        text += fmt::format("{}\"{}\":{}", text.empty() ? "" : ",", part, value);
    };
    if (stock.coins) add("coins", std::to_string(*stock.coins));
    if (stock.dust) add("dust", std::to_string(*stock.dust));
    if (stock.items) {
        std::string items;
        for (const auto& [type, count] : *stock.items)
            items += fmt::format("{}{}:{}", items.empty() ? "" : ",", engine::json::Quote(type), count);
        add("items", "{" + items + "}");
    }
    if (stock.creatures) add("creatures", std::to_string(*stock.creatures));
    if (stock.duelsUsed) add("duelsUsed", std::to_string(*stock.duelsUsed));
    return "{" + text + "}";
}

/// By how much each part that the client showed differed from what the sandbox held at `stock mark`, as after a
/// journey's own gifts from the sandbox, which the client learns of at its next read; and what it showed of each then.
/// A new process has read all anew.
std::map<std::string, int, std::less<>> marked, shownAtMark;

int Find(const std::map<std::string, int, std::less<>>& parts, std::string_view what) {
    const auto found = parts.find(what);
    return found == parts.end() ? 0 : found->second;
}

/// Each way in which what is shown differs from what is held, other than by at most what it differed by at the mark,
/// where the client shows that part at all.
std::vector<std::string> Differences(const Stock& shown, const Stock& held) {
    std::vector<std::string> found;
    const auto compare = [&](std::string_view what, int seen, int kept) {
        const int offset = Find(marked, what);
        const int behind = seen - kept;
        // Caught up, or not yet where the client shows the part as it did at the mark.
        if (behind == 0 || behind == offset) return;
        // Part way only where the client has since learnt of some of it, as from a reward that the sandbox gave
        // before the mark: a count that the client left alone while the sandbox's moved went unseen.
        const bool learnt = seen != Find(shownAtMark, what);
        if (learnt && behind * offset > 0 && std::abs(behind) <= std::abs(offset)) return;
        found.push_back(offset == 0 ? fmt::format("{} {} shown, {} held", what, seen, kept)
                                    : fmt::format("{} {} shown, {} held, {:+} at the mark", what, seen, kept, offset));
    };
    if (shown.coins) compare("coins", *shown.coins, *held.coins);
    if (shown.dust) compare("dust", *shown.dust, *held.dust);
    if (shown.items) {
        for (const auto& [type, count] : *held.items)
            compare(type, shown.items->contains(type) ? shown.items->at(type) : 0, count);
        for (const auto& [type, count] : *shown.items)
            if (!held.items->contains(type)) compare(type, count, 0);
    }
    if (shown.creatures) compare("creatures", *shown.creatures, *held.creatures);
    return found;
}

bool SignedIn() {
    return UserProfile::UserId().has_value();
}

/// With "mark": what is shown then is taken for the starting point of `expect-stock`.
void PrintStock(Session& session, Words& words) {
    const bool mark = words.Take("mark");
    words.End();
    session.Expect(SignedIn, [] { return std::string("nobody is signed in"); });
    if (mark) {
        marked.clear();
        shownAtMark.clear();
        const Stock shown = Shown(), held = Held(session);
        // Before the player's state has come, the client shows no coins: any it shows later must be the held ones.
        marked["coins"] = shown.coins ? *shown.coins - *held.coins : 0;
        marked["dust"] = shown.dust ? *shown.dust - *held.dust : 0;
        if (shown.items) {
            for (const auto& [type, count] : *held.items)
                marked[type] = (shown.items->contains(type) ? shown.items->at(type) : 0) - count;
            for (const auto& [type, count] : *shown.items)
                if (!held.items->contains(type)) marked[type] = count;
        }
        if (shown.creatures) marked["creatures"] = *shown.creatures - *held.creatures;
        std::erase_if(marked, [](const auto& part) { return part.second == 0; });
        if (shown.coins) shownAtMark["coins"] = *shown.coins;
        if (shown.dust) shownAtMark["dust"] = *shown.dust;
        if (shown.items) shownAtMark.insert(shown.items->begin(), shown.items->end());
        if (shown.creatures) shownAtMark["creatures"] = *shown.creatures;
    }
    fmt::print("stock {{\"held\":{},\"shown\":{}}}\n", Describe(Held(session)), Describe(Shown()));
}

void ExpectStock(Session& session, Words& words) {
    words.End();
    std::vector<std::string> differences;
    // Where the client shows nothing of the player's belongings, nothing is compared: that is no pass.
    const auto showsNothing = [] {
        const Stock shown = Shown();
        return !shown.coins && !shown.dust && !shown.items && !shown.creatures;
    };
    session.Expect(
        [&] { return SignedIn() && !showsNothing() && (differences = Differences(Shown(), Held(session))).empty(); },
        [&] {
            if (!SignedIn()) return std::string("nobody is signed in");
            if (showsNothing()) return std::string("the client shows none of the player's belongings");
            return fmt::format("what the client shows differs from what the sandbox holds: {}",
                               fmt::join(differences, ", "));
        });
}

} // namespace

void AddStockCommands(CommandTable& table) {
    table.Add({"stock", "[mark]",
               "prints what the sandbox holds of the player (coins, dust, items, creatures, duels used today) and what "
               "the client shows of it, as a line of JSON; \"mark\" takes how far they differ now for the start",
               PrintStock});
    table.Add({"expect-stock", "",
               "the coins, dust, bag and storage that the client shows come to what the sandbox holds, where the "
               "client has read them, give or take how far they differed at the last \"stock mark\" of this process",
               ExpectStock});
}

} // namespace drive
