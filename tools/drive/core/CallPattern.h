// Which calls to the server a line of a script means.
#pragma once

#include <string>
#include <string_view>

namespace drive {

class CallPattern {
public:
    /// `name` is "Service.method", or the method alone. `json` may be empty, and fails the line when it is malformed.
    CallPattern(std::string name, std::string json);

    bool MatchesName(std::string_view name) const;
    /// The JSON may lie at any depth of the arguments; its objects may leave members out, and its arrays their ends.
    bool Matches(std::string_view name, std::string_view argumentsJson) const;

private:
    std::string _name, _json;
};

} // namespace drive
