// Web requests that never block. Replies arrive on the main thread, in Phase::Replies, never inside Send.
//
//     const HttpReply reply = co_await Http::Send({.url = url});
//
//     _download = Http::Send({.url = url});
//     _download.Then(Bind(this, &Portrait::OnDownloaded));
#pragma once

#include "engine/core/Future.h"
#include "engine/net/HttpRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpTransfer;

/// A request under way, or none. Dropping it leaves the request running.
class HttpCall : public Future<HttpReply> {
public:
    HttpCall() = default;

    bool IsRunning() const { return bool(_transfer); }
    /// No reply will come: nobody who waits for it is called or resumed.
    void Cancel() const;

private:
    friend class Http;

    Ref<HttpTransfer> _transfer;
};

class Http : public Tracked {
public:
    Http();
    ~Http() override;

    static HttpCall Send(HttpRequest request);
    /// Requests whose replies have not been delivered yet.
    static int InFlight();

    /// Makes runs repeatable: from now on each frame blocks until every request has finished, but for as many as
    /// `heldReplies` says the server is holding back on purpose, and those that wait for a connection to a host whose
    /// every connection such a reply takes. It is asked again and again during the wait. An empty callback ends the
    /// mode.
    static void SetLockStep(Callback<int()> heldReplies);

    /// Empty when `url` has none. An IPv6 address comes without its brackets.
    static std::string HostOf(const std::string& url);

private:
    void Update();
    void Advance();
    void Drain();
    void WaitForReplies();
    /// The running requests that the lock step waits for: those sent, and those that a free connection will send.
    int Awaited() const;
    bool AwaitTraffic(int milliseconds);
    void Deliver();

    std::unique_ptr<void, void (*)(void*)> _multi;
    std::vector<std::unique_ptr<HttpTransfer>> _transfers; // in the order asked, which is the order of delivery
    std::vector<std::unique_ptr<HttpTransfer>> _ended;     // finished, waiting for their turn to be delivered
    Callback<int()> _heldReplies;
};

} // namespace engine
