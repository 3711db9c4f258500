/*
 * Forwards to one key-value store, created on first use and separate from the credentials. Setters
 * and DeleteKey change only the table in memory, and Save puts it on disk.
 */
#include "engine/storage/Settings.h"

#include "engine/storage/KeyValueFile.h"

namespace engine {
namespace {

KeyValueFile& Store() {
    static KeyValueFile store("settings.json");
    return store;
}

} // namespace

std::string Settings::GetString(std::string_view key, std::string fallback) {
    return Store().Get<std::string>(key).value_or(std::move(fallback));
}

int Settings::GetInt(std::string_view key, int fallback) {
    return Store().Get<int>(key).value_or(fallback);
}

float Settings::GetFloat(std::string_view key, float fallback) {
    // Types are not converted: after SetInt with 2, this gives the fallback and not 2.0.
    return Store().Get<float>(key).value_or(fallback);
}

void Settings::SetString(std::string_view key, std::string value) {
    Store().Set(key, std::move(value));
}

void Settings::SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

bool Settings::HasKey(std::string_view key) {
    return Store().Has(key);
}

void Settings::DeleteKey(std::string_view key) {
    Store().Delete(key);
}

void Settings::Save() {
    Store().Save();
}

void Settings::Reload() {
    // Nothing is read here; the next access loads the file.
    Store().Reload();
}

} // namespace engine
