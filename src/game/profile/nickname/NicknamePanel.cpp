/*
 * Runs the rename dialog: every edit clears the earlier errors, checks the text on the device and
 * decides whether the rename button can be pressed. Pressing it sends the text to the player
 * service. A success handles the returned user info and hides the dialog; a refusal goes to
 * OnRefused, which picks the message by its cause. The same colours and error objects serve both
 * the local checks and the refusals, so each path also puts away what the other may have left
 * showing.
 */
#include "game/profile/nickname/NicknamePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/profile/rules/NicknameRules.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Services.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

constexpr std::string_view causePrefix = "key.ServiceException.Cause.";

} // namespace

void NicknamePanel::Show(Action closeHandler) {
    DialogBehaviour::Show();
    onClose = std::move(closeHandler);
    StartRoutine(SetUp());
}

Routine NicknamePanel::SetUp() {
    Input->SetCharacterLimit(UserProfile::config->nicknameMaxLength);
    DuplicateError->SetActive(false);
    OtherError->Object().SetActive(false);
    Input->SetText("");
    // Called directly so that the button gets its state even if setting the text raises no change.
    // The empty text passes ValidateRegex but fails ValidateLength, so the dialog opens with the
    // button disabled and no error.
    OnInputValueChanged();
    co_await WaitForSeconds(0);
    Input->Focus();
}

void NicknamePanel::OnInputValueChanged() {
    SuggestionRow->SetActive(false);
    DuplicateError->SetActive(false);
    InputText->SetColor(DefaultInputTextColor);
    OtherError->Object().SetActive(false);
    const std::optional<std::string> cause = ValidateRegex();
    UpdateError(cause);
    // A length cause only disables the button and is never shown, while a pattern cause also
    // brings its message and the error colour.
    EnableButton(!cause && !ValidateLength());
}

std::optional<std::string> NicknamePanel::ValidateRegex() const {
    return NicknameRules::ValidateRegex(Input->GetText(), UserProfile::config->nicknameRegex);
}

std::optional<std::string> NicknamePanel::ValidateLength() const {
    return NicknameRules::ValidateLength(Input->GetText());
}

void NicknamePanel::UpdateError(const std::optional<std::string>& cause) {
    OtherError->Object().SetActive(cause.has_value());
    if (!cause) return;
    OtherError->SetText(Localized(fmt::format("{}{}", causePrefix, *cause)));
    InputText->SetColor(ErrorInputTextColor);
}

void NicknamePanel::EnableButton(bool enabled) {
    RenameBtn->SetInteractable(enabled);
    RenameBtnText->SetColor(enabled ? DefaultButtonTextColor : DisabledButtonTextColor);
}

void NicknamePanel::ChangeNickname() {
    if (!UserProfile::userInfo || !UserProfile::userInfo->renameAllowed || !RenameBtn->IsInteractable()) return;
    // Stops a second request while this one is open. OnRefused leaves the button disabled, so it
    // is the next edit, through OnInputValueChanged, that can enable it again.
    EnableButton(false);
    Services::player.ChangeNickname(Input->GetText())
        .OnSuccess(Bind(this,
                        [this](Ptr<FUserInfo> userInfo) {
                            userInfo->Handle();
                            Hide();
                        }))
        .OnFail(Bind(this, &NicknamePanel::OnRefused));
}

void NicknamePanel::OnRefused(Ptr<FServiceError> error) {
    if (error->cause == "NICKNAME_DUPLICATE") {
        // Only a suggestion that came shows its row: an earlier one must not stand in for it.
        const bool suggested = !error->args.empty() && !error->args.front().ToString().empty();
        SuggestionRow->SetActive(suggested);
        DuplicateError->SetActive(true);
        InputText->SetColor(ErrorInputTextColor);
        if (suggested) SuggestedNickname->SetText(error->args.front().ToString());
    } else if (error->cause.starts_with("NICKNAME_")) {
        SuggestionRow->SetActive(false);
        OtherError->Object().SetActive(true);
        // A refusal without arguments still gets its message, with an empty text as the argument.
        const std::string argument = error->args.empty() ? std::string() : error->args.front().ToString();
        OtherError->SetText(Localized(fmt::format("{}{}", causePrefix, error->cause), argument));
    } else {
        SuggestionRow->SetActive(false);
        OtherError->Object().SetActive(false);
        FadeNotification::ShowError(error);
    }
}

void NicknamePanel::UseSuggestedNickname() {
    Input->SetText(SuggestedNickname->GetText());
}

} // namespace KorvelithGo
