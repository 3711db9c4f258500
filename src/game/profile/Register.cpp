#include "game/profile/Register.h"

#include "game/profile/ProfileViews.h"

namespace KorvelithGo {

void RegisterProfile() {
    RegisterNicknameViews();
    RegisterJournalViews();
    RegisterSettingsViews();
}

} // namespace KorvelithGo
