/*
 * Runs the HTTP client against a local web server whose pages redirect, drop the connection, hold
 * their reply or send a large body. Requests start with Http::Send and are delivered as the
 * scene's frames run. In lock step, which the fixture turns on, running frames waits for the
 * replies due, apart from those the server holds back. The last two tests also turn lock step off,
 * to see how delivery spreads over real frames.
 */
#include "engine/net/Http.h"
#include "tests/service/support/WebServer.h"
#include "tests/support/SceneTest.h"

#include <thread>

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

WebReply Answer(const WebRequest& request) {
    const std::map<std::string, WebReply> pages = {
        {"/page", {.body = "hello", .headers = {{"Set-Cookie", "a=1"}, {"set-cookie", "b=2"}}}},
        {"/moved", {.status = 302, .headers = {{"Location", "/page"}, {"X-Hop", "1"}}}},
        {"/to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}},
        {"/loop", {.status = 302, .headers = {{"Location", "/loop"}}}},
        {"/dropped", {.dropped = true}},
        {"/held", {.held = true}},
        {"/large", {.body = std::string(5000, 'x')}},
    };
    return pages.contains(request.path) ? pages.at(request.path) : WebReply{.status = 404, .body = "gone"};
}

class HttpTest : public SceneTest {
protected:
    HttpTest() {
        // The callback tells how many replies the server is holding, so that the client does not
        // wait for answers that will not come until Release.
        Http::SetLockStep([this] { return server.Held(); });
    }

    HttpReply Fetch(HttpRequest request) {
        const HttpCall call = Http::Send(std::move(request));
        // A call is not done right after Send, even for an address that can't be used, so callers
        // can attach Then before a result arrives.
        EXPECT_FALSE(call.IsDone());
        RunFrames();
        return call.Result();
    }

    WebServer server{Answer};
};

TEST_F(HttpTest, FollowsARedirectAndKeepsOnlyTheLastHeaders) {
    const HttpReply reply = Fetch({.url = server.Url() + "/moved"});
    EXPECT_TRUE(reply.IsSuccess());
    EXPECT_EQ(std::string(reply.body.begin(), reply.body.end()), "hello");
    // Lookup ignores case, and headers that differ only in case are joined with a comma. X-Hop
    // came with the redirect and is gone from the final reply.
    EXPECT_EQ(reply.headers.Find("SET-COOKIE"), "a=1,b=2");
    EXPECT_EQ(reply.headers.Find("X-Hop"), std::nullopt);
}

// A 404 sets error but not networkError, and its body, the four bytes of "gone", is still
// delivered.
TEST_F(HttpTest, AnErrorStatusIsNoNetworkError) {
    const HttpReply reply = Fetch({.url = server.Url() + "/missing"});
    EXPECT_FALSE(reply.networkError);
    EXPECT_EQ(reply.status, 404);
    EXPECT_TRUE(reply.error);
    EXPECT_EQ(reply.body.size(), 4u);
}

TEST_F(HttpTest, WhatGivesNoWholeAnswerIsANetworkError) {
    HttpRequest injected{.url = server.Url() + "/page"};
    // The line break in the value would start a second header, so the request has to fail.
    injected.headers.Set("A", "1\r\nB: 2");
    // Besides bad addresses, this covers a redirect to a file, an endless redirect, a dropped
    // connection and a body of 5000 bytes where 4999 are allowed. Each must end with an empty
    // body, not a partial one.
    for (const HttpRequest& request : {
             HttpRequest{.url = "file:///etc/passwd"},
             {.url = "not a url"},
             {.url = "http://127.0.0.1:1/"},
             {.url = server.Url() + "/to-file"},
             {.url = server.Url() + "/loop"},
             {.url = server.Url() + "/dropped"},
             {.url = server.Url() + "/large", .maxBodySize = 4999},
             injected,
         }) {
        const HttpReply reply = Fetch(request);
        EXPECT_TRUE(reply.networkError && reply.error && reply.body.empty() && !reply.IsSuccess()) << request.url;
    }
}

TEST_F(HttpTest, AFormWithoutAFileIsUrlEncoded) {
    Fetch({.url = server.Url() + "/page", .form = Form{{"a b", "x&y=é"}, {"empty", ""}}});
    // A space becomes %20 and not a plus sign, é is encoded as its two UTF-8 bytes, and an empty
    // value keeps its equals sign.
    EXPECT_EQ(server.TakeRequests().at(0).body, "a%20b=x%26y%3D%C3%A9&empty=");
}

TEST_F(HttpTest, LockStepDeliversInOrderAndTimesOutOnTheEngineClock) {
    std::vector<std::string> arrived;
    for (const std::string path : {"/held", "/moved", "/page"})
        Http::Send({.url = server.Url() + path, .timeout = 40}).Then([&arrived, path](const HttpReply& reply) {
            arrived.push_back(path + reply.error.value_or(""));
        });
    RunFrames();
    // "/moved" comes before "/page" although it needs a second request for its redirect. The held
    // call was sent first and does not block them.
    EXPECT_THAT(arrived, ElementsAre("/moved", "/page"));
    RunSeconds(39.9);
    EXPECT_EQ(Http::InFlight(), 1);
    // This takes the engine clock past the 40 seconds of the timeout; at 39.9 the held call was
    // still in flight.
    RunSeconds(0.2);
    EXPECT_EQ(arrived.back(), "/heldRequest timeout");
}

TEST_F(HttpTest, LockStepPassesOverWhatWaitsForAConnectionThatHeldRepliesTake) {
    std::vector<HttpCall> calls; // a host gets six connections
    for (int i = 0; i < 6; ++i)
        calls.push_back(Http::Send({.url = server.Url() + "/held"}));
    calls.push_back(Http::Send({.url = server.Url() + "/page"}));
    RunFrames();
    // Six held replies take up all the connections, so the seventh request has not reached the
    // server. RunFrames must still return, or the test would hang before Release.
    EXPECT_EQ(server.Held(), 6);
    EXPECT_EQ(Http::InFlight(), 7);
    server.Release();
    RunFrames();
    EXPECT_TRUE(std::ranges::all_of(calls, [](const HttpCall& call) { return call.IsDone(); }));
    EXPECT_TRUE(calls.back().Result().IsSuccess());
}

TEST_F(HttpTest, ACancelledRequestCallsNobodyEvenWhenItsReplyIsDueInTheSameFrame) {
    const HttpCall first = Http::Send({.url = server.Url() + "/page"});
    const HttpCall second = Http::Send({.url = server.Url() + "/page"});
    // The first receiver cancels the second call when both replies may already be there. A
    // cancelled call ends up neither done nor running.
    first.Then([&] { second.Cancel(); });
    RunFrames(2);
    EXPECT_TRUE(first.IsDone());
    EXPECT_FALSE(second.IsDone() || second.IsRunning());
}

TEST_F(HttpTest, SlowReceiversTakeTurnsOverFramesButAllComeInOneFrameInLockStep) {
    for (const bool lockStep : {false, true}) {
        Http::SetLockStep(lockStep ? Callback<int()>([this] { return server.Held(); }) : nullptr);
        // The receivers below write into this by reference, so the loop must not end before all
        // three have arrived.
        std::vector<std::pair<int, int64_t>> arrived; // which, in which frame
        for (int which = 0; which < 3; ++which)
            Http::Send({.url = server.Url() + "/large"}).Then([&arrived, which] {
                arrived.emplace_back(which, Time::FrameCount());
                std::this_thread::sleep_for(std::chrono::milliseconds(3)); // longer than a frame's share
            });
        // Without lock step, a receiver that sleeps 3 ms uses up the frame's share and the next
        // one waits for a later frame. In lock step all three share one frame.
        while (arrived.size() < 3)
            RunFrames();
        for (size_t i = 1; i < arrived.size(); ++i)
            if (lockStep)
                EXPECT_EQ(arrived[i], std::pair(int(i), arrived[0].second)); // in the order asked
            else
                EXPECT_GT(arrived[i].second, arrived[i - 1].second);
    }
}

TEST_F(HttpTest, FramesGoOnWhileAServerIsSilent) {
    Http::SetLockStep(nullptr);
    const HttpCall call = Http::Send({.url = server.Url() + "/held"});
    // Ticks until the request has reached the server, so that the call is known to be waiting for
    // a reply while frames go on.
    while (server.Held() == 0)
        scene.Tick();
    EXPECT_TRUE(call.IsRunning());
    server.Release();
    while (!call.IsDone())
        scene.Tick();
    EXPECT_EQ(call.Result().status, 200);
}

} // namespace
