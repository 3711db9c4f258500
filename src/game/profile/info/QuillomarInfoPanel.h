// The info page: the client's version, the ways out of the game (news, questions, support mail, terms), the walk
// through the server's offers, and the fresh-news mark.
#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "phone/RewardedAds.h"
#include "protocol/Forward.h"
#include "shell/tabs/TabPanel.h"

namespace KorvelithGo {

class QuillomarInfoPanel final : public TabPanel {
public:
    void OnEnable() override;

    void OpenSales();
    void OpenNews();
    void OpenFaq();
    void SendEmailToSupport();
    void OpenLicence();
    void ShowPrivacyOptions();
    void OnFrame() override;

    static void CheckForSales(const std::optional<std::string>& seenNews, Callback<void(Ptr<FNewsArticle>)> onArticle);
    void UpdateOfferCounter(const FNewsArticle& article);
    void ShowNextSaleNews(std::string seenNews);
    static std::string GetPlatformName() { return "Android"; }

    Ref<Button> Sales;
    Ref<Text> SalesTitle;
    Ref<Text> ClientVersion;
    Ref<Text> ClientProtocol;
    Ref<GameObject> freshNewsLabel;
    Ref<GameObject> offerProgresObj;
    Ref<Box> offerProgresVal;
    Ref<GameObject> PrivacyOptionsRow;

private:
    void OnFirstArticle(Ptr<FNewsArticle> article);
    void OnSaleArticle(std::string seenNews, Ptr<FNewsArticle> article);
    static void OpenTextAddress(std::string_view key);

    /// The privacy form's answer, which may come on a thread of the advertising service's own.
    struct PrivacyAnswer {
        std::mutex lock;
        std::optional<std::optional<phone::AdError>> answer;
    };

    std::optional<std::string> _clientVersion;
    int _enablings = 0;
    std::shared_ptr<PrivacyAnswer> _privacyAnswer;
};

} // namespace KorvelithGo
