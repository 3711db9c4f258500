/*
 * Keeps the entries in a flat list, in the order in which their names first came. Set and Append
 * look a name up before they add it, so a name stays in the list once, spelled as it first
 * arrived.
 */
#include "engine/net/HttpHeaders.h"

#include <algorithm>

namespace engine {

void HttpHeaders::Set(std::string_view name, std::string value) {
    if (const size_t index = IndexOf(name); index < _entries.size())
        _entries[index].second = std::move(value);
    else
        _entries.emplace_back(name, std::move(value));
}

void HttpHeaders::Append(std::string_view name, std::string_view value) {
    if (const size_t index = IndexOf(name); index < _entries.size())
        _entries[index].second.append(",").append(value);
    else
        _entries.emplace_back(name, value);
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    if (const size_t index = IndexOf(name); index < _entries.size()) return _entries[index].second;
    return std::nullopt;
}

// An absent name yields the list's size, which callers must rule out before they index. Only A to
// Z are folded, whatever the locale.
size_t HttpHeaders::IndexOf(std::string_view name) const {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    const auto named = [&](const auto& entry) { return std::ranges::equal(entry.first, name, {}, lower, lower); };
    return size_t(std::ranges::find_if(_entries, named) - _entries.begin());
}

} // namespace engine
