/*
 * Turns log texts and the sandbox's call list into "call" and "failed" lines. Hear gets each log
 * entry, keeps the call that a warning names, and files a later failure under it. AfterFrame sets
 * the time that Hear's deadlines count from, prints the new calls, and settles the waiting
 * failures by what the screen shows. Close prints those still waiting as untold.
 */
#include "tools/drive/game/CallReport.h"

#include "engine/core/Logger.h"
#include "engine/ui/Box.h"
#include "sandbox/Server.h"
#include "shell/GameContext.h"
#include "shell/boot/LoadingScreen.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/resources/Prefabs.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/core/Sight.h"

namespace drive {
namespace {

using namespace KorvelithGo;

/// How long after a failure the player may be told of it.
constexpr double patience = 10;

constexpr std::string_view methodMark = "; Method: ", serviceMark = "; Service: ", failMark = "Async fail: ";

/// "MapService.getUpdate" from a warning of the call layer about a call.
std::string CallOf(const std::string& text) {
    // "; Service: MapService; Method: getUpdate; x" gives "MapService.getUpdate". The service's
    // name is cut at the method's mark, so the service has to come first.
    const size_t service = text.find(serviceMark), method = text.find(methodMark);
    if (service == text.npos || method == text.npos) return {};
    const size_t serviceStart = service + serviceMark.size(), methodStart = method + methodMark.size();
    // With no ';' after the method, the count is far too large, and substr stops at the text's
    // end.
    return text.substr(serviceStart, method - serviceStart) + "." +
           text.substr(methodStart, text.find(';', methodStart) - methodStart);
}

} // namespace

CallReport::CallReport() {
    engine::Logger::AddListener(Bind(this, [this](const engine::LogEntry& entry) { Hear(entry.text); }));
}

void CallReport::Hear(const std::string& text) {
    if (const size_t fail = text.find(failMark); fail != text.npos)
        _failures.push_back({_lastCall, text.substr(fail + failMark.size()), _now + patience});
    else if (std::string call = CallOf(text); !call.empty())
        _lastCall = std::move(call);
}

void CallReport::AfterFrame(const Session& session, const sandbox::Server* server) {
    _now = session.clock->Seconds();
    // Without a sandbox no calls are printed, but failures are still settled.
    if (server) {
        const std::vector<sandbox::CallRecord> calls = server->Calls();
        for (; _callsSeen < calls.size(); ++_callsSeen)
            fmt::print("call {} {} {}\n", session.lineNumber, calls[_callsSeen].name, calls[_callsSeen].status);
    }
    // A failure heard at 12 s is due at 22 s: a frame at 22 s still keeps it, a later one prints
    // it as untold. A notice seen in that later frame still counts as told.
    std::erase_if(_failures, [&](const Failure& failure) {
        const bool told = IsTold(failure.message);
        if (told || _now > failure.dueSeconds) Print(failure, told);
        return told || _now > failure.dueSeconds;
    });
}

void CallReport::Close() {
    for (const Failure& failure : std::exchange(_failures, {}))
        Print(failure, false);
}

/// Told is what the call layer and its callers show: the red notice, a message or question, the sign-in dialog, the
/// loading screen's error line, or the failure's own text.
bool CallReport::IsTold(const std::string& message) {
    if (!GameContext::i) return false;
    // These count whatever they say, so one notice settles every waiting failure.
    if (FadeNotification::IsShown() || ModalDialog::IsOpen() ||
        GameContext::i->IsPanelVisible(Prefabs::ui.toastDialog) ||
        GameContext::i->IsPanelVisible(Prefabs::ui.loginPanel))
        return true;
    if (const LoadingScreen* loading = GameContext::i->LoadingScreen();
        loading && loading->ErrorPanel && loading->ErrorPanel->IsActive())
        return true;
    // An empty message would be found in any text on the screen.
    if (message.empty()) return false;
    const std::vector<std::string> texts = Sight().Texts();
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(message) != text.npos; });
}

void CallReport::Print(const Failure& failure, bool told) {
    fmt::print("failed {} {} \"{}\"\n", failure.call.empty() ? "?" : failure.call, told ? "told" : "untold",
               failure.message);
}

} // namespace drive
