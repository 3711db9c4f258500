/*
 * Presents an article in a panel shared through GameContext. Show picks one of two bodies by
 * whether the text holds a closing link tag, arms the button with the caller's action and opens
 * the panel. IsOpen and CloseModal reach that same panel through its prefab.
 */
#include "shell/dialogs/NewsDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/GameContext.h"
#include "shell/dialogs/LicenceDialog.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {

NewsDialog& NewsDialog::Instance() {
    return GameContext::i->GetPanel<NewsDialog>(Prefabs::ui.newsDialog);
}

NewsDialog& NewsDialog::Show(const std::string& title, const std::string& text, Action onConfirm) {
    NewsDialog& dialog = Instance();
    dialog.titleText->SetText(title);

    const bool hasLinks = text.find("</a>") != text.npos;
    dialog.longBodyScroll->SetActive(hasLinks);
    dialog.bodyScroll->SetActive(!hasLinks);
    if (hasLinks)
        LicenceDialog::fillRtfContent(text, dialog.longBodyParagraphTemplate, *dialog.longBodyContainer);
    else
        dialog.bodyText->SetText(text);

    dialog.Arm(*dialog.buttonNotified, std::move(onConfirm));
    // Opening rebuilds the layouts, so the scroll to the top comes after it and works on the
    // height of the new text.
    dialog.Open();
    (hasLinks ? dialog.longBodyScroll : dialog.bodyScroll)->ScrollToTop();
    return dialog;
}

bool NewsDialog::IsOpen() {
    return GameContext::i->IsPanelVisible(Prefabs::ui.newsDialog);
}

void NewsDialog::CloseModal() {
    Instance().Close();
}

void NewsDialog::ShowDisabled() {
    // It stays locked until the next Show, where Arm makes it interactable again.
    buttonNotified->SetInteractable(false);
    SetActive(true);
}

} // namespace KorvelithGo
