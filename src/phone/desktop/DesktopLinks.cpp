#include "phone/desktop/DesktopLinks.h"

#include "engine/core/Jobs.h"
#include "engine/core/Logger.h"
#include "phone/desktop/DesktopSheets.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>

namespace phone {
namespace {

/// How long an opener has to fail. One that finds nothing to open with gives up at once; one that found a browser may
/// stay as long as the browser does.
constexpr auto failureWindow = std::chrono::seconds(3);

/// Whether the opener ended within the window with a failure. It is reaped when it ended.
struct Ending {
    bool ended = false;
    bool failed = false;
};

Ending Watch(pid_t child) {
    const auto until = std::chrono::steady_clock::now() + failureWindow;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return {true, !WIFEXITED(status) || WEXITSTATUS(status) != 0};
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
}

} // namespace

bool DesktopLinks::Launch(const std::string& url) {
    opened.push_back(url);
    if (opener.empty()) return true;
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::string argument = url;
    const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        engine::Logger::Warning("Could not start " + opener);
        SayUnopened(url);
        return false;
    }
    engine::Jobs::Run([child] {
        return Watch(child);
    }).Then(engine::Bind(this, [this, child, url](const Ending& ending) {
        if (!ending.ended) _children.push_back(child);
        if (ending.failed) SayUnopened(url);
    }));
    return true;
}

void DesktopLinks::SayUnopened(const std::string& url) {
    engine::Logger::Warning(opener + " could not open " + url);
    // A mail's subject and body are left out: they are long, and encoded.
    constexpr std::string_view mail = "mailto:";
    const bool isMail = url.starts_with(mail);
    const std::string shown = isMail ? url.substr(mail.size(), url.find('?') - mail.size()) : url;
    Get<DesktopSheets>().Present({
        .title = "phone.links.title",
        .text = isMail ? "phone.links.mail" : "phone.links.page",
        .arguments = {shown},
        .choices = {"key.button.ok"},
        .onAnswer = [](size_t) {},
    });
}

} // namespace phone
