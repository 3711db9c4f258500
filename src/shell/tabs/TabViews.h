// The view of a tabbed dialog, and of its pages.
#pragma once

#include "shell/kit/Node.h"
#include "shell/tabs/TabNavigator.h"

namespace KorvelithGo {

void RegisterTabViews();

namespace kit {

/// Builds a whole-screen tabbed dialog into `root`, with its close button. The pages are made when it first wakes.
TabNavigator& TabbedPage(GameObject& root, std::vector<NamedTab> tabs, Action onHide,
                         TabNavigatorStyle style = TabNavigatorStyle::White);
/// The height of the row of tab titles over the pages.
inline constexpr float tabBarHeight = 192;
/// Builds a tab's content into `root`: a column with the page's margins, and room for the close button below.
void TabContent(GameObject& root, Nodes children);

} // namespace kit
} // namespace KorvelithGo
