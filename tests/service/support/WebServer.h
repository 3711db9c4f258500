// A real web server on loopback that answers as a test tells it to, and keeps what it was asked.
#pragma once

#include "engine/net/HttpRequest.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

struct WebRequest {
    std::string method, path, body;
    engine::HttpHeaders headers;
    std::map<std::string, engine::FormPart> parts; ///< of a multipart form
    std::map<std::string, std::string> partTypes;
    std::map<std::string, std::string> fields; ///< of a URL-encoded form
};

struct WebReply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool dropped = false; ///< the connection breaks after the headers
    bool held = false;    ///< nothing is sent until Release
};

class WebServer {
public:
    /// Runs on the server's threads, one at a time.
    using Handler = std::function<WebReply(const WebRequest&)>;

    /// With a certificate and its key, both PEM, it speaks TLS.
    explicit WebServer(Handler handler, const std::string& certificate = {}, const std::string& key = {});
    ~WebServer();

    int Port() const;
    std::string Url() const;
    std::vector<WebRequest> TakeRequests();
    int Held() const;
    void Release();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace support
