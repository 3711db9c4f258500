// Lookups in maps, and their text for logs.
#pragma once

#include <fmt/format.h>

#include <iterator>
#include <string>

namespace KorvelithGo::DictionaryUtils {

template <class Map, class Key>
typename Map::mapped_type GetParam(const Map& map, const Key& key, typename Map::mapped_type defaultValue = {}) {
    const auto entry = map.find(key);
    return entry == map.end() ? defaultValue : entry->second;
}

template <class Map>
std::string ToString(const Map& map) {
    std::string text = "{";
    for (const auto& [key, value] : map)
        text += fmt::format("{}={},", key, value);
    return text + "}";
}

} // namespace KorvelithGo::DictionaryUtils

/// Each gives null when the sorted map has no such entry.
namespace KorvelithGo::SortedDictionaryExtensions {

/// The entry with the least key that is not below `key`.
template <class Map>
const typename Map::value_type* CeilingEntry(const Map& dictionary, const typename Map::key_type& key) {
    const auto entry = dictionary.lower_bound(key);
    return entry == dictionary.end() ? nullptr : &*entry;
}

/// The entry with the least key above `key`.
template <class Map>
const typename Map::value_type* HigherEntry(const Map& dictionary, const typename Map::key_type& key) {
    const auto entry = dictionary.upper_bound(key);
    return entry == dictionary.end() ? nullptr : &*entry;
}

/// The entry with the greatest key that is not above `key`.
template <class Map>
const typename Map::value_type* FloorEntry(const Map& dictionary, const typename Map::key_type& key) {
    const auto higher = dictionary.upper_bound(key);
    return higher == dictionary.begin() ? nullptr : &*std::prev(higher);
}

} // namespace KorvelithGo::SortedDictionaryExtensions
