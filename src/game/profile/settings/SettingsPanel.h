// The settings: music, sounds and vibration, the language, the identity the account is tied to, signing out,
// removing the account, and in test environments the switch of the developer interface.
#pragma once

#include "engine/core/Template.h"
#include "phone/Language.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class SettingsPanel final : public DialogBehaviour {
public:
    static constexpr std::string_view CONFIRM_TEXT = "DELETE";
    static constexpr std::string_view devModeDisabledKey = "DevModeDisabled";

    void OnCreate() override;
    void OnEnable() override;

    void OnLanguageSelectClick();
    void CloseLanguageSelect();
    void ToggleDebugUI();
    void RemoveAccount();
    void LogoutOrSwitchAccount();

    /// True when the developer interface is now off.
    static bool ToggleDevMode();
    static void setMusicEnabled(bool on);
    static void setSoundEnabled(bool on);
    static void changeVibrationState(bool on);
    static void changeStateSound(bool on);
    static void ClearContextAndShowLoginScreen();

    void LanguageSelectInit();
    /// Brings the current language's row to the top of the list, as far as the list goes.
    void ScrollToCurrentLanguage();
    void UpdateListeners(bool add);
    void UpdateAuthStatus();
    void UpdateDebugUI(const Ptr<FUserInfo>& userInfo);
    void UpdateTexts();
    void LinkToFacebook(bool on);
    void LinkToGoogle(bool on);
    void LinkToApple(bool on);

    Ref<Toggle> musicToggle;
    Ref<Toggle> soundsToggle;
    Ref<Toggle> vibrationToggle;
    Ref<GameObject> batterySaverRow;
    Ref<Toggle> batterySaverToggle;
    Ref<GameObject> languageSelectDialog;
    Ref<GameObject> languageOptionsList;
    Ref<ScrollView> languageScrollRect;
    Template languageOptionView;
    Ref<GameObject> ToggleDebugUIRow;
    Ref<Text> ToggleDebugUILabel;
    Ref<Toggle> DeviceIdLinkage, FacebookLinkage, GoogleLinkage, AppleLinkage;
    Ref<GameObject> deviceAuthRow;
    Ref<Text> LinkedToText;
    Ref<Text> LogoutButtonText;
    Ref<Text> languageButtonText;
    Ref<class DevInfoPanel> devInfo;

protected:
    void OnShow() override;

private:
    void ChooseLanguage(phone::Language language);
    void ConfirmRemoval(const std::string& typed);
    void DoRemoveAccount();
    void OnLanguageChanged(const phone::Language&) { UpdateTexts(); }
};

/// One row of the language list.
class LanguageOption final : public Component {
public:
    Ref<Text> label;
    Ref<Toggle> toggle;
};

} // namespace KorvelithGo
