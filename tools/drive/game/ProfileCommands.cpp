// Opens the profile's panels while no menu of the world screen leads to them yet.

#include "game/profile/account/AccountPanelScreen.h"
#include "game/profile/developer/DebugPanel.h"
#include "game/profile/journal/JournalController.h"
#include "game/profile/mentorship/MentorshipController.h"
#include "game/profile/nickname/NicknamePanel.h"
#include "game/profile/settings/SettingsPanel.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/game/Commands.h"

namespace drive {
namespace {

using namespace KorvelithGo;

// Each panel has its own way in: most have a Show or OpenPanel of their own, while the profile is
// a screen made from a prefab and is prepared in the callback that receives it.
void Open(Session&, Words& words) {
    // Comes before the panel's name is read, because every branch below goes through this pointer.
    // A wrong name given too early is therefore reported as the missing session root.
    if (!GameContext::i) Fail("the game has no session root yet");
    // Compared letter for letter with the names below; any other word ends in the failure that
    // repeats it.
    const std::string panel = words.Word();
    if (panel == "settings")
        GameContext::i->SettingsPanel().Show();
    else if (panel == "journal")
        GameContext::i->JournalPanel().Show();
    else if (panel == "developer")
        GameContext::i->DebugPanel().Show();
    else if (panel == "mentorship")
        GameContext::i->MentorshipPanel().OpenPanel();
    else if (panel == "profile")
        GameContext::i->ShowScreen(Prefabs::screens[ClientScreen::ACCOUNT],
                                   [](GameObject& screen) { screen.Get<AccountPanelScreen>().Prepare(false); });
    else if (panel == "nickname")
        GameContext::i->NicknamePanel().Show(nullptr);
    else
        Fail("there is no panel {} to open", panel);
}

} // namespace

void AddProfileCommands(CommandTable& table) {
    // The names in this usage text are the ones that Open compares with, so a new panel needs a
    // branch there and its name here.
    table.Add({"open", "profile|settings|journal|nickname|developer|mentorship",
               "opens a profile panel as the main menu will, until the world screen brings that menu", Open});
}

} // namespace drive
