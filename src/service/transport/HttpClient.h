// The one transport to the game server: it posts forms, and keeps the session's cookies for the life of the process.
#pragma once

#include "engine/core/Future.h"
#include "service/transport/CookieJar.h"
#include "service/transport/PostRequest.h"

namespace KorvelithGo {

using HttpResponse = HttpReply;

class HttpClient : public Tracked {
public:
    static HttpClient& GetInstance();

    /// Sends at once. By the time the response is there, its cookies are in the jar.
    Future<HttpResponse> Execute(const PostRequest& request);
    std::optional<std::string> GetCookie(const std::string& name) const { return _cookies.Find(name); }

private:
    CookieJar _cookies;
};

} // namespace KorvelithGo
