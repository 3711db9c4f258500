// The main menu's info dialog: the info page and the tips page, as tabs.
#pragma once

#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class TabNavigator;

class InfoPanel final : public DialogBehaviour {
public:
    Ref<TabNavigator> tabNavigator;
};

} // namespace KorvelithGo
