// The stored state that one call has looked at. A record is a struct with Fields and a `key` that no other type has.
#pragma once

#include "sandbox/store/Database.h"
#include "sandbox/store/Fields.h"

#include <map>

namespace sandbox {

class Records {
public:
    explicit Records(Database& database) : _database(database) {}

    /// A default T until it is changed. `name` tells several of one type apart, such as one for each building. The
    /// reference holds for the rest of the call.
    template <class T>
    T& Get(AccountId owner, std::string_view name = {}) {
        const Address address = AddressOf(owner, T::key, name);
        std::unique_ptr<Entry>& entry = _entries[address];
        if (!entry) {
            auto loaded = std::make_unique<EntryOf<T>>();
            if (const std::optional<WireValue> tree = Load(address, *loaded))
                FromTree(*tree, loaded->value, Match::Loose);
            entry = std::move(loaded);
        }
        return dynamic_cast<EntryOf<T>&>(*entry).value;
    }

    /// Ends the references to what it erases.
    template <class T>
    void Erase(AccountId owner, std::string_view name = {}) {
        const Address address = AddressOf(owner, T::key, name);
        _entries.erase(address);
        _database.Erase(owner, address.second);
    }
    void EraseAllOf(AccountId owner);

    /// Writes those that have changed.
    void Save();

private:
    using Address = std::pair<AccountId, std::string>;

    struct Entry {
        virtual ~Entry() = default;
        virtual WireValue Tree() = 0;
        Bytes original;
    };

    template <class T>
    struct EntryOf final : Entry {
        WireValue Tree() override { return ToTree(value); }
        T value{};
    };

    static Address AddressOf(AccountId owner, std::string_view key, std::string_view name);
    /// Also notes how the entry stands now.
    std::optional<WireValue> Load(const Address& address, Entry& fresh);

    Database& _database;
    std::map<Address, std::unique_ptr<Entry>> _entries;
};

} // namespace sandbox
