/*
 * Looks up the bundle that holds a resource and loads it once for all who wait. An entry in
 * _loadingBundles marks a running download and collects its listeners. The coroutine tries the
 * disk cache first, then the server, with retries; reading and decoding happen on workers, while
 * the adoption that takes the contents in runs back on the main thread. Init must have filled the
 * mapping before anything is asked for.
 */
#include "shell/resources/BaseLoadingResources.h"

#include "engine/core/Jobs.h"
#include "engine/core/Logger.h"
#include "engine/format/Json.h"
#include "engine/net/Http.h"
#include "engine/storage/Resources.h"
#include "phone/Device.h"
#include "service/transport/AcceptLetsEncryptCertificateHandler.h"
#include "state/OptionUtils.h"
#include "state/Options.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

// The shift is done in int: 200 << 20 is 209,715,200, which fits, but 2048 << 20 would overflow
// before it is widened.
constexpr uintmax_t diskRoom = 200 << 20;

std::string Platform() {
    return phone::Get<phone::Device>().Facts().platform;
}

} // namespace

BaseLoadingResources::BaseLoadingResources() : _disk(Files::CacheFolder() / "bundles", diskRoom) {}

void BaseLoadingResources::Init() {
    // Without the file the mapping stays empty, so HasBundle is false for every resource.
    if (const std::optional<std::string> mapping = Resources::ReadText(Platform() + ".json"))
        json::ReadObjectInto(*mapping, _resourceNameToBundleMapping);
    else
        Log::e(fmt::format("There is no asset bundle mapping file for platform \"{0}\"", Platform()));
}

std::optional<std::string> BaseLoadingResources::DownloadAndAddListener(std::string_view resource, Action onLoad) {
    // The resource must be in the mapping, as the result of find is not checked: ask HasBundle
    // first.
    const std::string& bundle = _resourceNameToBundleMapping.find(resource)->second;
    // try_emplace leaves an existing entry alone, so a later caller joins its list and gets
    // nullopt, and only the first one starts a download.
    const auto [loading, isNew] = _loadingBundles.try_emplace(bundle);
    loading->second.wrappers.push_back(std::move(onLoad));
    if (!isNew) return std::nullopt;
    SmartCoroutine::StartGlobal(Download(bundle));
    return bundle;
}

Routine BaseLoadingResources::Download(std::string bundle) {
    co_await NextFrame(); // those who ask are never answered inside their call, not even from the disk

    // The disk and the decoding are left to a worker, so that no frame waits for them.
    Outcome outcome = Outcome::TryAgain;
    // The worker gets copies of the disk and the decoder and does not touch this. An empty
    // adoption means that nothing usable was cached; one that returns false means unsound
    // contents. Either way the cached bundle is evicted and the server is asked.
    if (const Adoption adopt = co_await Jobs::Run([disk = _disk, bundle, decode = Decoding()]() -> Adoption {
            const std::optional<Bytes> cached = disk.Read(bundle);
            return cached ? Decode(*cached, decode) : nullptr;
        });
        adopt && adopt())
        outcome = Outcome::Loaded;
    else
        _disk.Evict(bundle);

    const std::string path = fmt::format("{}/AssetBundles/{}/{}", Options::PortalHost(), Platform(), bundle);
    // The reference stays valid across the waits, since a std::map does not move its entries when
    // others come and go, and this one is extracted only after the loop.
    for (int& triesCount = _loadingBundles.at(bundle).triesCount;
         outcome == Outcome::TryAgain && triesCount < MaxDownloadTries;) {
        // The first try starts at once, and each later one waits 5 seconds: five tries make four
        // waits, 20 seconds in all.
        if (triesCount++ > 0) {
            Log::d("Retrying download...");
            co_await WaitForSeconds(DownloadRetryTimeout);
        }
        HttpReply reply =
            co_await Http::Send({.url = path, .validator = AcceptLetsEncryptCertificateHandler::IfNeededFor(path)});
        // The continue goes back to the loop's condition, which ends it for Hopeless and tries
        // again for TryAgain.
        if ((outcome = Judge(bundle, path, reply)) != Outcome::Loaded) continue;
        // The decoding and the disk share the body, which is large, rather than each copying it on the main thread.
        const auto body = std::make_shared<const Bytes>(std::move(reply.body));
        if (const Adoption adopt = co_await Jobs::Run([body, decode = Decoding()] { return Decode(*body, decode); })) {
            // A downloaded bundle that proves unsound still counts as loaded and its listeners
            // run; it is just not written to the disk, so the next request for it goes to the
            // server.
            if (adopt()) Jobs::Run([disk = _disk, bundle, body] { return (disk.Write(bundle, *body), true); });
        } else {
            Log::e("A www error occured while downloading a bundle: " + Details(bundle, path, reply));
            outcome = Outcome::TryAgain;
        }
    }

    // The entry is taken out before the listeners run, so one that asks for the same bundle again
    // starts a new entry instead of changing the list being walked.
    const LoadingBundleData ended = std::move(_loadingBundles.extract(bundle).mapped());
    if (outcome == Outcome::Loaded)
        for (const Action& wrapper : ended.wrappers)
            Guarded(wrapper);
}

BaseLoadingResources::Adoption BaseLoadingResources::Decode(ByteView bytes, const Decoder& decode) {
    std::optional<Bundle> contents = ReadBundle(bytes);
    return contents ? decode(std::move(*contents)) : nullptr;
}

std::string BaseLoadingResources::Details(const std::string& bundle, const std::string& path, const HttpReply& reply) {
    return fmt::format("{}. Path: {}, PortalHost: {}, ClientRevision: {}. Error: {}", bundle, path,
                       Options::PortalHost(), OptionUtils::GetClientRevision(), reply.error.value_or(""));
}

BaseLoadingResources::Outcome BaseLoadingResources::Judge(const std::string& bundle, const std::string& path,
                                                          const HttpReply& reply) {
    if (reply.networkError) {
        Log::d(fmt::format("A network error occured while downloading a bundle: {}. Path: {}. Error: {}", bundle, path,
                           reply.error.value_or("")));
        return Outcome::TryAgain;
    }
    // A 404 ends the tries at once, while another failing status, such as 503, is tried again.
    if (reply.status == 404) {
        Log::e("Not a valid bundle: " + Details(bundle, path, reply));
        return Outcome::Hopeless;
    }
    return reply.IsSuccess() ? Outcome::Loaded : Outcome::TryAgain;
}

} // namespace KorvelithGo
