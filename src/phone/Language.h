// The languages that a phone may be set to. Their names are stored, and sent to the server.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace phone {

enum class Language {
    Unknown,
    Arabic,
    Bulgarian,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese
};

std::string ToString(Language language);
/// By its exact name.
std::optional<Language> ParseLanguage(std::string_view name);

/// Its two-letter code, such as "de"; empty for Unknown.
std::string LocaleOf(Language language);
/// The language of a locale such as "de_AT.UTF-8".
Language LanguageOfLocale(std::string_view locale);

} // namespace phone
