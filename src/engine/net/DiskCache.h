// Downloads kept on disk by name. When they outgrow their room, those unused for longest go.
#pragma once

#include "engine/format/Bytes.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

/// A name may be any text, and never becomes a path. It holds no state but its folder, so any thread may use it.
class DiskCache {
public:
    DiskCache(std::filesystem::path folder, uintmax_t maxBytes) : _folder(std::move(folder)), _maxBytes(maxBytes) {}

    std::optional<Bytes> Read(std::string_view name) const;
    /// A full or read-only disk only means that the next Read finds nothing.
    void Write(std::string_view name, ByteView content) const;
    /// For an entry that turned out to be unreadable.
    void Evict(std::string_view name) const;

private:
    std::filesystem::path FileOf(std::string_view name) const;
    void Trim() const;

    std::filesystem::path _folder;
    uintmax_t _maxBytes;
};

} // namespace engine
