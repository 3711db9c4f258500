// The client against a server that gives each method the replies that the test has lined up.
#pragma once

#include "tests/service/support/ClientTest.h"
#include "tests/service/support/WebServer.h"

#include <deque>
#include <mutex>

namespace support {

WebReply Result(const WireValue& value, int status = 200);
WebReply Refusal(const std::string& cause, std::vector<WireValue> args = {}, int status = 400);
/// The arguments of a call as the server got them.
std::vector<WireValue> ArgumentsOf(const WebRequest& request);

class ScriptedTest : public ClientTest {
protected:
    ScriptedTest() { Restart(); }

    void Restart();
    /// `target` is a method or a path. With nothing lined up, "signIn" opens a session and the rest get an empty 200.
    void Script(const std::string& target, std::vector<WebReply> replies);
    /// The methods and paths asked for since the last call.
    Lines TakeCalls();

private:
    WebReply Answer(const WebRequest& request);

    std::mutex _mutex;
    std::map<std::string, std::deque<WebReply>> _script;

protected:
    WebServer server{std::bind_front(&ScriptedTest::Answer, this)};
};

} // namespace support
