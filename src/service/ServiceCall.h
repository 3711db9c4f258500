// All of a server call that does not depend on its result type: sending, retrying, and judging the reply.
#pragma once

#include "protocol/CallArguments.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
struct HttpReply;
}

namespace KorvelithGo {

class PostRequest;

class ServiceCall : public std::enable_shared_from_this<ServiceCall> {
public:
    struct Invocation {
        std::string service;
        std::string method;
        CallArguments args;
        void (*checkResult)(const WireValue&); ///< throws a WireError for a result of the wrong type
        bool needsResult = false;              ///< an absent result is a reply that the callers cannot use
    };

    /// Queues the call, which then keeps itself alive.
    static std::shared_ptr<ServiceCall> Start(Invocation invocation);

    explicit ServiceCall(Invocation invocation) : _invocation(std::move(invocation)) {}

    Callback<void(const WireValue&)> onSuccess;
    Callback<void(Ptr<FServiceError>)> onFail;
    int maxRetries = 0;
    /// Lives as long as the call, a call sent again after a new sign-in included, however the call ends.
    std::shared_ptr<const void> kept;

private:
    enum class Next { End, Retry };

    static Routine RpcCall(std::shared_ptr<ServiceCall> call);
    PostRequest BuildRequest() const;

    Next ProcessResponse(const HttpReply& response);
    Next ProcessOutage(const HttpReply& response);
    Next ProcessRefusal(const HttpReply& response, const WireValue& body);
    void ProcessResult(const HttpReply& response, const WireValue& result);
    void ProtocolMismatch(const HttpReply& response);
    void ServerCodeError(const Ptr<FServiceError>& error);
    std::optional<WireValue> Decode(const HttpReply& response) const;

    void SignInAgain();
    void Resend() const;

    Next RetryOrFail(const Ptr<FServiceError>& error, bool silent);
    void Fail(const Ptr<FServiceError>& error, bool silent);
    void Close(bool succeeded);
    void Warn(const std::string& problem) const;
    bool IsAuthRequest() const;

    Invocation _invocation;
    int _retriesDone = 0;
    bool _isResend = false;
    bool _closed = false;
};

} // namespace KorvelithGo
