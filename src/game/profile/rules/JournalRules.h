// How a journal record's details are read: numbers the same in every locale, loot as its counted entries, and the
// day a record belongs to. Each reader throws for a detail that is missing or unreadable, which hides that record.
#pragma once

#include "protocol/Collections.h"
#include "protocol/Enums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KorvelithGo::JournalRules {

using Details = OrderedMap<LogDetailsType, std::string>;

/// Decimal digits with an optional sign and nothing else.
int64_t ParseInteger(std::string_view text);
/// A point, never a comma, whatever the locale.
double ParseReal(std::string_view text);
/// The fallback for a value that does not read.
double ParseRealOr(std::string_view text, double fallback);
int64_t ParseIntegerOr(std::string_view text, int64_t fallback);

/// A JSON array, each element as its text.
std::vector<std::string> GetStrings(const Details& details, LogDetailsType detail);
/// A JSON object of whole numbers.
std::vector<std::pair<std::string, int64_t>> GetStringMap(const Details& details, LogDetailsType detail);
const std::string& Get(const Details& details, LogDetailsType detail);

/// "true" or "false"; anything else throws.
bool ParseFlag(std::string_view text);

enum class Day { Today, Yesterday, Earlier };
/// By the calendar of the phone's time zone, not by 24 hours.
Day DayOf(int64_t dateMs, int64_t nowMs, int utcOffsetSeconds);

/// One counted icon of a record.
struct LootEntry {
    enum class Kind { Artifact, Item, InstantUse, Recipe, Candy, Dust, Buff, Exp, Coin };
    Kind kind;
    std::string name; ///< what picks the picture
    std::string label;
};

/// The nine loot details in their order, leaving out what reads "+0". Each must be there.
/// `duration` writes an instant-use item's seconds.
std::vector<LootEntry> Loot(const Details& details, std::string (*duration)(float seconds));
/// What a purchase from an offer cost.
std::vector<LootEntry> Spent(const Details& details);

} // namespace KorvelithGo::JournalRules
