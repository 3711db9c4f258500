// Whole files, and the folders in which the game keeps its own. Nothing here throws or logs, so any thread may use it.
#pragma once

#include "engine/format/Bytes.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Files {
public:
    using Path = std::filesystem::path;

    /// Nothing unless it is a regular file that can be read to its end.
    static std::optional<Bytes> ReadBytes(const Path& file);
    static std::optional<std::string> ReadText(const Path& file);

    /// Leaves the old content or the new, wherever the process dies. Makes the folders on the way. Only its owner may
    /// read the file.
    [[nodiscard]] static bool Write(const Path& file, ByteView content);
    [[nodiscard]] static bool Write(const Path& file, std::string_view text) { return Write(file, AsBytes(text)); }
    /// For logs: not synced, and a crash may leave a part of `content`.
    [[nodiscard]] static bool Append(const Path& file, ByteView content);

    static bool Exists(const Path& file);
    /// A file, or a folder with all it holds.
    static void Remove(const Path& path);
    /// `folder / relative`, or nothing when `relative` is empty, absolute or leads out of the folder.
    static std::optional<Path> Within(const Path& folder, std::string_view relative);

    /// Under the user's XDG data and cache homes. They need not exist yet.
    static Path DataFolder();
    static Path CacheFolder();
    /// Makes them `root/data` and `root/cache`; an empty path undoes it. Call it while no other thread runs.
    static void Redirect(Path root);
    /// The folder above the one that holds this program.
    static Path InstallFolder();
};

} // namespace engine
