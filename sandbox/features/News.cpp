// News, offers and tips.

#include "engine/format/Strings.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FNewsArticle.h"
#include "protocol/messages/FTips.h"
#include "sandbox/rules/Config.h"
#include "sandbox/rules/Player.h"
#include "sandbox/store/Tables.h"

#include <algorithm>

namespace sandbox {
namespace {

// Answers the client's requests for news, offers and tips, and marks in the avatar update what is
// still waiting. News joins the articles of a data file with those an operator publishes at run
// time into shared state, while offers and tips come from the file alone. Both article lists end
// in one search that returns the first article the client has not seen, together with the ids of
// the whole list. Tips advance by a counter stored per player, which the tip replies and the
// avatar hook both read.
struct Article {
    std::string id, title, body;
    int64_t date = 0;
    std::optional<int> untilLevel;

    void Fields(auto&& field) {
        field("id", id);
        field("title", title);
        field("body", body);
        field("date", date);
        field("untilLevel", untilLevel);
    }
};

struct Newspaper {
    static constexpr std::string_view file = "sandbox/news.json";

    std::vector<Article> news, offers;
    std::vector<std::string> tips;

    void Fields(auto&& field) {
        field("news", news);
        field("offers", offers);
        field("tips", tips);
    }
};

struct PublishedNews {
    static constexpr std::string_view key = "news";

    std::vector<Article> articles;

    void Fields(auto&& field) { field("articles", articles); }
};

struct TipProgress {
    static constexpr std::string_view key = "tips";

    int confirmed = 0;
    bool postponed = false;

    // Stays false when the file is later shortened below `confirmed`, so the counter needs no
    // repair.
    bool HasNext() const { return confirmed < std::ssize(Table<Newspaper>().tips); }

    void Fields(auto&& field) {
        field("confirmed", confirmed);
        field("postponed", postponed);
    }
};

std::vector<Article> CurrentNews(Call& call) {
    std::vector<Article> articles = Table<Newspaper>().news;
    const std::vector<Article>& published = call.Shared<PublishedNews>().articles;
    articles.insert(articles.end(), published.begin(), published.end());
    // The account is tested first, so that no Player is looked up for a call without one; such a
    // call gets just the articles without a level limit. With untilLevel 5, a player of level 5
    // still sees the article and one of level 6 does not.
    std::erase_if(articles, [&](const Article& article) {
        return article.untilLevel && (call.account == noAccount || call.Own<Player>().level > article.untilLevel);
    });
    return articles;
}

int64_t NewestDate(const std::vector<Article>& articles) {
    return articles.empty() ? 0 : std::ranges::max(articles, {}, &Article::date).date;
}

/// The first that is not among the comma-separated `seen`; its id is empty when there is none.
Ptr<FNewsArticle> FirstUnseen(const std::vector<Article>& articles, const std::string& seen,
                              const std::string& locale) {
    const std::vector<std::string> seenIds = engine::strings::Split(seen, ",");
    const auto message = New<FNewsArticle>();
    message->freshNewsDate = NewestDate(articles);
    for (const Article& article : articles) {
        message->activeNewsIds.insert(article.id);
        // The loop goes on after the first hit, because activeNewsIds must hold the ids of all the
        // articles, seen or not.
        if (!message->id.empty() || std::ranges::count(seenIds, article.id) > 0) continue;
        message->id = article.id;
        message->title = TextIn(locale, article.title);
        message->body = TextIn(locale, article.body);
    }
    return message;
}

/// The locale is a language's name, as the client's settings call it.
Ptr<FNewsArticle> GetNews(Call& call, const std::string& locale, const std::string& seen) {
    return FirstUnseen(CurrentNews(call), seen, locale);
}

Ptr<FNewsArticle> GetOffers(Call&, const std::string& locale, const std::string& seen) {
    return FirstUnseen(Table<Newspaper>().offers, seen, locale);
}

Ptr<FTips> GetTips(Call& call, const std::string& locale) {
    const TipProgress& progress = call.Own<TipProgress>();
    const auto tips = New<FTips>();
    for (const std::string& tip : Table<Newspaper>().tips)
        tips->messages.push_back(TextIn(locale, tip));
    // Cuts the list after the first unconfirmed tip: with 5 tips and 2 confirmed, 3 are sent and
    // the last is the new one. HasNext keeps the new size within the list, so resize never adds
    // empty tips. Once all are confirmed, the whole list goes out.
    if (progress.HasNext()) tips->messages.resize(size_t(progress.confirmed) + 1);
    tips->nextAvailable = progress.HasNext();
    tips->laterAvailable = progress.HasNext() && !progress.postponed;
    return tips;
}

Ptr<FTips> MarkTip(Call& call, const std::string& locale, bool confirmed) {
    TipProgress& progress = call.Own<TipProgress>();
    if (confirmed && progress.HasNext()) ++progress.confirmed;
    // Postponing leaves the counter alone and silences the avatar's hint until a tip is confirmed.
    progress.postponed = !confirmed;
    return GetTips(call, locale);
}

void AddToAvatar(Call& call, FAvaUpdate& avatar) {
    const TipProgress& progress = call.Own<TipProgress>();
    avatar.hasUnhandledAdvices = progress.HasNext() && !progress.postponed;
    avatar.freshNewsDate = NewestDate(Table<Newspaper>().offers);
}

void Publish(Call& call, Words& words) {
    // untilLevel stays unset, so a published article reaches players of any level and calls
    // without an account.
    call.Shared<PublishedNews>().articles.push_back({call.NewId("news"), "News", words.Rest(), call.now});
}

} // namespace

void RegisterNews(Features& features) {
    features.On(Methods::AuthService::GetNews, GetNews);
    features.On(Methods::AuthService::GetOffers, GetOffers);
    features.On(Methods::AuthService::GetTips, GetTips);
    features.On(Methods::AuthService::MarkTip, MarkTip);
    features.onAvatarUpdate.emplace_back(AddToAvatar);
    features.AddControl("news TEXT", "publishes an article", Publish);
}

} // namespace sandbox
