// Base of a dialog that is one page of a tabbed dialog, and the title on its tab.
#pragma once

#include "shell/dialogs/DialogBehaviour.h"

#include <optional>

namespace KorvelithGo {

class TabNavigator;

class TabTitle final : public Component {
public:
    void SetTitle(std::string text, Color colour);
    /// A small line under the title; with none, the title stands in the middle.
    void UpdateCounter(const std::optional<std::string>& text);

    Ref<Text> title, counter;
};

class TabPanel : public DialogBehaviour {
public:
    /// An override calls these.
    virtual void SetTabNavigator(TabNavigator& navigator, TabTitle& title, Button& closeButton);
    virtual void SetBottomSettings(GameObject& settings) { BottomSettings = settings; }
    bool IsTab() const { return bool(tabNavigator); }

    Ref<TabNavigator> tabNavigator;
    Ref<TabTitle> tabTitle;
    Ref<GameObject> BottomSettings;

protected:
    void PlayOnShowSound() override {}
    void PlayOnCloseSound() override {}

    Ref<Button> _closeButton;
};

} // namespace KorvelithGo
