/*
 * Answers service calls in three steps that the caller takes in order: SessionFor finds or opens
 * the session, Answer runs the call under it, and AddHeaders gives the client its cookie. Answer
 * turns refusals and dispatch errors into replies and lets other exceptions pass. Run does the
 * work inside one transaction of the game, and only afterwards notes in the session who is signed
 * in.
 */
#include "sandbox/web/ServiceDesk.h"

#include "engine/format/Strings.h"
#include "protocol/Json.h"
#include "protocol/SerializerContext.h"
#include "sandbox/Call.h"
#include "sandbox/rules/Profile.h"
#include "sandbox/web/Replies.h"
#include "util/WebUtils.h"

namespace sandbox {
namespace {

constexpr auto portalId = "sandbox";

std::string ProtocolVersion() {
    return std::to_string(SerializerContext::PORTAL.protocolVersion);
}

std::string CookieOf(const Request& request) {
    // In "a=1; b=2" the second piece begins with a space, hence the Trim. The name is lower case
    // because the listener stores header names so.
    for (const std::string& cookie : engine::strings::Split(request.Header("cookie"), ";")) {
        const std::vector<std::string> parts = engine::strings::Split(engine::strings::Trim(cookie), "=");
        if (parts.size() == 2 && parts[0] == WebUtils::SESSION_COOKIE) return parts[1];
    }
    return {};
}

// Nothing means undecodable, which differs from arguments that decode to a null value.
std::optional<WireValue> DecodeArguments(const Request& request) {
    try {
        return SerializerContext::PORTAL.Deserialize(request.Field("args"));
    } catch (const WireError&) {
        return std::nullopt;
    }
}

void CheckRights(Call& call, std::string_view service) {
    // The profile is looked up only when there is an account to own it.
    const bool exists = call.account != noAccount && call.Own<Profile>().Exists();
    // These two services also serve callers without an account; one whose profile is missing
    // counts as such.
    if (service == "AuthService" || service == "ClientEventService") {
        if (!exists) call.account = noAccount;
        return;
    }
    // The order decides what the client learns: 401 for no account comes before a missing profile,
    // and that before the developer check.
    if (call.account == noAccount) throw Refusal("SESSION_GONE", {}, 401);
    if (!exists) throw Refusal("USER_NOT_FOUND");
    if (service == "DevModeService" && !IsDeveloper(call)) throw Refusal("NOT_A_DEVELOPER", {}, 403);
}

} // namespace

ServiceDesk::ServiceDesk(Game& game, CallLog& log) : _game(game), _log(log) {
    game.features.AddControl("expire-sessions", "the next call of every client gets 401",
                             [this](Call&, Words&) { _sessions.ExpireAll(); });
}

std::string ServiceDesk::SessionFor(const Request& request) {
    // Asks whether the session is known, not whether it is signed in. After "expire-sessions" an
    // old cookie therefore yields a new session for AuthService and an empty one for other
    // services, which mostly ends in 401.
    if (std::string session = CookieOf(request); _sessions.AccountOf(session)) return session;
    return request.Field("service") == "AuthService" ? _sessions.Open() : "";
}

Reply ServiceDesk::Answer(const Request& request, const std::string& session) {
    if (request.Header("protocol-version") != ProtocolVersion()) return {.status = 409};
    try {
        return Run(request, session);
    } catch (const Refusal& refusal) {
        return Refused(refusal);
    } catch (const DispatchError& error) {
        if (error.reason == DispatchError::Reason::BadArguments) return Refused(Refusal("BAD_REQUEST", {error.what()}));
        // Bad arguments are the caller's affair, but a missing handler is also logged as a fault.
        if (error.reason == DispatchError::Reason::NoHandler) _log.AddFault(error.what());
        return Refused(Refusal("NO_SUCH_METHOD", {NameOf(request)}));
    }
}

Reply ServiceDesk::Run(const Request& request, const std::string& session) {
    const std::string service = request.Field("service"), method = request.Field("method");
    const std::optional<WireValue> arguments = DecodeArguments(request);
    Require(arguments.has_value());

    AccountId account = _sessions.AccountOf(session).value_or(noAccount);
    Reply reply;
    _game.Transact(account, [&](Call& call) {
        CheckRights(call, service);
        // Encoded inside the transaction, so that a result that cannot be sent changes nothing.
        reply = Success(_game.features.Invoke(call, service, method, *arguments));
        // A handler that signs somebody in does so by setting the call's account. If the call ends
        // without one, the session keeps the account it had.
        if (call.account != noAccount) account = call.account;
    });
    // A refused call throws before this and leaves the session as it was. The empty session must
    // not be stored, or every request without a cookie would share it.
    if (!session.empty()) _sessions.SignIn(session, account);
    return reply;
}

void ServiceDesk::AddHeaders(const Request& request, const std::string& session, Reply& reply) {
    reply.headers[WebUtils::PROTOCOL_VERSION_HEADER] = ProtocolVersion();
    reply.headers[WebUtils::PORTAL_ID_HEADER] = portalId;
    // Sent only for a session the client does not have yet.
    if (!session.empty() && session != CookieOf(request))
        reply.headers["Set-Cookie"] = fmt::format("{}={}; Path=/; HttpOnly", WebUtils::SESSION_COOKIE, session);
}

std::string ServiceDesk::NameOf(const Request& request) {
    constexpr int longestName = 100;
    return engine::strings::Left(request.Field("service") + "." + request.Field("method"), longestName);
}

std::string ServiceDesk::ArgumentsOf(const Request& request) {
    return ToJson(DecodeArguments(request).value_or(WireValue()));
}

} // namespace sandbox
