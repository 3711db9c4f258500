/*
 * Sets the text and colours of a tab's title, and keeps what the navigator hands to a page.
 */
#include "shell/tabs/TabPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/tabs/TabNavigator.h"

namespace KorvelithGo {

void TabTitle::SetTitle(std::string text, Color colour) {
    title->SetText(std::move(text));
    title->SetColor(colour);
    counter->SetColor(colour);
}

void TabTitle::UpdateCounter(const std::optional<std::string>& text) {
    counter->SetActive(text.has_value());
    counter->SetText(text.value_or(""));
}

void TabPanel::SetTabNavigator(TabNavigator& navigator, TabTitle& title, Button& closeButton) {
    // From here on IsTab() is true, so an override has to call this base version.
    tabNavigator = navigator;
    tabTitle = title;
    _closeButton = closeButton;
}

} // namespace KorvelithGo
