#include "tests/service/support/ScriptedTest.h"

#include "protocol/SerializerContext.h"
#include "protocol/messages/FAccount.h"
#include "protocol/messages/FServiceError.h"

namespace support {
namespace {

std::string TargetOf(const WebRequest& request) {
    return request.path == "/serviceCall" ? request.parts.at("method").content : request.path;
}

WebReply SignedIn() {
    const auto account = New<FAccount>();
    account->user = New<FUserInfo>();
    account->user->userId = "user-1";
    WebReply reply = Result(account);
    reply.headers = {{"Set-Cookie", "JSESSIONID=session"}};
    return reply;
}

} // namespace

WebReply Result(const WireValue& value, int status) {
    return {.status = status, .body = std::string(AsText(SerializerContext::PORTAL.Serialize(value)))};
}

WebReply Refusal(const std::string& cause, std::vector<WireValue> args, int status) {
    return Result(New<FServiceError>(cause, std::move(args)), status);
}

std::vector<WireValue> ArgumentsOf(const WebRequest& request) {
    return SerializerContext::PORTAL.Deserialize(request.parts.at("args").content).Items(ClassId::ObjectArray);
}

void ScriptedTest::Restart() {
    Launch(server.Url(), [this] { return server.Held(); });
}

void ScriptedTest::Script(const std::string& target, std::vector<WebReply> replies) {
    const std::scoped_lock lock(_mutex);
    _script[target].assign(replies.begin(), replies.end());
}

Lines ScriptedTest::TakeCalls() {
    Lines calls;
    for (const WebRequest& request : server.TakeRequests())
        calls.push_back(TargetOf(request));
    return calls;
}

WebReply ScriptedTest::Answer(const WebRequest& request) {
    const std::scoped_lock lock(_mutex);
    std::deque<WebReply>& replies = _script[TargetOf(request)];
    if (replies.empty()) return TargetOf(request) == "signIn" ? SignedIn() : WebReply();
    const WebReply reply = replies.front();
    replies.pop_front();
    return reply;
}

} // namespace support
