// What the command line, and a script's first line, ask of a run.
#pragma once

#include "engine/math/Math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace drive {

struct RunOptions {
    std::string script;
    std::filesystem::path data; ///< empty for a temporary folder
    std::filesystem::path shots;
    std::filesystem::path tiles;
    uint64_t seed = 1;
    engine::Vec2i size{540, 960};
    std::optional<glm::dvec2> at; ///< latitude and longitude
    std::string language;
    std::string server;
    bool window = false;
    bool verbose = false;
    /// Played in place of the rest of the script once a line of it has failed, which then only changes the course.
    std::filesystem::path finally;
    std::vector<std::string> forgiven; ///< faults that contain one of these are no failure
    bool reportCalls = false;
    std::filesystem::path resume; ///< the data folder of the process that handed over to this one
};

/// Or else the exit code, once the help or the mistake has been printed.
std::variant<RunOptions, int> ParseOptions(const std::vector<std::string>& arguments, const std::string& commandHelp);

} // namespace drive
