/*
 * Translates between languages, their names and their locale codes by way of one table. All four
 * public functions go through Find, which scans from the top by whichever field it is given and
 * falls back to the first row. So the order of the rows matters: Unknown must stay first, and
 * where a language has several rows, the first one supplies its code.
 */
#include "phone/Language.h"

#include <algorithm>
#include <array>

namespace phone {
namespace {

struct Entry {
    Language language;
    std::string_view name, code;
};

using enum Language;

// SerboCroatian has three rows: "hr", "sr" and "bs" all lead to it, but LocaleOf gives "hr", the
// first.
constexpr auto entries = std::to_array<Entry>({
    {Unknown, "Unknown", ""},
    {Arabic, "Arabic", "ar"},
    {Bulgarian, "Bulgarian", "bg"},
    {Chinese, "Chinese", "zh"},
    {Czech, "Czech", "cs"},
    {Danish, "Danish", "da"},
    {Dutch, "Dutch", "nl"},
    {English, "English", "en"},
    {Finnish, "Finnish", "fi"},
    {French, "French", "fr"},
    {German, "German", "de"},
    {Greek, "Greek", "el"},
    {Hebrew, "Hebrew", "he"},
    {Hindi, "Hindi", "hi"},
    {Hungarian, "Hungarian", "hu"},
    {Indonesian, "Indonesian", "id"},
    {Italian, "Italian", "it"},
    {Japanese, "Japanese", "ja"},
    {Korean, "Korean", "ko"},
    {Norwegian, "Norwegian", "nb"},
    {Polish, "Polish", "pl"},
    {Portuguese, "Portuguese", "pt"},
    {Romanian, "Romanian", "ro"},
    {Russian, "Russian", "ru"},
    {SerboCroatian, "SerboCroatian", "hr"},
    {SerboCroatian, "SerboCroatian", "sr"},
    {SerboCroatian, "SerboCroatian", "bs"},
    {Slovak, "Slovak", "sk"},
    {Slovenian, "Slovenian", "sl"},
    {Spanish, "Spanish", "es"},
    {Swedish, "Swedish", "sv"},
    {Thai, "Thai", "th"},
    {Turkish, "Turkish", "tr"},
    {Ukrainian, "Ukrainian", "uk"},
    {Vietnamese, "Vietnamese", "vi"},
});

/// That of Unknown when none matches.
template <class Field>
const Entry& Find(Field Entry::* field, Field value) {
    const auto found = std::ranges::find(entries, value, field);
    return found == entries.end() ? entries.front() : *found;
}

} // namespace

std::string ToString(Language language) {
    return std::string(Find(&Entry::language, language).name);
}

std::optional<Language> ParseLanguage(std::string_view name) {
    const Entry& entry = Find(&Entry::name, name);
    // Find answers a name it lacks with the Unknown row, so the name is compared again: "Klingon"
    // gives nothing, while "Unknown" itself parses.
    return entry.name == name ? std::optional(entry.language) : std::nullopt;
}

std::string LocaleOf(Language language) {
    return std::string(Find(&Entry::language, language).code);
}

Language LanguageOfLocale(std::string_view locale) {
    // Cuts at the first separator, so "de_AT.UTF-8" is looked up as "de"; without one, the whole
    // text is used. Case counts: "DE" gives Unknown.
    return Find(&Entry::code, locale.substr(0, locale.find_first_of("_-.@"))).language;
}

} // namespace phone
