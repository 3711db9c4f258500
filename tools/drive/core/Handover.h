// What one process of a run leaves in the data folder for the next.
#pragma once

#include "engine/core/Clock.h"

#include <filesystem>
#include <string>
#include <vector>

namespace drive {

struct Handover {
    int64_t utcMilliseconds = engine::ManualClock::defaultStart;
    size_t linesDone = 0;
    int restarts = 0;
    std::vector<std::string> settings; ///< the lines to do again
    std::vector<std::string> faults;   ///< those that a later line is to expect

    /// The values above where the folder has none.
    static Handover Read(const std::filesystem::path& folder);
    void Write(const std::filesystem::path& folder) const;
};

} // namespace drive
