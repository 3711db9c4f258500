/*
 * Brings a prompt to the front and binds its buttons afresh for every question.
 */
#include "shell/dialogs/PromptBehaviour.h"

#include "engine/ui/Button.h"
#include "shell/GameObjectEx.h"

namespace KorvelithGo {

void PromptBehaviour::Open() {
    SetActive(true);
    Object().MoveToFront();
    GameObjectEx::ForceRebuildLayouts(Object());
}

void PromptBehaviour::Arm(Button& button, Action answer) {
    button.SetInteractable(true);
    // The button is shared by many callers and would otherwise still run the previous question's
    // answer.
    button.onClick.RemoveAllListeners();
    // Added before the answer: the other way round, a prompt reopened by its answer would be
    // closed at once.
    button.onClick.AddListener(Bind(this, &PromptBehaviour::Close));
    button.onClick.AddListener(std::move(answer));
}

} // namespace KorvelithGo
