// The views of the shell's menus and small controls. Take each one's behaviour with `Into`.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo::kit {

/// A menu button that unfolds its SelectionPanel's items. It goes among a panel's children, like the close button.
Node SelectionMenu();
/// A hidden AdditionalOptionsPanel that covers its parent. A MenuButton shows it.
Node OptionsMenu(Nodes rows);
/// A row of either: a caption and a disc that holds `mark`. Give it an OnClick.
Node MenuRow(std::string key, Node mark);

/// A hidden Tooltip above its parent.
Node TooltipBubble();
/// An OnOffSwitcher.
Node OnOff();

} // namespace KorvelithGo::kit
