#include "tests/service/support/ClientTest.h"

#include "engine/net/Http.h"
#include "engine/storage/Settings.h"
#include "phone/Phone.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FServiceError.h"
#include "service/Identifiers.h"
#include "service/LanguageReporting.h"
#include "state/LocalizationManager.h"
#include "state/Options.h"
#include "state/SessionReset.h"
#include "state/StateUpdates.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"

namespace support {

void NotedScreens::ShowMessage(const std::string& text, Action onClosed) {
    _shown.push_back("message: " + text);
    _onClosed = std::move(onClosed);
}

bool NotedScreens::ShowLoadingError(const std::string& key, bool warn) {
    _shown.push_back((warn ? "loading warning: " : "loading error: ") + key);
    return true;
}

void NotedScreens::ClearContext() {
    _shown.emplace_back("reset");
    SessionReset::Run();
}

ClientTest::ClientTest() {
    [[maybe_unused]] static const bool once = (RegisterStateUpdates(), RegisterLanguageReporting(), true);
    Clock::Install(clock);
    ServiceScreens::Install(screens);
    Logger::AddListener(Bind(&log, [this](const LogEntry& entry) { wholeLog += entry.text + "\n"; }));
}

ClientTest::~ClientTest() {
    Quit();
    Clock::Install(nullptr);
}

void ClientTest::Quit() {
    logQueue.reset();
    scene.reset();
    phone::Phone::Reset();
    Settings::Reload();
    UserProfile::Clear();
    UserProfile::config = New<FConfig>();
    UserProfile::portalId = UserProfile::deviceUserId = std::nullopt;
}

void ClientTest::Launch(const std::string& serverUrl, Callback<int()> heldReplies) {
    Quit();
    scene.emplace();
    Options::SetTestHost(serverUrl);
    Http::SetLockStep(std::move(heldReplies));
    Services::Subscribe([this](RequestStatus status) { _statuses += "()!"[int(status)]; });

    GameObject& root = GameObject::Create("Root");
    root.Add<SmartCoroutineInitializer>();
    root.Add<LocalizationManager>();
    logQueue.emplace(Files::DataFolder() / "sendLogQueue");
    Identifiers::Initialize([&] { auth = root.Add<AuthController>(); });
    screens.Take();
}

void ClientTest::RunSeconds(double seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
        clock->Advance(1.0 / 60);
        scene->Tick();
    }
}

Callback<void(Ptr<FServiceError>)> ClientTest::NoteFailure() {
    return [this](const Ptr<FServiceError>& error) {
        outcomes.push_back(error->cause);
        EXPECT_TRUE(LocalizationManager::GetValueOrNull("key.ServiceException.Cause." + error->cause)) << error->cause;
    };
}

std::string ClientTest::CauseText(const std::string& cause) {
    return Localized("key.ServiceException.Cause." + cause);
}

} // namespace support
