/*
 * Resolves resource paths against one shared folder and reads them through Files. A read that
 * yields nothing raises the missing event with the path as the caller gave it, while Locate only
 * answers.
 */
#include "engine/storage/Resources.h"

namespace engine {
namespace {

Files::Path& TheFolder() {
    static Files::Path folder = Files::InstallFolder() / "resources";
    return folder;
}

template <class Content>
std::optional<Content> Read(std::string_view path, std::optional<Content> (*read)(const Files::Path&)) {
    // A path that Within refuses is reported just like a file that is absent.
    const std::optional<Files::Path> file = Files::Within(TheFolder(), path);
    std::optional<Content> content = file ? read(*file) : std::nullopt;
    if (!content) Resources::ReportMissing(path);
    return content;
}

} // namespace

std::optional<Bytes> Resources::ReadBytes(std::string_view path) {
    return Read(path, Files::ReadBytes);
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    return Read(path, Files::ReadText);
}

std::optional<Files::Path> Resources::Locate(std::string_view path) {
    const std::optional<Files::Path> file = Files::Within(TheFolder(), path);
    return file && Files::Exists(*file) ? file : std::nullopt;
}

void Resources::ReportMissing(std::string_view path) {
    OnMissing().Invoke(path);
}

Event<std::string_view>& Resources::OnMissing() {
    static Event<std::string_view> event;
    return event;
}

const Files::Path& Resources::Folder() {
    // This refers to the shared folder itself, so a later Redirect shows through a reference that
    // is still held.
    return TheFolder();
}

void Resources::Redirect(Files::Path folder) {
    TheFolder() = std::move(folder);
}

} // namespace engine
