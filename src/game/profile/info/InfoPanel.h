// The main menu's info dialog: the info page alone, or the tips page before it for players whom the server shows tips.
#pragma once

#include "shell/dialogs/DialogBehaviour.h"
#include "util/SavableValue.h"

#include <memory>

namespace KorvelithGo {

class TabNavigator;

class InfoPanel final : public DialogBehaviour {
public:
    /// Whether the tips page was the last one shown, with tips; it opens there again unless fresh news wait.
    static constexpr std::string_view lastTabKey = "Pavmire.InfoPanel.lastTab";
    static constexpr int tipsPage = 0, infoPage = 1;

    void OnCreate() override;
    void OnPageChange(int page);

    Ref<GameObject> TabNavigator1Tab; ///< without tips: the info page alone
    Ref<GameObject> TabNavigator2Tab; ///< with tips
    Ref<TabNavigator> tabNavigator;   ///< the pages of `TabNavigator2Tab`

protected:
    void OnShow() override;

private:
    std::unique_ptr<SavableValue<bool>> _lastTabAdvices;
};

} // namespace KorvelithGo
