// The getters of the session root's panels that the profile feature makes.

#include "game/profile/buddy/BuddyPanel.h"
#include "game/profile/developer/DebugPanel.h"
#include "game/profile/info/InfoPanel.h"
#include "game/profile/journal/JournalController.h"
#include "game/profile/mentorship/MentorshipController.h"
#include "game/profile/nickname/NicknamePanel.h"
#include "game/profile/rateus/RateUsController.h"
#include "game/profile/settings/SettingsPanel.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {

// Inside this member function the name `NicknamePanel` finds the method, which hides the type, so
// the template argument needs the `class` keyword to name the type. The return type stands before
// `GameContext::`, is looked up in the namespace, and does without it.
NicknamePanel& GameContext::NicknamePanel() {
    return GetPanel<class NicknamePanel>(Prefabs::ui.NicknamePanel);
}

// The method and its type have different names here, so the plain type name works as the template
// argument.
JournalController& GameContext::JournalPanel() {
    return GetPanel<JournalController>(Prefabs::ui.journalPanel);
}

SettingsPanel& GameContext::SettingsPanel() {
    return GetPanel<class SettingsPanel>(Prefabs::ui.settingsPanel);
}

// The same hiding as in NicknamePanel(): without `class`, the argument would name this very method
// and not compile.
RateUsController& GameContext::RateUsController() {
    return GetPanel<class RateUsController>(Prefabs::ui.rateUsDialog);
}

DebugPanel& GameContext::DebugPanel() {
    return GetPanel<class DebugPanel>(Prefabs::ui.debugPanel);
}

// `MentorshipController` isn't hidden by this method's name, so it needs no keyword.
MentorshipController& GameContext::MentorshipPanel() {
    return GetPanel<MentorshipController>(Prefabs::ui.mentorship);
}

BuddyPanel& GameContext::BuddyPanel() {
    return GetPanel<class BuddyPanel>(Prefabs::ui.buddyPanel);
}

InfoPanel& GameContext::InfoPanel() {
    return GetPanel<class InfoPanel>(Prefabs::ui.infoPanel);
}

} // namespace KorvelithGo
