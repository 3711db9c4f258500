/*
 * Moves whole files as exact bytes, and compares before writing so that an unchanged file keeps
 * its time stamp.
 */
#include "tools/art/Files.h"

#include <fstream>
#include <stdexcept>

namespace art {

std::string ReadFile(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), 0);
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(bytes.size())))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (std::filesystem::exists(path) && ReadFile(path) == bytes) return;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // Flushing here brings a late failure, such as a full disk, into the check; the destructor
    // would swallow it.
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size())).flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace art
