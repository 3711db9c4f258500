// The files that ship with the game, by their path and extension: "Sounds/Click.wav". No path leads outside them.
#pragma once

#include "engine/core/Event.h"
#include "engine/storage/Files.h"

namespace engine {

class Resources {
public:
    /// Nothing when it is missing, which is reported. Main thread only.
    static std::optional<Bytes> ReadBytes(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);

    /// These two report nothing: they are for what may well be missing, and for other threads.
    static std::optional<Files::Path> Locate(std::string_view path);
    static bool Exists(std::string_view path) { return Locate(path).has_value(); }

    /// For a loader that has tried several files, or a resource that is no file.
    static void ReportMissing(std::string_view path);
    /// Raised with the path of each resource that was wanted and is not there.
    static Event<std::string_view>& OnMissing();

    /// "resources" beside the program's folder, unless redirected.
    static const Files::Path& Folder();
    static void Redirect(Files::Path folder);
};

} // namespace engine
