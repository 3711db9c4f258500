#include "engine/net/Http.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include <chrono>
#include <map>

namespace engine {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr long connectionsPerHost = 6;
constexpr std::chrono::milliseconds frameBudget{2};
/// Replies handed out in one frame, past the first: a burst of large downloads is spread over a few frames.
constexpr std::chrono::milliseconds deliveryBudget{2};
/// A lock-step wait this long means a stuck server.
constexpr std::chrono::seconds lockStepPatience{30};

CURLM* CreateMulti() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    if (!multi) throw std::runtime_error("cannot start the HTTP library");
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, connectionsPerHost);
    return multi;
}

} // namespace

void HttpCall::Cancel() const {
    if (_transfer) _transfer->Cancel();
}

Http::Http() : _multi(CreateMulti(), [](void* multi) { curl_multi_cleanup(multi); }) {
    Scene::Current().Join(Phase::Replies, Bind(this, &Http::Update));
}

Http::~Http() = default;

HttpCall Http::Send(HttpRequest request) {
    Http& http = Scene::Current().Service<Http>();
    HttpCall call;
    call._transfer =
        *http._transfers.emplace_back(std::make_unique<HttpTransfer>(http._multi.get(), std::move(request), call));
    http.Advance();
    return call;
}

int Http::InFlight() {
    const Http* http = Scene::Current().FindService<Http>();
    if (!http) return 0;
    const auto live = [](const auto& one) { return !one->IsCancelled(); };
    return int(std::ranges::count_if(http->_transfers, live) + std::ranges::count_if(http->_ended, live));
}

void Http::SetLockStep(Callback<int()> heldReplies) {
    Scene::Current().Service<Http>()._heldReplies = std::move(heldReplies);
}

std::string Http::HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK)
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(part, curl_free);
    const std::string_view host = part;
    return std::string(host.starts_with('[') ? host.substr(1, host.size() - 2) : host);
}

void Http::Update() {
    if (_transfers.empty() && _ended.empty()) return;
    if (_heldReplies)
        WaitForReplies();
    else
        Drain();
    for (const auto& transfer : _transfers)
        transfer->ExpireIfDue(Time::Real());
    Deliver();
}

void Http::Advance() {
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count))
        if (message->msg == CURLMSG_DONE) HttpTransfer::Of(message->easy_handle).Finish(message->data.result);
}

void Http::Drain() {
    const auto deadline = Stopwatch::now() + frameBudget;
    do
        Advance();
    while (AwaitTraffic(0) && Stopwatch::now() < deadline);
}

void Http::WaitForReplies() {
    const auto deadline = Stopwatch::now() + lockStepPatience;
    for (Advance(); Awaited() > _heldReplies(); Advance()) {
        if (Stopwatch::now() > deadline) {
            Logger::Error("Gave up waiting for a web request in lock step");
            for (const auto& transfer : _transfers)
                transfer->Fail("The server is stuck");
            return;
        }
        AwaitTraffic(1);
    }
}

int Http::Awaited() const {
    std::map<std::string, int> sentTo;
    for (const auto& transfer : _transfers)
        if (transfer->IsRunning() && transfer->IsSent()) ++sentTo[transfer->Peer()];
    // Once the sent ones are all held, one that has no connection yet gets none until a held reply ends.
    const auto awaited = [&](const auto& transfer) {
        return transfer->IsRunning() && (transfer->IsSent() || sentTo[transfer->Peer()] < connectionsPerHost);
    };
    return int(std::ranges::count_if(_transfers, awaited));
}

bool Http::AwaitTraffic(int milliseconds) {
    int ready = 0;
    curl_multi_poll(_multi.get(), nullptr, 0, milliseconds, &ready);
    return ready > 0;
}

void Http::Deliver() {
    // Taken out first: what the receivers send has its turn in a later frame.
    for (auto& transfer : _transfers)
        if (!transfer->IsRunning()) _ended.push_back(std::move(transfer));
    std::erase(_transfers, nullptr);
    // In lock step every reply is handed out in the frame in which it came, so that runs repeat.
    const auto deadline = Stopwatch::now() + deliveryBudget;
    size_t delivered = 0;
    while (delivered < _ended.size() && (delivered == 0 || _heldReplies || Stopwatch::now() < deadline))
        _ended[delivered++]->Deliver();
    _ended.erase(_ended.begin(), _ended.begin() + ptrdiff_t(delivered));
}

} // namespace engine
