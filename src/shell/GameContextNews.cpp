// The session root's messages from the server: the start-up warning, a new licence, and the news.

#include "engine/format/Strings.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FNewsArticle.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Services.h"
#include "service/telemetry/ClientTracking.h"
#include "shell/GameContext.h"
#include "shell/dialogs/NewsDialog.h"
#include "shell/dialogs/ToastDialog.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

void ShowNewLicence(int licence) {
    // The licence is accepted only in the dialog's callback, not by its being shown.
    ToastDialog::Show(Localized("key.newLicence.title"), Localized(fmt::format("key.newLicence.text.{}", licence)),
                      Localized("key.button.acquainted"), [licence] { Services::auth.AcceptLicence(licence); });
}

} // namespace

void GameContext::ShowStartUpMessages() {
    ClientTracking::DestroyLoadingScreen().Fire();
    ToastDialog::Show(Localized("startup.warning"), Bind(this, [this] {
                          // A new licence takes the place of the news check, so the two dialogs do
                          // not compete. The check passes false, which lets the article open
                          // whatever else is shown.
                          if (const int licence = UserProfile::userInfo->newLicense; licence > 0)
                              ShowNewLicence(licence);
                          else
                              CheckNews(false);
                      }));
    Services::player.OnClientStarted().Silent();
}

void GameContext::TriggerCheckNews() {
    if (Time::Real() <= lastTimeNewsRequested + UserProfile::config->newsCheckIntervalSeconds) return;
    // Noted when asking, not when answered, so a failed request waits out the interval too. With
    // an interval of 600 and a request at 1000, the next can go out just after 1600.
    lastTimeNewsRequested = Time::Real();
    CheckNews(true);
}

void GameContext::CheckNews(bool ensureWorldScreenOpen) {
    // Bound to the session, so a reply that arrives after a reset is dropped and not shown to the
    // next user.
    Services::auth.GetNews(phone::ToString(LocalizationManager::CurrentLanguage()), seenNews.Value())
        .OnSuccess(Bind(_session.get(),
                        [=, this](Ptr<FNewsArticle> article) { ShowNews(article, ensureWorldScreenOpen, nullptr); }));
}

void GameContext::ShowNews(Ptr<FNewsArticle> article, bool ensureWorldScreenOpen, Action onClose) {
    // An article turned away here is not marked as read, since that happens when its dialog
    // closes.
    if (!article || article->id.empty() || (ensureWorldScreenOpen && !CanShowSuddenDialog())) return;
    NewsDialog::Show(article->title, article->body, Bind(this, [=, this] {
                         OnNewsRead(*article);
                         onClose();
                     }));
}

void GameContext::OnNewsRead(const FNewsArticle& article) {
    std::string stillActive;
    // Keeps the saved list from growing: with "a,b," seen, article c read and b and c active,
    // "b,c," is saved.
    for (const std::string& id : strings::Split(seenNews.Value() + article.id + ",", ","))
        if (!id.empty() && article.activeNewsIds.contains(id)) stillActive += id + ",";
    seenNews.SetValue(stillActive);
}

} // namespace KorvelithGo
