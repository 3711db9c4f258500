// The headers of a request or a reply: in order, with names matched without regard to case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpHeaders {
public:
    /// Replaces an earlier value of that name.
    void Set(std::string_view name, std::string value);
    /// Joins it to an earlier value of that name with a comma.
    void Append(std::string_view name, std::string_view value);
    std::optional<std::string> Find(std::string_view name) const;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    size_t IndexOf(std::string_view name) const;

    std::vector<std::pair<std::string, std::string>> _entries;
};

} // namespace engine
