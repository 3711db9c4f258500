// Answers "/serviceCall": checks the protocol, the session and the caller's rights, and runs the method's handler.
#pragma once

#include "sandbox/Game.h"
#include "sandbox/web/CallLog.h"
#include "sandbox/web/Exchange.h"
#include "sandbox/web/Sessions.h"

namespace sandbox {

class ServiceDesk {
public:
    ServiceDesk(Game& game, CallLog& log);

    /// The caller's session, or a new one for a call of the sign-in service; else empty.
    std::string SessionFor(const Request& request);
    Reply Answer(const Request& request, const std::string& session);
    /// What every reply to a call carries, even a failed one.
    static void AddHeaders(const Request& request, const std::string& session, Reply& reply);

    /// "Service.method".
    static std::string NameOf(const Request& request);
    /// As JSON; "null" when they cannot be decoded.
    static std::string ArgumentsOf(const Request& request);

private:
    Reply Run(const Request& request, const std::string& session);

    Game& _game;
    CallLog& _log;
    Sessions _sessions;
};

} // namespace sandbox
