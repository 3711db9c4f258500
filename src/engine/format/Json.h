// Reads one level of JSON, with each value as text: a string as it is, anything else as its JSON.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

/// Thrown for a text that is not the JSON asked for, and for a value that is null.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Object = std::map<std::string, std::string, std::less<>>;

Object ReadObject(std::string_view text);
/// Keeps in `members` what was read before a failure.
void ReadObjectInto(std::string_view text, Object& members);
std::vector<std::string> ReadArray(std::string_view text);

/// `text` as a JSON string, quotes included.
std::string Quote(std::string_view text);

} // namespace engine::json
