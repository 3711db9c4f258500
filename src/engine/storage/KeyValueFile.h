// A table of texts and numbers, kept as one JSON file in the data folder. A damaged file gives a warning and no
// entries.
#pragma once

#include "engine/storage/Files.h"

#include <map>
#include <variant>

namespace engine {

class KeyValueFile {
public:
    using Value = std::variant<std::string, int, float>;

    explicit KeyValueFile(std::string name) : _name(std::move(name)) {}

    bool Has(std::string_view key) { return Entries().contains(key); }

    /// Nothing when the key is absent or holds another type.
    template <class T>
    std::optional<T> Get(std::string_view key) {
        const Table& entries = Entries();
        const auto entry = entries.find(key);
        const T* value = entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    /// Writes only after a change. A failure gives a warning, and the next call tries again.
    void Save();
    /// Drops what has not been saved.
    void Reload() { _file.clear(); }

private:
    using Table = std::map<std::string, Value, std::less<>>;

    /// Reads the file on first use, and again when the data folder has moved.
    Table& Entries();

    std::string _name;
    Files::Path _file;
    Table _entries;
    bool _changed = false;
};

} // namespace engine
