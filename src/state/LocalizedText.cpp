/*
 * Writes the key's text into the label at creation, at start, and again when the language changes
 * or a new configuration may bring other server texts.
 */
#include "state/LocalizedText.h"

#include "engine/ui/Text.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {

void LocalizedText::Localize() {
    Text* label = Object().TryGet<Text>();
    if (!LocalizationManager::Initialized() || key.empty() || !label) return;
    const std::string text = Localized(key);
    label->SetText(capitel ? LocalizationManager::ToUpper(text) : text);
}

void LocalizedText::OnCreate() {
    // For the process, since the texts of the first scene outlive a session reset.
    EventBus::CONFIG_CHANGED.SubscribeForProcess(Bind(this, &LocalizedText::Localize));
    EventBus::CHANGE_LANGUAGE.SubscribeForProcess(Bind(this, &LocalizedText::Localize));
    Localize();
}

void LocalizedText::OnDestroy() {
    // These subscriptions outlast a session reset, so without this the events would call a
    // destroyed component. The binding must match the one subscribed.
    EventBus::CONFIG_CHANGED.Unsubscribe(Bind(this, &LocalizedText::Localize));
    EventBus::CHANGE_LANGUAGE.Unsubscribe(Bind(this, &LocalizedText::Localize));
}

} // namespace KorvelithGo
