/*
 * Supplies the scripts' translation source: a function that pairs the English texts with those of
 * the client's current language. A Translation is built on the first request for a language and
 * kept, so later requests cost a lookup.
 */
#include "engine/format/Json.h"
#include "engine/storage/Resources.h"
#include "sandbox/store/Tables.h"
#include "state/LocalizationManager.h"
#include "tools/drive/core/Translation.h"
#include "tools/drive/game/Commands.h"

#include <memory>

namespace drive {
namespace {

using KorvelithGo::Language;
using KorvelithGo::LocalizationManager;

/// The client's texts with the server's; each language is complete, as the build and the sandbox fill it from English.
Translation::Texts TextsOf(Language language, const std::map<std::string, sandbox::ServerTexts>& server) {
    Translation::Texts texts = engine::json::ReadObject(
        engine::Resources::ReadText(fmt::format("Text/{}.json", ToString(language))).value_or("{}"));
    // insert keeps the entry already there, so where client and server share a key the client's
    // text wins.
    if (const auto own = server.find(ToString(language)); own != server.end())
        texts.insert(own->second.begin(), own->second.end());
    return texts;
}

const Translation* OfTheGame() {
    static std::map<Language, std::unique_ptr<Translation>> made;
    const Language language = LocalizationManager::CurrentLanguage();
    // Scripts need no translation in English, and null says so.
    if (language == Language::English) return nullptr;
    std::unique_ptr<Translation>& translation = made[language];
    if (!translation) {
        const auto server = sandbox::ReadServerTexts();
        translation = std::make_unique<Translation>(TextsOf(Language::English, server), TextsOf(language, server),
                                                    LocaleOf(language));
    }
    return translation.get();
}

} // namespace

void TranslateScripts() {
    // The function itself is handed over, so the language is read at each call and may change
    // during a run.
    SetTranslationSource(OfTheGame);
}

} // namespace drive
