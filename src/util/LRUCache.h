// A map of bounded size that drops its least recently used entry. Any thread may use it.
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace KorvelithGo {

template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class LRUCache {
public:
    struct Node {
        K key;
        V value;
    };
    using ItemFactory = std::function<std::optional<V>(const K&)>;

    explicit LRUCache(int capacity) : _capacity(std::max(capacity, 1)) {}

    int Size() const {
        const std::scoped_lock lock(_monitor);
        return int(_lruList.size());
    }

    /// A hit counts as a use. On a miss, what `factory` makes is stored; it may use the cache itself.
    std::optional<V> Get(const K& key, const ItemFactory& factory = nullptr) {
        const std::scoped_lock lock(_monitor);
        if (const auto found = _cacheMap.find(key); found != _cacheMap.end()) {
            _lruList.splice(_lruList.end(), _lruList, found->second);
            return found->second->value;
        }
        std::optional<V> made = factory ? factory(key) : std::nullopt;
        if (made) Put(key, *made);
        return made;
    }

    void Put(K key, V value) {
        const std::scoped_lock lock(_monitor);
        if (_cacheMap.contains(key))
            Drop(key);
        else if (Size() == _capacity)
            Drop(_lruList.front().key);
        _lruList.push_back({key, std::move(value)});
        _cacheMap.emplace(std::move(key), std::prev(_lruList.end()));
    }

    /// These two list the least recently used first, and count as no use.
    std::vector<V> GetValues(const std::function<bool(const K&)>& predicate) const {
        const std::scoped_lock lock(_monitor);
        std::vector<V> values;
        for (const Node& node : _lruList)
            if (predicate(node.key)) values.push_back(node.value);
        return values;
    }

    std::vector<Node> Nodes() const {
        const std::scoped_lock lock(_monitor);
        return {_lruList.begin(), _lruList.end()};
    }

    void Clear() {
        const std::scoped_lock lock(_monitor);
        _cacheMap.clear();
        _lruList.clear();
    }

private:
    void Drop(const K& key) { _lruList.erase(_cacheMap.extract(key).mapped()); }

    int _capacity;
    std::unordered_map<K, typename std::list<Node>::iterator, Hash, Equal> _cacheMap;
    std::list<Node> _lruList;
    mutable std::recursive_mutex _monitor;
};

} // namespace KorvelithGo
