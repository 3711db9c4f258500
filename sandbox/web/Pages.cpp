/*
 * Answers browser requests by path, from a table of fixed pages and with two steps of a simulated
 * sign-in. The form at "/auth/authorize" posts to "/auth/apple", which redirects to the app's own
 * link scheme with a profile or an error. The state given to the first step is passed through
 * both.
 */
#include "sandbox/web/Pages.h"

#include "engine/format/Crypto.h"
#include "engine/format/Strings.h"
#include "sandbox/store/Tables.h"
#include "sandbox/web/Replies.h"
#include "util/BuildSettings.h"

namespace sandbox {
namespace {

using engine::strings::UrlEncode;

struct FixedPage {
    std::string title, content;

    void Fields(auto&& field) {
        field("title", title);
        field("content", content);
    }
};

/// The answer goes to our own address, never to one that the query names.
Reply AppleSignInForm(const Request& request) {
    constexpr auto form = R"(<p>This page only stands in for Apple's. Make up any name.</p>
<form method="post" action="/auth/apple?state={}"><input name="name" value="Robin" aria-label="Name">
<button>Sign in</button> <button name="error" value="user_cancelled_authorize">Cancel</button></form>)";
    return Page("Simulated sign-in", fmt::format(form, UrlEncode(request.Field("state"))));
}

Reply AppleDeepLink(const Request& request) {
    const std::string error = request.Field("error");
    // The form sends its name field with either button, so the error has to be looked at first.
    // "Robin" gives the profile "apple-robin" each time, in whatever case it is typed, but with a
    // new token.
    const std::string outcome = !error.empty() ? "error=" + UrlEncode(error)
                                               : fmt::format("profileId=apple-{}&profileToken={}",
                                                             UrlEncode(engine::strings::ToLower(request.Field("name"))),
                                                             engine::crypto::RandomUuid());
    const std::string link = fmt::format("{}://apple-callback?{}&state={}", BuildSettings::linkScheme, outcome,
                                         UrlEncode(request.Field("state")));
    // 303 has the browser follow the link with a GET after its POST.
    return {.status = 303, .headers = {{"Location", link}}};
}

} // namespace

Reply AnswerPage(const Request& request) {
    // Read at the first request and kept, so later edits to the file do not show.
    static const auto pages = ReadTable<std::map<std::string, FixedPage>>("sandbox/pages.json");
    if (request.path == "/auth/authorize") return AppleSignInForm(request);
    if (request.path == "/auth/apple" && request.isPost) return AppleDeepLink(request);
    const auto page = pages.find(request.path);
    return page == pages.end() ? Reply{.status = 404} : Page(page->second.title, page->second.content);
}

} // namespace sandbox
