#include "phone/desktop/DesktopLinks.h"

#include "engine/core/Logger.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace phone {

bool DesktopLinks::Launch(const std::string& url) {
    opened.push_back(url);
    if (opener.empty()) return true;
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::string argument = url;
    const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        engine::Logger::Warning("Could not start " + opener);
        return false;
    }
    _children.push_back(child);
    return true;
}

} // namespace phone
