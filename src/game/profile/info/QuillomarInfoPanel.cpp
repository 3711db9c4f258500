/*
 * Runs the info page. Each enabling fills in the version lines, asks the server for the first
 * offer article and decides whether the privacy row shows. Pressing the offers starts a chain of
 * requests, each naming the articles already seen, until the server has no more. The privacy form
 * answers through a shared object that OnFrame polls, so its result is acted on in the page's own
 * frame and not in the service's callback.
 */
#include "game/profile/info/QuillomarInfoPanel.h"

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/rules/Links.h"
#include "phone/Links.h"
#include "protocol/SerializerContext.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FNewsArticle.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/dialogs/EulaDialog.h"
#include "state/ClientSettings.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/OptionUtils.h"
#include "state/UserProfile.h"
#include "util/Log.h"

namespace KorvelithGo {

void QuillomarInfoPanel::OnEnable() {
    // Stands until ReadClientVersion answers; the callback then writes the real version over it
    // and keeps it for the support mail.
    ClientVersion->SetText(Localized("key.info.quillo.version", Localized("key.loading")));
    ClientProtocol->SetText(Localized("key.info.quillo.version.protocol", OptionUtils::GetClientRevision(),
                                      std::to_string(SerializerContext::PORTAL.protocolVersion)));
    OptionUtils::ReadClientVersion(Bind(this, [this](const std::string& version) {
        _clientVersion = version;
        ClientVersion->SetText(Localized("key.info.quillo.version", version));
    }));
    // The dialog enables its pages once out of sight as it is made, and holds a page in each of its two tab rows:
    // only the answer to the enabling now on view may take the fresh mark, which shows once.
    const int enabling = ++_enablings;
    // After two enablings _enablings is 2, so an answer that still carries 1 is dropped, as is one
    // that finds the page inactive.
    CheckForSales(std::nullopt, Bind(this, [this, enabling](Ptr<FNewsArticle> article) {
                      if (enabling == _enablings && IsActive()) OnFirstArticle(std::move(article));
                  }));
    const phone::ConsentStatus consent = phone::Get<phone::RewardedAds>().GetConsentStatus();
    PrivacyOptionsRow->SetActive(consent == phone::ConsentStatus::Required ||
                                 consent == phone::ConsentStatus::Obtained);
}

void QuillomarInfoPanel::OnFirstArticle(Ptr<FNewsArticle> article) {
    auto& stored = UserProfile::clientSettings().freshNews;
    // An article is fresh only if its date is set and later than the stored one: with 100 stored,
    // 150 is fresh, while 100 and 0 are not.
    const bool fresh = article->freshNewsDate > 0 && stored.Value() < article->freshNewsDate;
    freshNewsLabel->SetActive(fresh);
    if (fresh) {
        // Storing the date uses the mark up: the same article compares as equal next time and is
        // no longer fresh.
        stored.SetValue(article->freshNewsDate);
        UserProfile::avaUpdate->freshNewsDate = article->freshNewsDate;
    }
    // An empty id means that there is no article, so the offers can't be pressed.
    Sales->SetInteractable(!article->id.empty());
    UpdateOfferCounter(*article);
}

// Asks for the next article in the player's language. No list and an empty list are sent alike, as
// an empty string. The article comes later, through onArticle.
void QuillomarInfoPanel::CheckForSales(const std::optional<std::string>& seenNews,
                                       Callback<void(Ptr<FNewsArticle>)> onArticle) {
    Services::auth.GetOffers(phone::ToString(LocalizationManager::CurrentLanguage()), seenNews.value_or(""))
        .OnSuccess(std::move(onArticle));
}

void QuillomarInfoPanel::UpdateOfferCounter(const FNewsArticle& article) {
    // The early return for a total of zero also keeps the division below from dividing by zero.
    const bool counted = article.activeOfferTotal != 0;
    offerProgresObj->SetActive(counted);
    if (!counted) {
        SalesTitle->SetText(Localized("key.info.quillo.sales"));
        return;
    }
    SalesTitle->SetText(fmt::format("{} {} / {}", Localized("key.info.quillo.sales"), article.activeOfferCurrent,
                                    article.activeOfferTotal));
    // For the second of five offers the title ends in "2 / 5" and the bar is filled to 0.4.
    offerProgresVal->SetFillAmount(float(article.activeOfferCurrent) / float(article.activeOfferTotal));
}

void QuillomarInfoPanel::OpenSales() {
    ShowNextSaleNews("");
}

// One step of the walk through the offers. The list of seen ids travels in the callbacks and not
// in a member, so each new walk starts from an empty list.
void QuillomarInfoPanel::ShowNextSaleNews(std::string seenNews) {
    CheckForSales(seenNews,
                  Bind(this, [this, seenNews](Ptr<FNewsArticle> article) { OnSaleArticle(seenNews, article); }));
}

void QuillomarInfoPanel::OnSaleArticle(std::string seenNews, Ptr<FNewsArticle> article) {
    // Comes before the test for the end, so the counter is right even when no article follows.
    UpdateOfferCounter(*article);
    if (article->id.empty()) return;
    Log::d("Received article: " + article->id);
    // Each id is followed by a comma: after n1 the list is "n1,", after n2 it is "n1,n2,". The
    // walk ends when the server answers with an empty id.
    const std::string seen = seenNews + article->id + ",";
    GameContext::i->ShowNews(article, false, Bind(this, [this, seen] { ShowNextSaleNews(seen); }));
}

void QuillomarInfoPanel::OpenTextAddress(std::string_view key) {
    // The text comes from a language table that the server can fill: only one plain web address is handed on.
    const std::optional<std::string> address = Links::WebAddress(Localized(key));
    if (!address) {
        Log::w(fmt::format("The address of {} is not a web address, so it stays closed", key));
        return;
    }
    Log::d("OpenURL: " + *address);
    phone::Get<phone::Links>().Open(*address);
}

void QuillomarInfoPanel::OpenNews() {
    OpenTextAddress("key.info.quillo.news.url");
}

void QuillomarInfoPanel::OpenFaq() {
    OpenTextAddress("key.info.quillo.faq.url");
}

void QuillomarInfoPanel::SendEmailToSupport() {
    const std::string& nickname = UserProfile::userInfo->nickname;
    const std::string address = Localized("key.info.quillo.support.email");
    const std::string subject = Localized("key.info.quillo.support.email.subject", nickname);
    // The version is left empty in the mail if it has not been read yet.
    const std::string body = Localized("key.info.quillo.support.email.body", nickname, _clientVersion.value_or(""),
                                       OptionUtils::GetClientRevision(), GetPlatformName());
    Log::d(fmt::format("Sending email to {}, subject: '{}', body: '{}'", address, subject, body));
    const std::optional<std::string> mail = Links::SupportMail(address, subject, body);
    if (!mail) {
        Log::w("The support address is not one mailbox, so no mail is opened");
        return;
    }
    phone::Get<phone::Links>().Open(*mail);
}

void QuillomarInfoPanel::OpenLicence() {
    EulaDialog::ShowDialog(true);
}

void QuillomarInfoPanel::ShowPrivacyOptions() {
    if (_privacyAnswer) return; // its form is open
    // Doubles as the sign that a form is open. The callback holds its own share, so an answer that
    // comes after the page is gone still has a valid place to go.
    _privacyAnswer = std::make_shared<PrivacyAnswer>();
    phone::Get<phone::RewardedAds>().ShowPrivacyOptionsForm(
        [answer = _privacyAnswer](std::optional<phone::AdError> error) {
            const std::scoped_lock hold(answer->lock);
            // This sets the outer optional even when there is no error, which is how OnFrame tells
            // "closed without error" from "not answered yet".
            answer->answer = std::move(error);
        });
}

// Picks up the privacy form's answer. The answer is copied out under the lock, and the lock is
// released before anything is logged or dispatched.
void QuillomarInfoPanel::OnFrame() {
    if (!_privacyAnswer) return;
    std::optional<phone::AdError> error;
    {
        const std::scoped_lock hold(_privacyAnswer->lock);
        if (!_privacyAnswer->answer) return;
        error = *_privacyAnswer->answer;
    }
    // Must stay outside the block above: this may destroy the object that holds the mutex, which
    // must not be locked then. From here on the form can be opened again.
    _privacyAnswer.reset();
    if (error)
        Log::w(fmt::format("Failed to show privacy options form: errorCode={0}, message={1}", error->code,
                           error->message));
    else
        EventBus::PRIVACY_OPTIONS_CHANGED.Dispatch(true);
}

} // namespace KorvelithGo
