/*
 * Runs the settings dialog: audio and battery switches, language choice, account links, logout,
 * account removal and the developer block. Switches act at once, while languages, links and
 * removal wait for an answer and update the dialog from it. The link toggles mirror the stored
 * login type, and their listeners are taken off whenever code rather than the player changes them.
 * Logout and removal meet in ClearContextAndShowLoginScreen, which needs no panel and can
 * therefore run after this one is gone.
 */
#include "game/profile/settings/SettingsPanel.h"

#include "engine/storage/Settings.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/profile/settings/DevInfoPanel.h"
#include "phone/Gyroscope.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Identifiers.h"
#include "service/Services.h"
#include "service/auth/AuthController.h"
#include "service/auth/AuthPrefs.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/AudioInterfaces.h"
#include "shell/audio/SoundManager.h"
#include "shell/audio/SoundResources.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/LoginController.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/dialogs/TextInputDialog.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/EnergySaver.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/Options.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

std::string Word(bool on) {
    return on ? "True" : "False";
}

IAudioController& Audio() {
    return GameContext::i->audioController();
}

std::string DebugLabel(bool disabled) {
    return disabled ? "Enable Debug UI" : "Disable Debug UI";
}

} // namespace

void SettingsPanel::OnCreate() {
    DialogBehaviour::OnCreate();
    const bool gyroscope = phone::Get<phone::Gyroscope>().IsPresent();
    // The row needs both a gyroscope and a running EnergySaver; without either, the toggle gets no
    // listeners.
    batterySaverRow->SetActive(gyroscope && EnergySaver::i);
    if (gyroscope && EnergySaver::i) {
        batterySaverToggle->SetOn(EnergySaver::i->IsEnabled());
        batterySaverToggle->onValueChanged.AddListener([](bool on) {
            // Looked up again on each change, because the listener can run long after the check
            // above.
            if (EnergySaver::i) EnergySaver::i->ToggleEnabled(on);
        });
        batterySaverToggle->onValueChanged.AddListener(&SettingsPanel::changeStateSound);
    }
    // For each switch the stored state is set before its listeners are added, so opening the
    // settings neither reports a change nor plays the sound.
    musicToggle->SetOn(Audio().MusicEnabled());
    musicToggle->onValueChanged.AddListener(&SettingsPanel::setMusicEnabled);
    soundsToggle->SetOn(Audio().SoundEnabled());
    soundsToggle->onValueChanged.AddListener(&SettingsPanel::setSoundEnabled);
    vibrationToggle->SetOn(Audio().IsVibration());
    vibrationToggle->onValueChanged.AddListener(&SettingsPanel::changeVibrationState);
    musicToggle->onValueChanged.AddListener(&SettingsPanel::changeStateSound);
    soundsToggle->onValueChanged.AddListener(&SettingsPanel::changeStateSound);
    languageSelectDialog->SetActive(false);
    LanguageSelectInit();
    ToggleDebugUIRow->SetActive(Options::IsTestEnv());
    // The key stores "disabled", so a missing value counts as 0, meaning enabled, and the label
    // offers "Disable Debug UI".
    if (Options::IsTestEnv()) ToggleDebugUILabel->SetText(DebugLabel(Settings::GetInt(devModeDisabledKey, 0) != 0));
    UpdateListeners(true);
}

void SettingsPanel::OnEnable() {
    UpdateAuthStatus();
}

void SettingsPanel::OnShow() {
    EventBus::USER_INFO_CHANGED.SubscribeOnce(Bind(this, &SettingsPanel::UpdateDebugUI));
    EventBus::CHANGE_LANGUAGE.SubscribeOnce(Bind(this, &SettingsPanel::OnLanguageChanged));
    // The event only tells of later changes, so the present user info is applied by hand.
    UpdateDebugUI(UserProfile::userInfo);
}

void SettingsPanel::setMusicEnabled(bool on) {
    Audio().SetMusicEnabled(on);
    Services::clientEvent.OptionChanged("Music", Word(on), Word(true)).Silent();
}

void SettingsPanel::setSoundEnabled(bool on) {
    Audio().SetSoundEnabled(on);
    Services::clientEvent.OptionChanged("Sound", Word(on), Word(true)).Silent();
}

void SettingsPanel::changeVibrationState(bool on) {
    Audio().SetVibration(on);
}

void SettingsPanel::changeStateSound(bool) {
    SoundManager::PlaySound(SoundResources::state_change);
}

// Throws away the rows and builds them anew, which also puts the mark back on the language in use.
// ChooseLanguage relies on that after a failure.
void SettingsPanel::LanguageSelectInit() {
    GameObjectEx::ClearChildren(*languageOptionsList);
    languageOptionsList->GetOrAdd<ToggleGroup>();
    for (const phone::Language language : LocalizationManager::SupportedLanguages()) {
        GameObject& row = languageOptionView.Instantiate(&*languageOptionsList);
        row.SetName(phone::ToString(language));
        auto& option = row.Get<LanguageOption>();
        option.label->SetText(Localized("language.self." + phone::ToString(language)));
        // Set before the listener is added; otherwise marking the current language would request
        // it again.
        option.toggle->SetOn(language == LocalizationManager::CurrentLanguage());
        option.toggle->onValueChanged.AddListener(Bind(this, [this, language](bool on) {
            // The change to off of a row that loses its mark must not request that language.
            if (on) ChooseLanguage(language);
        }));
    }
}

void SettingsPanel::ChooseLanguage(phone::Language language) {
    // The language changes only once the server's config for it has arrived and been handled. On a
    // failure the old language stays, and rebuilding the list removes the mark from the refused
    // one.
    Services::auth.GetConfig(phone::ToString(language))
        .OnSuccess(Bind(this,
                        [this, language](Ptr<FConfig> config) {
                            config->Handle();
                            LocalizationManager::SetLanguage(language);
                            languageSelectDialog->SetActive(false);
                        }))
        .OnFail(Bind(this, [this](Ptr<FServiceError> error) {
            FadeNotification::ShowError(error);
            LanguageSelectInit();
        }));
}

void SettingsPanel::OnLanguageSelectClick() {
    LanguageSelectInit();
    languageSelectDialog->SetActive(true);
    ScrollToCurrentLanguage();
}

void SettingsPanel::ScrollToCurrentLanguage() {
    ScrollView& list = *languageScrollRect;
    // New rows have no final positions until a layout pass has run, and the measurements below
    // need them. Scrolling to the top first gives ScrollBy a known start.
    LayoutPass::Rebuild(*languageSelectDialog);
    list.ScrollToTop();
    for (GameObject& row : languageOptionsList->Children()) {
        if (!row.Get<LanguageOption>().toggle->IsOn()) continue;
        const RectTransform& view = RectTransform::Of(list.Object());
        const float rowTop = view.ScreenToLocal(RectTransform::Of(row).ScreenRect().max).y;
        // With the view's top at 300 and the row's top at -100 the distance is 300 - (-100) = 400,
        // which brings the row to the upper edge. If no row is on, the list stays at the top.
        list.ScrollBy({0, view.LocalRect().max.y - rowTop});
        return;
    }
}

void SettingsPanel::CloseLanguageSelect() {
    languageSelectDialog->SetActive(false);
}

// Removes before it adds, so repeated calls with `true` leave one listener on each toggle. It
// clears every listener of these three toggles, including any added elsewhere.
void SettingsPanel::UpdateListeners(bool add) {
    for (Ref<Toggle>* toggle : {&FacebookLinkage, &GoogleLinkage, &AppleLinkage})
        (*toggle)->onValueChanged.RemoveAllListeners();
    if (!add) return;
    FacebookLinkage->onValueChanged.AddListener(Bind(this, &SettingsPanel::LinkToFacebook));
    GoogleLinkage->onValueChanged.AddListener(Bind(this, &SettingsPanel::LinkToGoogle));
    AppleLinkage->onValueChanged.AddListener(Bind(this, &SettingsPanel::LinkToApple));
}

void SettingsPanel::UpdateAuthStatus() {
    // With the listeners still on, SetOn(true) below would start linking an account that is
    // already linked.
    UpdateListeners(false);
    const AuthType type = AuthPrefs::GetCurrentAuthType();
    DeviceIdLinkage->SetOn(type == AuthType::DEVICE);
    FacebookLinkage->SetOn(type == AuthType::FACEBOOK);
    GoogleLinkage->SetOn(type == AuthType::GOOGLE);
    // Both Apple login types share one toggle.
    AppleLinkage->SetOn(type == AuthType::APPLE || type == AuthType::APPLE_NATIVE);
    UpdateListeners(true);
    deviceAuthRow->SetActive(type == AuthType::DEVICE);
    UpdateTexts();
}

void SettingsPanel::LinkToFacebook(bool on) {
    // Switching a toggle off starts nothing. For on, the listeners come off so that no second link
    // starts meanwhile; UpdateAuthStatus then sets the toggles from the stored type, undoing a
    // link that did not happen, and puts the listeners back. Google and Apple work the same way.
    if (!on) return;
    UpdateListeners(false);
    AuthController::i->FacebookLink(Bind(this, &SettingsPanel::UpdateAuthStatus));
}

void SettingsPanel::LinkToGoogle(bool on) {
    if (!on) return;
    UpdateListeners(false);
    AuthController::i->GoogleLink(Bind(this, &SettingsPanel::UpdateAuthStatus));
}

void SettingsPanel::LinkToApple(bool on) {
    if (!on) return;
    UpdateListeners(false);
    AuthController::i->AppleLink(Bind(this, &SettingsPanel::UpdateAuthStatus));
}

void SettingsPanel::UpdateTexts() {
    const bool device = AuthPrefs::GetCurrentAuthType() == AuthType::DEVICE;
    LinkedToText->SetText(Localized(device ? "key.settings.auth.recommendedToLinkTo" : "key.settings.auth.linkedTo"));
    LogoutButtonText->SetText(Localized(device ? "key.settings.auth.switchAccount" : "key.settings.logout"));
    languageButtonText->SetText(Localized("language.self." + phone::ToString(LocalizationManager::CurrentLanguage())));
}

void SettingsPanel::UpdateDebugUI(const Ptr<FUserInfo>& userInfo) {
    if (!userInfo || !devInfo) return;
    // Must precede UpdateInfo, which uses up its single request for the server's revision even
    // when the block is inactive.
    devInfo->Object().SetActive(userInfo->IsDevMode());
    devInfo->UpdateInfo();
}

// Returns true when the debug UI is now disabled: from a missing or 0 value it stores 1, and the
// label becomes "Enable Debug UI". The event is sent with unchanged user info so that subscribers
// look again.
bool SettingsPanel::ToggleDevMode() {
    const int disabled = Settings::GetInt(devModeDisabledKey, 0) == 0 ? 1 : 0;
    Settings::SetInt(devModeDisabledKey, disabled);
    EventBus::USER_INFO_CHANGED.Dispatch(UserProfile::userInfo);
    return disabled == 1;
}

void SettingsPanel::ToggleDebugUI() {
    ToggleDebugUILabel->SetText(DebugLabel(ToggleDevMode()));
}

void SettingsPanel::LogoutOrSwitchAccount() {
    if (!AuthController::i || !AuthController::i->GetCurrentAuthData()) return;
    // A device account has no social login to sign out of, so the login dialog opens and the
    // context is kept. Other types sign out first and clear the context in the callback.
    if (AuthPrefs::GetCurrentAuthType() == AuthType::DEVICE) {
        GameContext::i->Login().Show();
        return;
    }
    AuthController::i->SignOutSocial(&SettingsPanel::ClearContextAndShowLoginScreen);
}

void SettingsPanel::ClearContextAndShowLoginScreen() {
    GameContext::i->ClearContext();
    AuthController::i->ShowLoginScreen();
}

// Removal takes two confirmations: the typed text, then a modal question. Nothing is sent before
// both.
void SettingsPanel::RemoveAccount() {
    GameContext::i->GetPanel<TextInputDialog>(Prefabs::ui.TextInputDialog)
        .Show(Localized("key.settings.removeAccount.confirmInput", std::string(CONFIRM_TEXT)), "",
              Bind(this, &SettingsPanel::ConfirmRemoval));
}

void SettingsPanel::ConfirmRemoval(const std::string& typed) {
    // An exact comparison, so letter case and blanks count. A wrong text ends the attempt, and the
    // player has to start again.
    if (typed != CONFIRM_TEXT) {
        FadeNotification::ShowError(Localized("key.settings.removeAccount.wrongText"));
        return;
    }
    ModalDialog::Show(Localized("key.settings.removeAccount.confirmModal"),
                      Bind(this, &SettingsPanel::DoRemoveAccount));
}

void SettingsPanel::DoRemoveAccount() {
    // What follows a removal must happen even if the panel has gone with the session.
    Services::auth.RemoveAccount(Identifiers::ClientInfo())
        .OnSuccess([](const WireValue&) {
            // Checked when the answer arrives, because the session may have ended during the
            // request.
            if (!AuthController::i || !AuthController::i->GetCurrentAuthData()) return;
            if (AuthPrefs::GetCurrentAuthType() != AuthType::DEVICE) {
                AuthController::i->SignOutSocial(&SettingsPanel::ClearContextAndShowLoginScreen);
                return;
            }
            // A device account has nothing to sign out of, so its stored user id is dropped here
            // before the login screen shows.
            UserProfile::deviceUserId = std::nullopt;
            ClearContextAndShowLoginScreen();
        })
        .OnFail([](Ptr<FServiceError> error) { FadeNotification::ShowError(error); });
}

} // namespace KorvelithGo
