// An HTTP server on loopback.
#pragma once

#include "sandbox/web/Exchange.h"

#include <memory>
#include <thread>

namespace sandbox {

class Listener {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// Port 0 takes a free one. Throws when the port is taken.
    explicit Listener(int port);
    ~Listener();

    int Port() const { return _port; }
    std::string Url() const;

    /// The handler is called from several threads at once.
    void Start(Handler handler);
    /// Waits for the requests that are being answered.
    void Stop();

private:
    class Http;

    std::unique_ptr<Http> _http;
    int _port = 0;
    std::thread _thread;
};

} // namespace sandbox
