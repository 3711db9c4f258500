/*
 * Sends a PostRequest as an engine request and keeps the cookie jar in step: the stored cookies go
 * out with each post, and those in the reply are stored for the next.
 */
#include "service/transport/HttpClient.h"

#include "engine/core/Scene.h"
#include "engine/net/Http.h"
#include "service/transport/AcceptLetsEncryptCertificateHandler.h"

namespace KorvelithGo {
namespace {

constexpr double timeoutSeconds = 40;

} // namespace

HttpClient& HttpClient::GetInstance() {
    return Scene::Current().Service<HttpClient>();
}

Future<HttpResponse> HttpClient::Execute(const PostRequest& request) {
    HttpRequest post{.url = request._uri,
                     .form = request._form,
                     .timeout = timeoutSeconds,
                     .validator = AcceptLetsEncryptCertificateHandler::IfNeededFor(request._uri)};
    if (std::string cookies = _cookies.ToHeader(); !cookies.empty()) post.headers.Set("Cookie", std::move(cookies));
    // Set after the jar's cookies, so a "Cookie" header on the request itself takes their place.
    for (const auto& [name, value] : request._requestHeaders)
        post.headers.Set(name, value);

    const Future<HttpResponse> response = Http::Send(std::move(post));
    // Attached before the future is handed out, so that the jar is filled ahead of the caller's
    // own callbacks.
    response.Then(Bind(this, [this](const HttpResponse& arrived) {
        if (std::optional<std::string> cookies = arrived.headers.Find("Set-Cookie"))
            _cookies.Store(std::move(*cookies));
    }));
    return response;
}

} // namespace KorvelithGo
