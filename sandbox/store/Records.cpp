/*
 * Loads records as serialized bytes and, on Save, writes back those whose bytes have come to
 * differ.
 */
#include "sandbox/store/Records.h"

#include "protocol/SerializerContext.h"

namespace sandbox {

Records::Address Records::AddressOf(AccountId owner, std::string_view key, std::string_view name) {
    // A key "building" with the name "7" gives "building/7".
    return {owner, name.empty() ? std::string(key) : fmt::format("{}/{}", key, name)};
}

std::optional<WireValue> Records::Load(const Address& address, Entry& fresh) {
    std::optional<Bytes> stored = _database.Read(address.first, address.second);
    if (!stored) {
        // The default state counts as the original, so merely looking at an absent record stores
        // nothing.
        fresh.original = SerializerContext::PORTAL.Serialize(fresh.Tree());
        return std::nullopt;
    }
    // If the struct has gained a field since, the bytes differ and Save rewrites the record even
    // when it was only read.
    fresh.original = std::move(*stored);
    return SerializerContext::PORTAL.Deserialize(fresh.original);
}

void Records::EraseAllOf(AccountId owner) {
    // Without this, Save could write changed entries back after the erasure.
    std::erase_if(_entries, [&](const auto& entry) { return entry.first.first == owner; });
    _database.EraseAllOf(owner);
}

void Records::Save() {
    for (const auto& [address, entry] : _entries) {
        if (!entry) continue; // it could not be read
        const Bytes current = SerializerContext::PORTAL.Serialize(entry->Tree());
        if (current != entry->original) _database.Write(address.first, address.second, current);
    }
}

} // namespace sandbox
