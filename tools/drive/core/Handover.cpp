/*
 * Keeps the handover as a text file in the data folder: three numbers, then a line for each
 * setting and fault.
 */
#include "tools/drive/core/Handover.h"

#include "engine/storage/Files.h"
#include "tools/drive/core/Failure.h"

#include <iomanip>
#include <sstream>

namespace drive {
namespace {

constexpr const char* fileName = "handover.txt";

} // namespace

Handover Handover::Read(const std::filesystem::path& folder) {
    Handover handover;
    std::istringstream text(engine::Files::ReadText(folder / fileName).value_or(""));
    // A missing file ends here as a damaged one does, with the defaults and not with half of the
    // numbers.
    if (!(text >> handover.utcMilliseconds >> handover.linesDone >> handover.restarts)) return {};
    for (std::string kind, value; text >> kind >> std::quoted(value);)
        (kind == "setting" ? handover.settings : handover.faults).push_back(value);
    return handover;
}

void Handover::Write(const std::filesystem::path& folder) const {
    std::ostringstream text;
    text << utcMilliseconds << ' ' << linesDone << ' ' << restarts << '\n';
    // Quoting escapes quotes and backslashes, so that a value with spaces or line breaks is read
    // back whole.
    for (const std::string& setting : settings)
        text << "setting " << std::quoted(setting) << '\n';
    for (const std::string& fault : faults)
        text << "fault " << std::quoted(fault) << '\n';
    if (!engine::Files::Write(folder / fileName, text.str())) Fail("cannot write into {}", folder.string());
}

} // namespace drive
