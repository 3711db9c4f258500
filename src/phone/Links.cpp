/*
 * Lets a link reach the platform's Launch only when its whole text matches a pattern.
 */
#include "phone/Links.h"

#include "engine/core/Logger.h"
#include "engine/format/Strings.h"

namespace phone {

bool Links::CanOpen(const std::string& url) {
    // The scheme may be in any case; at least one character must follow, and no control
    // characters.
    return engine::strings::Matches(url, R"(\A(?i:https?://|mailto:)[^\x00-\x1F\x7F]+\z)");
}

bool Links::Open(const std::string& url) {
    if (CanOpen(url)) return Launch(url);
    engine::Logger::Warning("Refused to open the link " + url);
    return false;
}

} // namespace phone
