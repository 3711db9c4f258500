/*
 * Finds, formats and switches the application's texts. SetLanguage replaces the table read from
 * the language's file, and each lookup ends in GetValueOrNull, which tries that table and then the
 * server's texts. The localized lookups add references and arguments on top; the counted ones
 * first look for a plural form and fall back to the plain text. The state is held at file level,
 * so the whole process shares one language.
 */
#include "state/LocalizationManager.h"

#include "engine/format/Json.h"
#include "engine/format/Strings.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "phone/Device.h"
#include "state/EventBus.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/TimeHelper.h"

#include <algorithm>
#include <array>
#include <set>

namespace KorvelithGo {
namespace {

using enum Language;

constexpr std::array supported{English,   Russian,    Bulgarian, Czech,         German,  Spanish,   French,
                               Italian,   Dutch,      Polish,    SerboCroatian, Turkish, Slovenian, Slovak,
                               Hungarian, Portuguese, Ukrainian, Japanese,      Korean};

Language currentLanguage = English;
bool initialized = false;
// Replaced whole when the language changes. Lookups return copies, so a text taken earlier stays
// valid.
json::Object texts;

json::Object ReadLanguageFile(Language language) {
    const std::string path = fmt::format("Text/{}.json", ToString(language));
    json::Object read;
    try {
        // A fault in the file is logged and goes no further, so the change of language still
        // completes, and keys the table lacks can be found among the server's texts.
        json::ReadObjectInto(Resources::ReadText(path).value_or(""), read);
    } catch (const json::Error& error) {
        Log::w("content = " + path);
        Log::e(error);
    }
    return read;
}

// If "a" holds "@b" and "b" holds "Hello", asking for "a" gives "Hello". A reference to a missing
// key gives nothing, just as a missing first key does.
std::optional<std::string> FollowReferences(std::string_view key) {
    std::optional<std::string> text = LocalizationManager::GetValueOrNull(key);
    std::set<std::string> visited;
    while (text && text->starts_with('@')) {
        const std::string reference = text->substr(1);
        // If "a" holds "@b" and "b" holds "@a", the set takes b, then a, and the second b ends the
        // loop.
        if (!visited.insert(reference).second) {
            Log::e(fmt::format("Circular reference detected for key '{}', last ref is '{}'", key, reference));
            return std::nullopt;
        }
        text = LocalizationManager::GetValueOrNull(reference);
        if (!text) Log::w(fmt::format("Key '{}' references missing key '{}'", key, reference));
    }
    // A backslash lets a text begin with a real "@": it keeps the loop from taking the text for a
    // reference, and is removed here.
    if (text && text->starts_with("\\@")) text->erase(0, 1);
    return text;
}

/// The phone's locale where it speaks this language, for its region's forms; else the language's own.
std::string CultureOf(Language language) {
    const std::string phoneLocale = phone::Get<phone::Device>().Facts().locale;
    return phone::LanguageOfLocale(phoneLocale) == language ? phoneLocale : LocaleOf(language);
}

} // namespace

void LocalizationManager::Init() {
    const std::optional<Language> stored = phone::ParseLanguage(Settings::GetString(UI_LANGUAGE_PREF));
    // SetLanguage stores what it is given, so after the first start the phone's language is no
    // longer asked for.
    SetLanguage(stored.value_or(phone::Get<phone::Device>().Facts().SystemLanguage()));
}

void LocalizationManager::SetLanguage(Language language) {
    // While this is false, LocalizedText leaves its labels alone. It has to be true again before
    // the dispatch below, or they would ignore the announcement.
    initialized = false;
    // The fallback comes before the storing, so an unsupported language is saved and announced as
    // English.
    if (std::ranges::find(supported, language) == supported.end()) language = English;
    texts = ReadLanguageFile(language);
    currentLanguage = language;
    TimeHelper::SetCulture(CultureOf(language));
    Settings::SetString(UI_LANGUAGE_PREF, ToString(language));
    Settings::Save();
    onLanguageChosen.Invoke(language);
    initialized = true;
    EventBus::CHANGE_LANGUAGE.Dispatch(language);
}

Language LocalizationManager::CurrentLanguage() {
    return currentLanguage;
}

bool LocalizationManager::Initialized() {
    return initialized;
}

std::span<const Language> LocalizationManager::SupportedLanguages() {
    return supported;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key, const std::vector<FormatArg>& args) {
    if (std::optional<std::string> text = GetLocalizedValueOrNull(key, args)) return std::move(*text);
    onMissingKey.Invoke(key);
    return fmt::format("<{}>", key);
}

std::optional<std::string> LocalizationManager::GetLocalizedValueOrNull(std::string_view key,
                                                                        const std::vector<FormatArg>& args) {
    const std::optional<std::string> text = FollowReferences(key);
    if (!text) return std::nullopt;
    try {
        return FormatList(*text, args);
    } catch (const FormatError& error) {
        Log::e(
            fmt::format("Failed to format localization for key {0}: value={1}, error={2}", key, *text, error.what()));
        // The key counts as a result here, so GetLocalizedValue neither brackets it nor raises
        // onMissingKey.
        return std::string(key);
    }
}

std::string LocalizationManager::GetCountedValue(std::string_view key, int64_t count,
                                                 const std::vector<FormatArg>& args) {
    if (std::optional<std::string> text = GetCountedValueOrNull(key, count, args)) return std::move(*text);
    onMissingKey.Invoke(key);
    return fmt::format("<{}>", key);
}

std::optional<std::string> LocalizationManager::GetCountedValueOrNull(std::string_view key, int64_t count,
                                                                      const std::vector<FormatArg>& args) {
    const std::string formsKey = fmt::format("{}.plural", key);
    // The forms are read as they are written: a reference in them is not followed.
    const std::optional<std::string> forms = GetValueOrNull(formsKey);
    if (!forms) return GetLocalizedValueOrNull(key, args);
    // The count only picks the form. For English, 1 takes "one" and 5 takes "other"; a text that
    // prints the number needs it among the arguments too.
    const std::string form = strings::PluralForm(*forms, count, LocaleOf(currentLanguage));
    try {
        return FormatList(form, args);
    } catch (const FormatError& error) {
        Log::e(fmt::format("Failed to format localization for key {0}: value={1}, error={2}", formsKey, form,
                           error.what()));
        // A form that cannot be formatted gives way to the plain text under the key.
        return GetLocalizedValueOrNull(key, args);
    }
}

std::optional<std::string> LocalizationManager::GetValueOrNull(std::string_view key) {
    // The language's own file wins over the server where both have the key.
    if (const auto own = texts.find(key); own != texts.end()) return own->second;
    if (!UserProfile::config) return std::nullopt; // the server's come with the configuration
    const auto& serverTexts = UserProfile::config->clientTexts;
    const auto found = serverTexts.find(std::string(key));
    return found != serverTexts.end() ? std::optional(found->second) : std::nullopt;
}

std::string LocalizationManager::ToUpper(std::string_view text) {
    return strings::ToUpper(text, LocaleOf(currentLanguage));
}

} // namespace KorvelithGo
