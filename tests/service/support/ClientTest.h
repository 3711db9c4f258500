// The client up to the service layer, with screens that only take notes. It can be restarted on the same data.
#pragma once

#include "protocol/Forward.h"
#include "service/ServiceScreens.h"
#include "service/Services.h"
#include "service/auth/AuthController.h"
#include "service/telemetry/LogQueue.h"
#include "tests/support/SceneTest.h"

namespace support {

using namespace KorvelithGo;
using Lines = std::vector<std::string>;

class NotedScreens : public ServiceScreens {
public:
    /// Such as "world", "login", "reset", "notice: TEXT", "message: TEXT" and "loading error: KEY".
    Lines Take() { return std::exchange(_shown, {}); }
    void CloseMessage() { std::exchange(_onClosed, nullptr)(); }

    void ShowMessage(const std::string& text, Action onClosed) override;
    void ShowErrorNotice(const std::string& text) override { _shown.push_back("notice: " + text); }
    bool ShowLoadingError(const std::string& key, bool warn) override;
    void ShowLoginScreen() override { _shown.emplace_back("login"); }
    void ShowWorldScreen() override { _shown.emplace_back("world"); }
    void ShowAvatarScreen() override { _shown.emplace_back("avatar"); }
    bool HasWorldScreen() const override { return hasWorld; }
    void ClearContext() override;

    bool hasWorld = false;

private:
    Lines _shown;
    Action _onClosed;
};

class ClientTest : public testing::Test {
protected:
    ClientTest();
    ~ClientTest() override;

    /// A new process: whatever was not saved is gone. The sign-in has not begun.
    void Launch(const std::string& serverUrl, Callback<int()> heldReplies);
    void BeginSignIn() { auth->StartRoutine(auth->Init()); }
    void RunSeconds(double seconds);
    /// Long enough for any exchange that has no delay in it.
    void Settle() { RunSeconds(0.5); }

    /// Notes "ok" or the cause of the failure in `outcomes`.
    template <class T>
    Async<T> Watch(Async<T> call) {
        return call.OnSuccess([this] { outcomes.emplace_back("ok"); }).OnFail(NoteFailure());
    }
    /// What the request listeners were told since the last call: "(" for START, ")" for SUCCESS, "!" for FAIL.
    std::string TakeStatuses() { return std::exchange(_statuses, {}); }
    Lines TakeOutcomes() { return std::exchange(outcomes, {}); }
    static std::string CauseText(const std::string& cause);

    ScratchHome home;
    LogCapture log;
    std::string wholeLog;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    NotedScreens screens;
    std::optional<Scene> scene;
    std::optional<LogQueue> logQueue;
    Ref<AuthController> auth;
    Lines outcomes;

private:
    Callback<void(Ptr<FServiceError>)> NoteFailure();
    void Quit();

    std::string _statuses;
};

} // namespace support
