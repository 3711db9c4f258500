/*
 * Keeps a table in memory and ties it to a JSON file. Lookups and changes go through Entries,
 * which loads the file whenever the wanted path differs from the one last loaded. Changes only set
 * a flag, and Save then writes the whole table.
 */
#include "engine/storage/KeyValueFile.h"

#include "engine/core/Logger.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::json;

std::optional<KeyValueFile::Value> ValueOf(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    // A number such as 3000000000 changes when converted to int, so the comparison refuses it.
    if (json.is_number_integer() && json == json.get<int>()) return json.get<int>();
    if (json.is_number_float() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max())
        return json.get<float>();
    return std::nullopt;
}

} // namespace

KeyValueFile::Table& KeyValueFile::Entries() {
    Files::Path file = Files::DataFolder() / _name;
    // Reload clears the stored path, so this comparison fails and the file is read again.
    if (file == _file) return _entries;
    _file = std::move(file);
    _entries.clear();
    _changed = false;
    if (!Files::Exists(_file)) return _entries;

    // The last argument turns exceptions off: bad JSON gives a discarded value, which is not an
    // object.
    const Json stored = Json::parse(Files::ReadText(_file).value_or(""), nullptr, false);
    if (!stored.is_object()) {
        Logger::Warning(_name + " is damaged, and starts empty");
        return _entries;
    }
    for (const auto& member : stored.items()) {
        if (std::optional<Value> value = ValueOf(member.value()))
            _entries.emplace(member.key(), std::move(*value));
        else
            Logger::Warning(_name + " has a damaged entry: " + member.key());
    }
    return _entries;
}

void KeyValueFile::Set(std::string_view key, Value value) {
    Entries().insert_or_assign(std::string(key), std::move(value));
    // Set after Entries, which clears the flag when it loads.
    _changed = true;
}

void KeyValueFile::Delete(std::string_view key) {
    if (Entries().erase(std::string(key)) > 0) _changed = true;
}

void KeyValueFile::Save() {
    // After Reload the path is empty, and the old table must not be written even if it was
    // changed.
    if (!_changed || _file.empty()) return;
    Json stored = Json::object();
    for (const auto& [key, value] : _entries)
        std::visit([&](const auto& plain) { stored[key] = plain; }, value);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    _changed = !Files::Write(_file, stored.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    if (_changed) Logger::Warning("Could not save " + _file.string());
}

} // namespace engine
