/*
 * Starts a repeating beat once the configuration has arrived, and offers to quit when the back key
 * is let go with nothing open. On each beat with a world screen, listeners of onBeat run first and
 * the queued logs are sent after them.
 */
#include "shell/boot/GameController.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "protocol/messages/FConfig.h"
#include "service/telemetry/LogQueue.h"
#include "shell/GameContext.h"
#include "shell/dialogs/BackButtonBehaviour.h"
#include "shell/dialogs/ModalDialog.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

void GameController::OnCreate() {
    // The world feature answers each beat, and each move of the position feed, with a refresh (game/world/World.cpp).
    EventBus::CONFIG_CHANGED.SubscribeForProcess(Bind(this, &GameController::StartHeartbeat));
}

void GameController::StartHeartbeat() {
    // The configuration can change more than once, but only its first arrival starts a beat. A
    // later period does not alter the one that is running.
    if (_heartbeat) return;
    _heartbeat = SmartCoroutine::IntervalExecuteGlobal(Bind(this, &GameController::RequestUpdate), 0,
                                                       float(UserProfile::config->updateRequestPeriodSeconds));
}

Routine GameController::RequestUpdate() {
    if (GameContext::i->world) {
        onBeat.Invoke();
        LogQueue::i->SendAll();
    }
    // Reached with or without a world. This co_await is also what makes the function a coroutine,
    // which its Routine result needs.
    co_await NextFrame();
}

void GameController::OnFrame() {
    // An open dialog or window keeps the key for itself.
    if (Input::WentUp(Key::Back) && !ModalDialog::IsOpen() && !GameContext::i->IsAnyAdditionalWindowOpened())
        ShowCloseAppDialog();
}

void GameController::ShowCloseAppDialog() {
    BackButtonBehaviour::Suppress();
    ModalDialog::Show(Localized("key.modal.doYouWantToCloseApp"), QuitApplication)
        .SetButtonLabels("key.button.cancel.pure", "key.button.quit");
}

void GameController::QuitApplication() {
    Scene::Current().RequestQuit();
}

} // namespace KorvelithGo
