/*
 * Keeps secrets in a key-value store of their own, opened on first use, and follows every change
 * with a save.
 */
#include "engine/storage/Credentials.h"

#include "engine/storage/KeyValueFile.h"

namespace engine {
namespace {

KeyValueFile& Store() {
    static KeyValueFile store("credentials.json");
    return store;
}

} // namespace

std::optional<std::string> Credentials::Get(std::string_view key) {
    return Store().Get<std::string>(key);
}

void Credentials::Set(std::string_view key, std::string secret) {
    Store().Set(key, std::move(secret));
    // After a failed write the store stays marked as changed, so the next save tries again.
    Store().Save();
}

void Credentials::Delete(std::string_view key) {
    Store().Delete(key);
    Store().Save();
}

} // namespace engine
