/*
 * Simulates a sign-in page: opening a tab pauses the scene and asks the simulated identity, and
 * Close turns the outcome into a deep link or a closed tab, then resumes the scene.
 */
#include "phone/desktop/DesktopBrowser.h"

#include "engine/core/Scene.h"

#include <fmt/format.h>

namespace phone {
namespace {

constexpr std::string_view callback = "zerodedizer://apple-callback";

std::string StateOf(const std::string& url) {
    constexpr std::string_view key = "&state=";
    const size_t at = url.find(key);
    if (at == std::string::npos) return {};
    const size_t start = at + key.size();
    // With no further "&" the count wraps to a huge number, and substr stops at the end of the
    // text. The state stays escaped as it was, so it can go into the callback link unchanged.
    return url.substr(start, url.find('&', start) - start);
}

} // namespace

void DesktopBrowser::OpenCustomTab(const std::string& url) {
    opened.push_back(url);
    engine::Scene::Current().SetPaused(true);
    _identity.Ask(
        engine::Bind(this, [this, url](SimulatedIdentity::Outcome outcome) { Close(outcome, StateOf(url)); }));
}

void DesktopBrowser::Close(SimulatedIdentity::Outcome outcome, const std::string& state) {
    if (outcome == SimulatedIdentity::Outcome::SignedIn) {
        const SimulatedAccount account = _identity.Account().value();
        onDeepLink.Invoke(
            fmt::format("{}?profileId={}&profileToken={}&state={}", callback, account.profileId, account.token, state));
    } else if (outcome == SimulatedIdentity::Outcome::Failed) {
        onDeepLink.Invoke(fmt::format("{}?error=Simulated%20failure&state={}", callback, state));
    } else {
        onTabClosed.Invoke();
    }
    // Comes last, so listeners called directly by the events above still find the scene paused.
    engine::Scene::Current().SetPaused(false);
}

} // namespace phone
