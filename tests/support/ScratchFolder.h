// An empty folder of a test's own, removed afterwards.
#pragma once

#include "engine/format/Crypto.h"
#include "engine/storage/Files.h"

namespace support {

class ScratchFolder {
public:
    ScratchFolder() { std::filesystem::create_directories(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { engine::Files::Remove(path); }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("korvelith-test-" + engine::crypto::RandomUuid());
};

/// While it lives, the game's settings, data and caches go there, and not into the user's home.
class ScratchHome : public ScratchFolder {
public:
    ScratchHome() { engine::Files::Redirect(path); }
    ~ScratchHome() { engine::Files::Redirect({}); }
};

} // namespace support
