// One request inside libcurl. Only Http uses it; libcurl's handles are its plain `void*`.
#pragma once

#include "engine/core/Future.h"
#include "engine/net/HttpRequest.h"

#include <memory>

namespace engine {

class HttpTransfer : public Tracked {
public:
    HttpTransfer(void* multi, HttpRequest request, Future<HttpReply> receiver);
    ~HttpTransfer() override;

    static HttpTransfer& Of(void* easy);

    bool IsRunning() const { return _handles != nullptr; }
    bool IsCancelled() const { return _cancelled; }
    /// Its request has gone out on a connection. Until then it may wait for one of its peer's to be free.
    bool IsSent() const { return _sent; }
    /// The host and port whose connections it shares, in lower case.
    const std::string& Peer() const { return _peer; }

    /// Each ends it, unless it has ended already.
    void Finish(int curlCode);
    void Fail(std::string error);
    void ExpireIfDue(double now);

    void Cancel();
    void Deliver();

private:
    struct Handles;

    void Configure();
    void AttachHeaders();
    void AttachForm(const Form& form);
    void AttachValidator();
    static size_t ReceiveHeader(char* data, size_t, size_t size, void* self);
    static size_t ReceiveBody(char* data, size_t, size_t size, void* self);
    static int BeforeSending(void* self, char*, char*, int, int);

    HttpRequest _request;
    HttpReply _reply;
    Future<HttpReply> _receiver;
    std::unique_ptr<Handles> _handles;
    std::string _peer;
    double _deadline;
    bool _sent = false;
    bool _cancelled = false;
};

} // namespace engine
