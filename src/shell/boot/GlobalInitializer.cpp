/*
 * Brings the program up in two stages. OnCreate sets the phone's screen, the options and the error
 * reporter; OnStart shows the loading screen, starts telemetry and logging, prepares the prefabs
 * and leads on to the sign-in. Later user info sets the reporter up again and switches the
 * developer's read-outs.
 */
#include "shell/boot/GlobalInitializer.h"

#include "engine/storage/Files.h"
#include "phone/Screen.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Identifiers.h"
#include "service/auth/AuthController.h"
#include "service/telemetry/ClientTracking.h"
#include "service/telemetry/ErrorReporter.h"
#include "service/telemetry/Funnel.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"
#include "state/EventBus.h"
#include "state/Options.h"
#include "util/TimeHelper.h"

namespace KorvelithGo {

void GlobalInitializer::OnCreate() {
    phone::Get<phone::Screen>().Apply({.neverSleeps = true, .fullScreen = false, .lockedToPortrait = true});
    // Comes before OnStart, where InitLogFile reads the options.
    Options::Init();
    SetupErrorReporter();
    EventBus::USER_INFO_CHANGED.SubscribeForProcess(Bind(this, &GlobalInitializer::SetupErrorReporter));
}

void GlobalInitializer::OnStart() {
    i = this;
    // Goes first, so that the player has a screen to look at during the steps below.
    GameContext::i->ShowLoadingScreenOnTop();
    Funnel::Init();
    Funnel::Fire(FunnelEvent::F_01_START_APP);
    InitLogFile();
    logQueue.emplace(Files::DataFolder() / "sendLogQueue");
    Prefabs::Init();
    // The sign-in starts from the callback, so it does not run before the identifiers are there.
    Identifiers::Initialize(Bind(this, [this] { StartRoutine(GameContext::i->auth->Init()); }));
    EventBus::USER_INFO_CHANGED.SubscribeForProcess(Bind(this, &GlobalInitializer::UpdateDebugUI));
    ClientTracking::Initialized().Fire();
}

void GlobalInitializer::OnFocus(bool focused) {
    if (focused)
        TimeHelper::OnGainFocus();
    else
        TimeHelper::OnLostFocus();
}

void GlobalInitializer::InitLogFile() {
    // A release build outside the test environment writes no file, and `_writer` stays empty.
    // Faults are reported in either case.
    if (Options::IsTestEnv() || !Options::ReleaseMode()) _writer.emplace();
    Logger::AddListener(Bind(this, &GlobalInitializer::ReportError));
}

void GlobalInitializer::SetupErrorReporter() {
    ErrorReporter::Setup();
}

void GlobalInitializer::ReportError(const LogEntry& entry) {
    if (entry.IsFault()) ErrorReporter::Instance().Report(entry.text, entry.stackTrace);
}

void GlobalInitializer::UpdateDebugUI(const Ptr<FUserInfo>& userInfo) {
    // Without a user id the read-outs stay as they are.
    if (!userInfo || userInfo->userId.empty()) return;
    const GameContext& context = *GameContext::i;
    const bool developer = userInfo->IsDevMode();
    // Made once, for the first developer, and afterwards only switched. If an ordinary player
    // signs in next, it is hidden and kept.
    if (developer && !_fpsDisplay) _fpsDisplay = context.fpsDisplay.Instantiate(context.globalCanvas.Get());
    if (_fpsDisplay) _fpsDisplay->SetActive(developer);
    context.gpsDisplay->SetActive(developer);
}

} // namespace KorvelithGo
