// Secrets that survive a restart, apart from the settings, in a file that only its owner may read. Saved at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Credentials {
public:
    static std::optional<std::string> Get(std::string_view key);
    static void Set(std::string_view key, std::string secret);
    static void Delete(std::string_view key);
};

} // namespace engine
