#include "tests/service/support/WebServer.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace support {
namespace {

std::unique_ptr<httplib::Server> MakeServer(const std::string& certificate, const std::string& key) {
    if (certificate.empty()) return std::make_unique<httplib::Server>();
    const std::string both = certificate + key;
    const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new_mem_buf(both.data(), int(both.size())), BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> leaf(PEM_read_bio_X509(pem.get(), nullptr, nullptr, nullptr),
                                                           X509_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> secret(
        PEM_read_bio_PrivateKey(pem.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    return std::make_unique<httplib::SSLServer>(leaf.get(), secret.get());
}

WebRequest Convert(const httplib::Request& from) {
    WebRequest request{.method = from.method, .path = from.path, .body = from.body};
    for (const auto& [name, value] : from.headers)
        request.headers.Append(name, value);
    for (const auto& [name, part] : from.files) {
        request.parts[name] = {name, part.content, part.filename.empty() ? std::nullopt : std::optional(part.filename)};
        request.partTypes[name] = part.content_type;
    }
    request.fields.insert(from.params.begin(), from.params.end());
    return request;
}

} // namespace

struct WebServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        const WebReply reply = handler(requests.emplace_back(Convert(request)));
        if (reply.held && !closing) {
            ++held;
            released.wait(lock, [this] { return held == 0; });
        }
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.dropped)
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        else
            response.set_content(reply.body, "application/octet-stream");
    }

    Handler handler;
    std::unique_ptr<httplib::Server> server;
    bool secure = false;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable released;
    std::vector<WebRequest> requests;
    int held = 0;
    bool closing = false;
};

WebServer::WebServer(Handler handler, const std::string& certificate, const std::string& key)
    : _state(std::make_unique<State>()) {
    _state->handler = std::move(handler);
    _state->secure = !certificate.empty();
    _state->server = MakeServer(certificate, key);

    httplib::Server& server = *_state->server;
    const auto answer = std::bind_front(&State::Answer, _state.get());
    server.Get(".*", httplib::Server::Handler(answer)).Post(".*", httplib::Server::Handler(answer));
    server.set_tcp_nodelay(true).set_keep_alive_max_count(1); // an idle connection would delay the stop
    _state->port = server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("cannot listen on loopback");
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    {
        const std::scoped_lock lock(_state->mutex);
        _state->closing = true;
    }
    Release();
    _state->server->stop();
    _state->thread.join();
}

int WebServer::Port() const {
    return _state->port;
}

std::string WebServer::Url() const {
    return fmt::format("{}://127.0.0.1:{}", _state->secure ? "https" : "http", Port());
}

std::vector<WebRequest> WebServer::TakeRequests() {
    const std::scoped_lock lock(_state->mutex);
    return std::exchange(_state->requests, {});
}

int WebServer::Held() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->held;
}

void WebServer::Release() {
    const std::scoped_lock lock(_state->mutex);
    _state->held = 0;
    _state->released.notify_all();
}

} // namespace support
