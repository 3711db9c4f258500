#include "service/auth/AppleAuthController.h"

#include "phone/Browser.h"
#include "util/Log.h"
#include "util/UrlParser.h"

namespace KorvelithGo {
namespace {

/// The link may come a little after the resume.
constexpr double deepLinkSeconds = 5;

UrlParser::Fields FieldsOf(const std::string& link) {
    try {
        return UrlParser::Parse(link).value_or(UrlParser::Fields());
    } catch (const std::invalid_argument&) {
        return {}; // not logged: the error's text holds the link, and so may hold a token
    }
}

} // namespace

void AppleAuthController::OnCreate() {
    phone::Get<phone::Browser>().onDeepLink.AddListener(
        Bind(this, [this](const std::string& link) { _deeplinkURL = link; }));
    phone::Get<phone::Browser>().onTabClosed.AddListener(Bind(this, &AppleAuthController::CancelAppleAuth));
}

void AppleAuthController::OnPause(bool paused) {
    if (paused) {
        // Neither an earlier link nor the wait after the last resume may end a sign-in that begins now.
        _deeplinkURL.clear();
        StopRoutines();
    } else {
        StartRoutine(RecoverState());
    }
}

Routine AppleAuthController::RecoverState() {
    const double deadline = Time::Real() + deepLinkSeconds;
    co_await WaitUntil([&] { return !_deeplinkURL.empty() || Time::Real() >= deadline; });
    ReadDeepLink(std::exchange(_deeplinkURL, {}));
    _restBridge.TryFinish("Application resumed but 'quillomargo://apple-callback' had not been called");
}

void AppleAuthController::ReadDeepLink(const std::string& link) {
    UrlParser::Fields fields = FieldsOf(link);
    if (fields["host"] != "apple-callback") return;

    std::string shown;
    for (const auto& [key, value] : fields)
        shown += fmt::format("[{}, {}]", key, key == "profileToken" ? "" : value);
    Log::i("Detected deeplinkURL: " + shown);
    _restBridge.AppleCallback(fields["profileId"], fields["profileToken"], fields["state"], fields["error"]);
}

void AppleAuthController::CancelAppleAuth() {
    _restBridge.TryFinish("Canceled by user");
}

} // namespace KorvelithGo
