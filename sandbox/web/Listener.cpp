/*
 * Runs the HTTP server on a thread of its own and hands each GET or POST to one handler. The
 * constructor binds the port, so Url is known before Start; connections made in between wait in
 * the system's queue. Convert and Send are the border to the library's types: what lies beyond
 * sees just Request and Reply. Stop joins the thread and so waits for replies still held back,
 * which is why a plan's ReleaseAll belongs before it.
 */
#include "sandbox/web/Listener.h"

#include "engine/format/Strings.h"

#include <fmt/format.h>
#include <httplib.h>

namespace sandbox {
namespace {

constexpr auto loopback = "127.0.0.1";
constexpr size_t threadCount = 16; // each held reply keeps one
// 8 << 20 is 8,388,608 bytes, or 8 MiB; the library refuses a longer body itself.
constexpr size_t largestRequest = 8 << 20;

// Header names become lower case, so look them up that way. Of a repeated parameter the first
// value stays, while an uploaded part replaces a parameter of the same name.
Request Convert(const httplib::Request& from) {
    Request request{.isPost = from.method == "POST", .path = from.path};
    for (const auto& [name, value] : from.headers)
        request.headers[engine::strings::ToLower(name)] = value;
    request.fields.insert(from.params.begin(), from.params.end());
    for (const auto& [name, part] : from.files)
        request.fields[name] = part.content;
    return request;
}

void Send(Reply reply, httplib::Response& response) {
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (!reply.hold && !reply.dropped) return response.set_content(reply.body, reply.contentType);

    // The library calls this after Send has returned, hence the copy of the reply. The hold blocks
    // the worker thread; returning false then breaks the connection off without a body.
    response.set_chunked_content_provider(reply.contentType, [reply](size_t, httplib::DataSink& sink) {
        if (reply.hold) reply.hold(sink.is_writable);
        if (reply.dropped) return false;
        if (!reply.body.empty()) sink.write(reply.body.data(), reply.body.size());
        sink.done();
        return true;
    });
}

} // namespace

class Listener::Http : public httplib::Server {
public:
    Http() {
        new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
        set_tcp_nodelay(true);
        set_keep_alive_max_count(1); // an idle connection would keep a thread, and delay the stop
        set_payload_max_length(largestRequest);
        // The default options would let two servers share one port.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    ~Http() override {
        // For a server that was bound but never started; a stop closes the socket itself.
        if (svr_sock_ != INVALID_SOCKET) close(svr_sock_);
    }

    /// The port, or a negative number.
    int Bind(int port) {
        const int bound = port == 0 ? bind_to_any_port(loopback) : bind_to_port(loopback, port) ? port : -1;
        // With the library's queue of five, a burst of tile requests would stall for a second.
        if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }
};

Listener::Listener(int port) : _http(std::make_unique<Http>()), _port(_http->Bind(port)) {
    if (_port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
}

Listener::~Listener() {
    Stop();
}

std::string Listener::Url() const {
    return fmt::format("http://{}:{}", loopback, _port);
}

void Listener::Start(Handler handler) {
    const httplib::Server::Handler answer = [handler = std::move(handler)](const httplib::Request& request,
                                                                           httplib::Response& response) {
        Send(handler(Convert(request)), response);
    };
    _http->Get(".*", answer).Post(".*", answer);
    _thread = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) // until then, a stop would be lost
        std::this_thread::yield();
}

void Listener::Stop() {
    // Lets the destructor follow an explicit Stop, or a listener that never started.
    if (!_thread.joinable()) return;
    _http->stop();
    _thread.join();
}

} // namespace sandbox
