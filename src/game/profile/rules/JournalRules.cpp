/*
 * Turns the text details of a journal record into numbers, flags, calendar days and lists of
 * labelled entries. Get finds a detail or throws, GetStrings and GetStringMap read JSON on top of
 * it, and Loot and Spent combine these into entries. A failure travels up as an exception, so a
 * caller gets a whole list or none; only the two "Or" parsers turn a failure into a fallback.
 */
#include "game/profile/rules/JournalRules.h"

#include "engine/format/DateTime.h"
#include "engine/format/Json.h"

#include <charconv>
#include <stdexcept>

namespace KorvelithGo::JournalRules {
namespace {

using Kind = LootEntry::Kind;

constexpr int64_t dayMs = 24LL * 60 * 60 * 1000;

/// The local calendar day, counted from 1970-01-01.
int64_t DayNumber(int64_t utcMs, int utcOffsetSeconds) {
    const int64_t local = utcMs + int64_t(utcOffsetSeconds) * 1000;
    // Division in C++ rounds towards zero, which would put the last day before 1970 into day 0.
    // For local = -1 the second branch gives (-1 - 86400000 + 1) / 86400000 = -1, while 0 gives
    // day 0.
    return local >= 0 ? local / dayMs : (local - dayMs + 1) / dayMs;
}

void AddCounted(std::vector<LootEntry>& entries, Kind kind, const std::string& name, std::string_view sign,
                int64_t count) {
    entries.push_back({kind, name, fmt::format("{}{}", sign, count)});
}

} // namespace

int64_t ParseInteger(std::string_view text) {
    int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars takes a minus but no plus, so the plus is stepped over here: "+5" reads as
    // 5.
    if (begin != end && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Checking where the reading stopped refuses text such as "12a", which would otherwise read as
    // 12. A number too large for 64 bits arrives as an error and throws too.
    if (error != std::errc() || stop != end || begin == end)
        throw std::invalid_argument(fmt::format("Not a whole number: \"{}\"", text));
    return value;
}

double ParseReal(std::string_view text) {
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // No leading plus is skipped here, so "+1.5" throws although ParseInteger accepts "+1".
    if (error != std::errc() || stop != text.data() + text.size() || text.empty())
        throw std::invalid_argument(fmt::format("Not a number: \"{}\"", text));
    return value;
}

double ParseRealOr(std::string_view text, double fallback) {
    try {
        return ParseReal(text);
    } catch (const std::invalid_argument&) {
        return fallback;
    }
}

int64_t ParseIntegerOr(std::string_view text, int64_t fallback) {
    try {
        return ParseInteger(text);
    } catch (const std::invalid_argument&) {
        return fallback;
    }
}

// The returned reference points into `details` and is valid only as long as that record's entry
// is.
const std::string& Get(const Details& details, LogDetailsType detail) {
    const auto found = details.find(detail);
    if (found == details.end()) throw std::out_of_range(fmt::format("The record has no {}", EnumName(detail)));
    return found->second;
}

std::vector<std::string> GetStrings(const Details& details, LogDetailsType detail) {
    return engine::json::ReadArray(Get(details, detail));
}

std::vector<std::pair<std::string, int64_t>> GetStringMap(const Details& details, LogDetailsType detail) {
    std::vector<std::pair<std::string, int64_t>> entries;
    // One value that is not a whole number fails the whole map.
    for (const auto& [name, value] : engine::json::ReadObject(Get(details, detail)))
        entries.emplace_back(name, ParseInteger(value));
    return entries;
}

bool ParseFlag(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw std::invalid_argument(fmt::format("Neither true nor false: \"{}\"", text));
}

// With a record from 23:50 and a clock at 00:10 the day numbers differ by one, which gives
// Yesterday after only 20 minutes.
Day DayOf(int64_t dateMs, int64_t nowMs, int utcOffsetSeconds) {
    const int64_t today = DayNumber(nowMs, utcOffsetSeconds);
    const int64_t day = DayNumber(dateMs, utcOffsetSeconds);
    if (day == today) return Day::Today;
    if (day == today - 1) return Day::Yesterday;
    return Day::Earlier;
}

std::vector<LootEntry> Loot(const Details& details, std::string (*duration)(float seconds)) {
    // Every one is read before any is drawn, so that a record short of one fails whole.
    const auto artifacts = GetStrings(details, LogDetailsType::LOOT_ARTIFACTS);
    const auto items = GetStringMap(details, LogDetailsType::LOOT_ITEMS);
    const auto instant = GetStringMap(details, LogDetailsType::LOOT_INSTANT_USE_ITEMS);
    const auto recipes = GetStrings(details, LogDetailsType::LOOT_RECIPE);
    const auto candies = GetStringMap(details, LogDetailsType::LOOT_CANDY);
    const int64_t dust = ParseInteger(Get(details, LogDetailsType::LOOT_DUST));
    const auto buffs = GetStringMap(details, LogDetailsType::LOOT_BUFF);
    const int64_t exp = ParseInteger(Get(details, LogDetailsType::LOOT_EXP));
    const int64_t coins = ParseInteger(Get(details, LogDetailsType::LOOT_COIN));

    std::vector<LootEntry> entries;
    // Artifacts and recipes come as bare names without counts, so each name stands for one piece
    // and a repeated name gives a second entry.
    for (const std::string& name : artifacts)
        entries.push_back({Kind::Artifact, name, "+1"});
    for (const auto& [name, count] : items)
        AddCounted(entries, Kind::Item, name, "+", count);
    // The number here is a time in seconds, so it is written by `duration` and marked with a
    // minus.
    for (const auto& [name, seconds] : instant)
        entries.push_back({Kind::InstantUse, name, "-" + duration(float(seconds))});
    for (const std::string& name : recipes)
        entries.push_back({Kind::Recipe, name, "+1"});
    for (const auto& [name, count] : candies)
        AddCounted(entries, Kind::Candy, name, "+", count);
    AddCounted(entries, Kind::Dust, "key.loot.result.dust", "+", dust);
    for (const auto& [name, count] : buffs)
        AddCounted(entries, Kind::Buff, name, "+", count);
    AddCounted(entries, Kind::Exp, "key.loot.result.exp", "+", exp);
    AddCounted(entries, Kind::Coin, "key.loot.result.coin", "+", coins);
    // Works on the finished label, so it drops zero counts of every kind written with a plus, such
    // as no dust or no coins.
    std::erase_if(entries, [](const LootEntry& entry) { return entry.label == "+0"; });
    return entries;
}

std::vector<LootEntry> Spent(const Details& details) {
    std::vector<LootEntry> entries;
    for (const auto& [name, count] : GetStringMap(details, LogDetailsType::SPENT_ITEMS))
        AddCounted(entries, Kind::Item, name, "-", count);
    // Dust and coins are copied as text without being parsed: "250" gives "-250". Zeros stay in
    // this list as "-0", unlike in Loot.
    entries.push_back({Kind::Dust, "key.loot.result.dust", "-" + Get(details, LogDetailsType::SPENT_DUST)});
    entries.push_back({Kind::Coin, "key.loot.result.coin", "-" + Get(details, LogDetailsType::SPENT_COINS)});
    return entries;
}

} // namespace KorvelithGo::JournalRules
