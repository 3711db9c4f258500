/*
 * Answers for a desktop what a phone would say of itself, taking the locale from the environment
 * and making up ids that are then kept in storage.
 */
#include "phone/desktop/DesktopDevice.h"

#include "engine/format/Crypto.h"

#include <cstdlib>

namespace phone {

void DesktopDevice::AdoptUserLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const setting = std::getenv(variable);
        if (!setting || *setting == '\0') continue;
        const std::string_view locale = setting;
        // The first variable that is set decides, even when its language is not known: LC_ALL=C
        // leaves the locale as it was, and LANG is not consulted. "de_AT.UTF-8" is stored as
        // "de_AT".
        if (LanguageOfLocale(locale) != Language::Unknown) facts.locale = locale.substr(0, locale.find_first_of(".@"));
        return;
    }
}

std::optional<engine::Future<AdvertisingId>> DesktopDevice::RequestAdvertisingId() {
    if (!hasAdvertisingId) return std::nullopt;
    // An answer set beforehand takes the place of the kept id.
    if (advertisingAnswer) return advertisingAnswer;
    const engine::Future<AdvertisingId> answer;
    answer.Resolve({.id = KeptId("advertising")});
    return answer;
}

std::filesystem::path DesktopDevice::PrivateFolder(std::string_view applicationId) const {
    // A phone has it at "/data/data/", which on a desktop is nobody's to write.
    return engine::Files::DataFolder() / applicationId / "files";
}

std::string DesktopDevice::KeptId(std::string_view name) {
    // An empty stored id counts as none and is replaced.
    if (const auto kept = _ids.Get<std::string>(name); kept && !kept->empty()) return *kept;
    const std::string id = engine::crypto::RandomUuid();
    _ids.Set(name, id);
    // Saved at once, so that the next run finds the same id.
    _ids.Save();
    return id;
}

} // namespace phone
