// The file in which a test build keeps its whole log, for as long as this lives.
#pragma once

#include "engine/core/Logger.h"
#include "util/Prelude.h"

#include <filesystem>

namespace KorvelithGo {

class DebugLogFile final : public Tracked {
public:
    DebugLogFile();

private:
    void Write(const LogEntry& entry) const;

    std::filesystem::path _file;
};

} // namespace KorvelithGo
