/*
 * Logs one error line for each unread class name, each followed by this same exception; no names,
 * no output.
 */
#include "protocol/WireError.h"

#include "engine/core/Logger.h"

#include <fmt/format.h>

namespace KorvelithGo {

void WireError::LogUnreadMessages() const {
    for (const std::string_view name : unreadMessages) {
        engine::Logger::Error(fmt::format("Cannot read static object: {0}", name));
        engine::Logger::Exception(*this);
    }
}

} // namespace KorvelithGo
