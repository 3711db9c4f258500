// One article of news, with the button that acknowledges it.
#pragma once

#include "engine/core/Template.h"
#include "shell/dialogs/PromptBehaviour.h"

namespace KorvelithGo {

class NewsDialog final : public PromptBehaviour {
public:
    static NewsDialog& Show(const std::string& title, const std::string& text, Action onConfirm);
    static bool IsOpen();
    static void CloseModal();
    // Shows the article already in the panel, with the button locked.
    void ShowDisabled();

    Ref<Text> titleText, bodyText;
    // Show leaves one of the two active: bodyScroll for plain text, longBodyScroll for text with
    // links.
    Ref<ScrollView> bodyScroll, longBodyScroll;
    Ref<GameObject> longBodyContainer;
    // Handed to LicenceDialog::fillRtfContent together with longBodyContainer.
    Template longBodyParagraphTemplate;
    Ref<Button> buttonNotified;

private:
    static NewsDialog& Instance();
};

} // namespace KorvelithGo
