// The collections of messages. Maps and sets keep the order of insertion, because fingerprints depend on it.
#pragma once

#include "engine/format/Bytes.h"
#include "protocol/Equality.h"

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace KorvelithGo {

using engine::Bytes;

/// What the ordered map and set share: entries in a row, found by the value of their key. Erasing takes linear time,
/// and any change invalidates references to entries.
template <class Key, class Entry>
class OrderedTable {
public:
    using key_type = Key;
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    // A missing key has the position size(), which makes this end().
    const_iterator find(const Key& key) const { return begin() + std::ptrdiff_t(PositionOf(key)); }
    bool contains(const Key& key) const { return PositionOf(key) != size(); }

    /// False, and no change, when the key is there already.
    bool insert(Entry entry) {
        if (contains(KeyOf(entry))) return false;
        // size() is the index that the entry is about to get, so this must come before push_back.
        // The key must also be read before the entry is moved away.
        _positionsByHash.emplace(HashOf(KeyOf(entry)), size());
        _entries.push_back(std::move(entry));
        return true;
    }

    bool erase(const Key& key) {
        const std::size_t erased = PositionOf(key);
        if (erased == size()) return false;
        _entries.erase(_entries.begin() + std::ptrdiff_t(erased));
        // This record must go before the others shift. After erasing position 1 of 0, 1 and 2, the
        // record of 2 becomes 1, and would be removed too if the order were reversed.
        std::erase_if(_positionsByHash, [&](const auto& indexed) { return indexed.second == erased; });
        for (auto& [hash, position] : _positionsByHash) {
            if (position > erased) --position;
        }
        return true;
    }

    void clear() {
        _entries.clear();
        _positionsByHash.clear();
    }

protected:
    /// `size()` when it is not there.
    std::size_t PositionOf(const Key& key) const {
        // Different keys can share a hash, so the hash only narrows the search and SameValue
        // decides. A NaN key is found as well, since HashOf gives all NaNs the same hash.
        for (auto [candidate, end] = _positionsByHash.equal_range(HashOf(key)); candidate != end; ++candidate) {
            if (SameValue(KeyOf(_entries[candidate->second]), key)) return candidate->second;
        }
        return size();
    }

    std::vector<Entry> _entries;

private:
    // In a set the entry is its own key; in a map the key is the first half of the pair.
    static const Key& KeyOf(const Entry& entry) {
        if constexpr (std::same_as<Key, Entry>) {
            return entry;
        } else {
            return entry.first;
        }
    }

    // From the hash of a key to its index in _entries, with one record for each entry. It is a
    // multimap because hashes can collide. Whatever adds, removes or moves entries must update it
    // too.
    std::unordered_multimap<std::size_t, std::size_t> _positionsByHash;
};

template <class Key>
class OrderedSet : public OrderedTable<Key, Key> {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) {
        // A repeated key is dropped and the first keeps its place: {1, 2, 1} gives 1, 2.
        for (const Key& key : keys)
            this->insert(key);
    }
};

template <class Key, class Mapped>
class OrderedMap : public OrderedTable<Key, std::pair<Key, Mapped>> {
public:
    using mapped_type = Mapped;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<Key, Mapped>> entries) {
        // When a key is repeated, the first pair wins and the later value is lost.
        for (const auto& entry : entries)
            this->insert(entry);
    }

    Mapped& operator[](const Key& key) {
        const std::size_t position = this->PositionOf(key);
        // A new entry lands at the old size(), which is what PositionOf returned for the missing
        // key, so the position is right either way.
        if (position == this->size()) this->insert({key, Mapped()});
        return this->_entries[position].second;
    }

    Mapped& at(const Key& key) { return this->_entries[RequiredPositionOf(key)].second; }
    const Mapped& at(const Key& key) const { return this->_entries[RequiredPositionOf(key)].second; }

    // Inserts nothing, unlike operator[], and returns a copy that later changes to the map do not
    // touch.
    Mapped ValueOr(const Key& key, Mapped fallback = Mapped()) const {
        const auto entry = this->find(key);
        return entry == this->end() ? std::move(fallback) : entry->second;
    }

private:
    std::size_t RequiredPositionOf(const Key& key) const {
        const std::size_t position = this->PositionOf(key);
        if (position == this->size()) throw std::out_of_range("The map has no such key");
        return position;
    }
};

/// Orders every key, since one from the wire can be NaN: that comes first.
struct Ascending {
    template <class Key>
    bool operator()(const Key& a, const Key& b) const {
        if constexpr (std::floating_point<Key>) {
            // With a plain <, NaN would seem equivalent to every number and break the ordering
            // that std::map relies on. Here NaN is less than any number but not less than another
            // NaN.
            if (std::isnan(a)) return !std::isnan(b);
        }
        return a < b;
    }
};

template <class Key, class Mapped>
using SortedMap = std::map<Key, Mapped, Ascending>;

} // namespace KorvelithGo
