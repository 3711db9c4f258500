#include "phone/desktop/DesktopErrorReporter.h"

#include "engine/format/DateTime.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

namespace phone {
namespace {

/// An error in every frame must not fill the disk: a full file makes way, and replaces the one before it.
constexpr uintmax_t fullSize = 1 << 20;

} // namespace

std::filesystem::path DesktopErrorReporter::File() {
    return engine::Files::DataFolder() / "errors.log";
}

void DesktopErrorReporter::Setup(const std::string& portalUrl, const std::optional<std::string>& portalId,
                                 const std::optional<std::string>& userId) {
    _subject = fmt::format("{} | portal {} | user {}", portalUrl, portalId.value_or("-"), userId.value_or("-"));
}

void DesktopErrorReporter::Report(const std::string& message, const std::string& stackTrace) {
    std::error_code missing;
    if (std::filesystem::file_size(File(), missing) > fullSize && !missing)
        std::filesystem::rename(File(), File() += ".old", missing);

    const std::string report =
        fmt::format("{} | {}\n{}\n{}\n", engine::DateTime::LocalNow().ToString(), _subject, message, stackTrace);
    (void)engine::Files::Append(File(), engine::AsBytes(report)); // there is nowhere left to report that
}

} // namespace phone
