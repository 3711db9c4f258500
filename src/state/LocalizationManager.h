// The texts of the language in force, with the server's behind them. As a component it chooses the language at start.
#pragma once

#include "engine/format/Format.h"
#include "phone/Language.h"
#include "util/Prelude.h"

#include <cstdint>
#include <span>
#include <vector>

namespace KorvelithGo {

using phone::Language;

class LocalizationManager : public Component {
public:
    static constexpr std::string_view UI_LANGUAGE_PREF = "UI_Language";

    /// The stored choice, else the phone's language.
    static void Init();
    /// Stores, reports and announces it. One that is not supported gives English.
    static void SetLanguage(Language language);
    static Language CurrentLanguage();
    /// False before the first language is in force, and while it changes.
    static bool Initialized();
    static std::span<const Language> SupportedLanguages();

    /// "<key>" when there is no such text. The arguments are anything that engine::Format takes, or one
    /// std::vector<FormatArg>.
    template <class... Args>
    static std::string GetLocalizedValue(std::string_view key, const Args&... args) {
        return GetLocalizedValue(key, std::vector<FormatArg>{FormatArg(args)...});
    }
    static std::string GetLocalizedValue(std::string_view key, const std::vector<FormatArg>& args);

    /// Follows "@" references. A text that cannot be formatted gives an error, and the key.
    template <class... Args>
    static std::optional<std::string> GetLocalizedValueOrNull(std::string_view key, const Args&... args) {
        return GetLocalizedValueOrNull(key, std::vector<FormatArg>{FormatArg(args)...});
    }
    static std::optional<std::string> GetLocalizedValueOrNull(std::string_view key, const std::vector<FormatArg>& args);

    /// The text in the form that `count` takes in the language's grammar, from the forms by plural category under
    /// "<key>.plural" ("one: Spin {0} stop. | other: Spin {0} stops."); the text under the key where there are none.
    template <class... Args>
    static std::string GetCountedValue(std::string_view key, int64_t count, const Args&... args) {
        return GetCountedValue(key, count, std::vector<FormatArg>{FormatArg(args)...});
    }
    static std::string GetCountedValue(std::string_view key, int64_t count, const std::vector<FormatArg>& args);
    static std::optional<std::string> GetCountedValueOrNull(std::string_view key, int64_t count,
                                                            const std::vector<FormatArg>& args);

    /// As it is written.
    static std::optional<std::string> GetValueOrNull(std::string_view key);
    /// By the rules of the language in force.
    static std::string ToUpper(std::string_view text);

    /// Raised before a new language is announced, for those who tell the server.
    static inline Event<Language> onLanguageChosen;
    /// Raised with each key that GetLocalizedValue had to put in brackets.
    static inline Event<std::string_view> onMissingKey;

    void OnCreate() override { Init(); }
};

/// Short for LocalizationManager::GetLocalizedValue.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
    return LocalizationManager::GetLocalizedValue(key, args...);
}

/// Short for LocalizationManager::GetCountedValue.
template <class... Args>
std::string LocalizedCount(std::string_view key, int64_t count, const Args&... args) {
    return LocalizationManager::GetCountedValue(key, count, args...);
}

} // namespace KorvelithGo
