/*
 * Sends protocol calls to a sandbox server on the local machine and turns the replies into values
 * that tests can compare. Try encodes the arguments and passes them to Send, which makes the HTTP
 * request and keeps the session cookie for the next one. SignIn goes through Ask and throws on a
 * refusal, while Link goes through Try, so that a test can look at the refusal itself.
 */
#include "tests/service/sandbox/SandboxClient.h"

#include "engine/format/Bytes.h"
#include "protocol/Methods.h"
#include "protocol/SerializerContext.h"
#include "protocol/messages/AuthData.h"
#include "protocol/messages/FAccount.h"
#include "protocol/messages/FClientInfo.h"
#include "protocol/messages/FRegistrationInfo.h"
#include "protocol/messages/FServiceError.h"

#include <httplib.h>

namespace sandbox {
namespace {

constexpr auto host = "127.0.0.1";

Reply Convert(const httplib::Result& result) {
    // No reply at all, as after a refused connection or a read timeout, becomes status 0.
    if (!result) return {.status = 0};
    return {
        .status = result->status, .body = result->body, .headers = {result->headers.begin(), result->headers.end()}};
}

Ptr<AuthData> Proof(AuthType provider, const std::string& profileId) {
    const auto proof = New<AuthData>();
    proof->authType = provider;
    proof->profileId = profileId;
    // A device proves itself by its id alone; the other providers also carry a token.
    if (provider != AuthType::DEVICE) proof->token = "token";
    return proof;
}

} // namespace

WireValue SandboxClient::Outcome::Value() const {
    return SerializerContext::PORTAL.Deserialize(body);
}

std::string SandboxClient::Outcome::Summary() const {
    if (status == 200) return "ok";
    // An error with a body is decoded as an FServiceError for its cause. With no body, only the
    // status number is left to report.
    return body.empty() ? std::to_string(status) : Value().As<Ptr<FServiceError>>()->cause;
}

SandboxClient::Outcome SandboxClient::Send(std::string_view service, std::string_view method,
                                           const std::string& arguments) {
    // Each call opens its own connection, so the cookie is all that ties calls to one session.
    httplib::Client client(host, _port);
    client.set_read_timeout(std::chrono::duration<double>(timeoutSeconds));
    // The arguments are binary and travel as a file part, next to the plain fields that name the
    // service and the method.
    Reply reply = Convert(client.Post("/serviceCall", {{"Protocol-Version", protocolVersion}, {"Cookie", cookie}},
                                      httplib::MultipartFormDataItems{{"service", std::string(service)},
                                                                      {"method", std::string(method)},
                                                                      {"args", arguments, "args.dat"}}));
    // A reply without a new cookie leaves the old one in place, so the session goes on.
    if (reply.headers.contains("Set-Cookie")) cookie = reply.headers["Set-Cookie"];
    return {reply.status, reply.body};
}

SandboxClient::Outcome SandboxClient::Try(const MethodInfo& method, std::vector<WireValue> arguments) {
    // The protocol expects the arguments as one array of objects, even when there are none.
    const Bytes encoded =
        SerializerContext::PORTAL.Serialize(WireCollection{ClassId::ObjectArray, std::move(arguments)});
    return Send(method.service, method.name, std::string(engine::AsText(encoded)));
}

Ptr<FClientInfo> SandboxClient::Device() const {
    const auto device = New<FClientInfo>();
    device->deviceId = deviceId;
    return device;
}

Ptr<FAccount> SandboxClient::SignIn(AuthType provider, const std::string& profileId) {
    // With no profile given, the device id serves as the profile, which is how a plain SignIn()
    // reaches the account of this device.
    return Ask(Methods::AuthService::SignIn, Proof(provider, profileId.empty() ? deviceId : profileId), Device(), "");
}

SandboxClient::Outcome SandboxClient::Link(AuthType provider, const std::string& profileId, bool force) {
    return Try(Methods::AuthService::LinkTo, {Proof(provider, profileId), Device(), New<FRegistrationInfo>(), force});
}

Reply SandboxClient::Get(const std::string& path) const {
    // Sends neither cookie nor protocol version, as a browser without a session would.
    return Convert(httplib::Client(host, _port).Get(path));
}

Reply SandboxClient::Post(const std::string& path, const std::string& form) const {
    return Convert(httplib::Client(host, _port).Post(path, form, "application/x-www-form-urlencoded"));
}

} // namespace sandbox
