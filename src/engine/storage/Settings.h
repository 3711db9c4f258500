// Small values that survive a restart. They reach the disk on Save, and when the scene pauses or quits.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    /// Each gives the fallback when the key is absent or holds another type.
    static std::string GetString(std::string_view key, std::string fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, std::string value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static void Save();
    /// Drops what has not been saved, as a new process would.
    static void Reload();
};

} // namespace engine
