/*
 * Shows the server's tips and sends the player's answer to the top one. Enabling the page requests
 * the tips, and HandleUpdate rebuilds all rows from the reply, giving itself to every row as the
 * callback. An answer goes through TipItem::Mark, and its reply returns to HandleUpdate, so each
 * successful answer redraws the list and refreshes the main menu's badge.
 */
#include "game/profile/tips/AdvicePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/world/menu/MainMenuDialog.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FTips.h"
#include "service/Services.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {
namespace {

std::string Locale() {
    return phone::ToString(LocalizationManager::CurrentLanguage());
}

void ShowError(Ptr<FServiceError> error) {
    FadeNotification::ShowError(error);
}

} // namespace

void AdvicePanel::OnEnable() {
    Services::auth.GetTips(Locale()).OnSuccess(Bind(this, &AdvicePanel::HandleUpdate)).OnFail(ShowError);
}

void AdvicePanel::HandleUpdate(Ptr<FTips> tips) {
    GameObjectEx::ClearChildren(*container);
    int made = 0;
    // Runs from the last message to the first. With three messages the indices are 2, 1, 0: row 2
    // is bright and may have buttons, row 0 has no separator. With none, the page stays empty.
    for (int index = int(tips->messages.size()) - 1; index >= 0; --index, ++made) {
        GameObject& row = tipTemplate.Instantiate(&*container);
        row.SetActive(true);
        row.Get<TipItem>().SetData(tips->messages[size_t(index)], made == 0 && tips->nextAvailable, index != 0,
                                   made == 0, tips->laterAvailable, Bind(this, &AdvicePanel::HandleUpdate));
    }
    hasUnhandledAdvices = tips->laterAvailable && tips->nextAvailable;
    if (MainMenuDialog* menu = MainMenuDialog::Existing()) menu->UpdateInfoBtn(hasUnhandledAdvices);
}

void TipItem::SetData(const std::string& msg, bool showButtons, bool notLast, bool first, bool laterAvailable,
                      Callback<void(Ptr<FTips>)> onUpdate) {
    _onUpdate = std::move(onUpdate);
    message->SetText(msg);
    message->SetColor(first ? colors::white : TextTransparent);
    buttonsRow->SetActive(showButtons);
    separator->SetActive(notLast);
    // The pill dims its own ground when it cannot be pressed.
    laterTxt->SetColor(laterAvailable ? LabelColor : TransparentBlack);
    laterBtn->SetInteractable(laterAvailable);
}

void TipItem::Mark(bool accepted) {
    // On failure only the error is shown; the rows stay as they were.
    Services::auth.MarkTip(Locale(), accepted).OnSuccess(_onUpdate).OnFail(ShowError);
}

void TipItem::OnConfirm() {
    Mark(true);
}

void TipItem::OnPostpone() {
    Mark(false);
}

} // namespace KorvelithGo
