// The behaviour of messages that gives texts for the player.

#include "protocol/Overloaded.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FTutorQuest.h"
#include "protocol/messages/FUserCreature.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "util/TimeHelper.h"
#include "util/Utils.h"

#include <charconv>
#include <chrono>

namespace KorvelithGo {
namespace {

using Milliseconds = std::optional<std::int64_t>;

/// Numbers stay numbers, so that a text can give them a format.
FormatArg ToFormatArg(const WireValue& value) {
    return std::visit(Overloaded{
                          [](const WireNumber auto& number) { return FormatArg(number); },
                          [&](const auto&) { return FormatArg(value.ToString()); },
                      },
                      value.Content());
}

/// The first argument where it is a whole number, as the letters of a name too long, that the text's words agree with.
std::optional<int64_t> CountOf(const std::vector<WireValue>& args) {
    // With no arguments front() would be undefined, so this check must stay first.
    if (args.empty()) return std::nullopt;
    return std::visit(
        []<class T>(const T& content) -> std::optional<int64_t> {
            // bool is an integral type in C++, so it has to be excluded by name, or true would
            // count as 1.
            if constexpr (std::is_integral_v<T> && !std::same_as<T, bool>)
                return int64_t(content);
            else
                return std::nullopt;
        },
        args.front().Content());
}

// Takes a signed whole number as it is, rounds a finite fraction, and parses a string of decimal
// digits. Anything else gives none, a bool included, since signed_integral does not cover it.
Milliseconds ToMilliseconds(const WireValue& value) {
    return std::visit(
        []<class T>(const T& content) -> Milliseconds {
            if constexpr (std::same_as<T, std::string>) {
                std::int64_t number = 0;
                const char* end = content.data() + content.size();
                const auto parsed = std::from_chars(content.data(), end, number);
                // The whole string has to be a number: "12x" stops the parser before the end and
                // gives none, as do an empty string and a number beyond 64 bits.
                if (parsed.ec == std::errc() && parsed.ptr == end) return number;
            } else if constexpr (std::floating_point<T>) {
                // Infinity and NaN have no whole number to round to.
                if (std::isfinite(content)) return RoundToInt<std::int64_t>(content);
            } else if constexpr (std::signed_integral<T>) {
                return content;
            }
            return std::nullopt;
        },
        value.Content());
}

/// None when the arguments name no moment of the calendar.
std::optional<DateTime> BanEnd(const std::vector<WireValue>& args) {
    // The end of the ban is the second argument; the first is its reason, which BanMessage reads.
    const Milliseconds time = args.size() > 1 ? ToMilliseconds(args.at(1)) : std::nullopt;
    if (!time) return std::nullopt;
    const DateTime end = TimeHelper::MilisecondsToDatetime(*time);
    // The conversion has to give back the same milliseconds. A value that the calendar type cannot
    // hold comes back changed, and then counts as no end at all rather than as a wrong date.
    return end.Milliseconds() == *time ? std::optional(end) : std::nullopt;
}

std::string BanMessage(const std::string& key, const std::vector<WireValue>& args) {
    const std::optional<DateTime> end = BanEnd(args);
    // Without a usable end the general text is shown with an empty time.
    if (!end) return Localized(key, "");

    // A ban with more than seven days left shows only its date; at seven days or less, the time of
    // day as well.
    const std::chrono::milliseconds left(end->Milliseconds() - DateTime::LocalNow().Milliseconds());
    const std::string until =
        left > std::chrono::days(7) ? TimeHelper::ToDateString(*end) : TimeHelper::ToDateTimeString(*end);
    // Tries a text for this very reason first, under the key with the reason appended, and falls
    // back to the general one. Reading the first argument needs no check here, because BanEnd
    // gives a moment only when there are at least two.
    const auto forReason = LocalizationManager::GetLocalizedValueOrNull(key + "." + args.at(0).ToString(), until);
    return forReason ? *forReason : Localized(key, until);
}

} // namespace

std::string FServiceError::GetLocalizedMessage() const {
    const std::string key = "key.ServiceException.Cause." + cause;
    if (cause == "USER_BANNED") return BanMessage(key, args);

    std::vector<FormatArg> arguments;
    std::ranges::transform(args, std::back_inserter(arguments), ToFormatArg);
    // A whole first argument also chooses the form of the words, while still being passed on with
    // the others. With {3, "x"} the count is 3; with {"x", 3} or a fraction in front there is
    // none, and the plain text is used.
    if (const std::optional<int64_t> count = CountOf(args)) return LocalizedCount(key, *count, arguments);
    return Localized(key, arguments);
}

std::string FUserCreature::GetDisplayName() const {
    return LocalizedTitles::Creature(alias, name);
}

std::string FFightCreature::GetDisplayName() const {
    return LocalizedTitles::Creature(alias, name);
}

std::string FEgg::GetProgressTxt() const {
    if (!isEggForRoost) {
        return Localized("key.egg.passedDistance.simple", Utils::FormatMetersToKm(passedDistance),
                         Utils::FormatMetersToKm(totalDistance));
    }
    // A roost egg shows its progress as whole units and sixtieths of the next one: 2.5 gives 2 and
    // 30. The sixtieths are rounded down, so they do not reach 60 before the unit is full.
    const int whole = TruncateToInt(passedDistance);
    const int sixtieths = FloorToInt((passedDistance - float(whole)) * 60);
    return Localized("key.egg.passedDistance.roost", whole, sixtieths, totalDistance);
}

std::optional<std::string> FTutorQuest::LocalizedElementName() const {
    return elementType ? std::optional(LocalizedTitles::Element(*elementType)) : std::nullopt;
}

std::string FTutorQuest::LocalizedName() const {
    // The element's name is the only argument, and is passed as an empty optional when the quest
    // has no element.
    return LocalizedTitles::TutorQuestName(name, {LocalizedElementName()});
}

std::string FTutorQuest::LocalizedDesc() const {
    return LocalizedTitles::TutorQuestDesc(name, {LocalizedElementName()});
}

} // namespace KorvelithGo
