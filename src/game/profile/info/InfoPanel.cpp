/*
 * Chooses between the layout with tips and the one without each time the dialog is shown, and
 * remembers in a saved setting which of the two pages was last open.
 */
#include "game/profile/info/InfoPanel.h"

#include "protocol/messages/FUserInfo.h"
#include "shell/tabs/MultiScrollSnapRect.h"
#include "shell/tabs/TabNavigator.h"
#include "state/UserProfile.h"

namespace KorvelithGo {

void InfoPanel::OnCreate() {
    DialogBehaviour::OnCreate();
    tabNavigator->pager->OnPageChange.AddListener(Bind(this, &InfoPanel::OnPageChange));
}

void InfoPanel::OnShow() {
    const bool advices = UserProfile::userInfo && UserProfile::userInfo->showAdvices;
    TabNavigator1Tab->SetActive(!advices);
    TabNavigator2Tab->SetActive(advices);
    if (!advices) return;

    _lastTabAdvices = std::make_unique<SavableValue<bool>>(std::string(lastTabKey), true);
    // With true saved and no fresh news the tips open; with false saved, or with fresh news, the
    // info page opens. The default of true brings a new player to the tips.
    tabNavigator->ShowPage(UserProfile::HasFreshNews() || !_lastTabAdvices->Value() ? infoPage : tipsPage);
}

void InfoPanel::OnPageChange(int page) {
    // The setting is made by the first OnShow with tips, so page changes before that are not
    // saved.
    if (_lastTabAdvices) _lastTabAdvices->SetValue(page == tipsPage);
}

} // namespace KorvelithGo
