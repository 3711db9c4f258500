// Fetches named resources that come in bundles from the game server. All who ask for one bundle share one download.
#pragma once

#include "engine/core/Future.h"
#include "engine/net/DiskCache.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/Bundle.h"
#include "util/Prelude.h"

#include <functional>
#include <map>
#include <optional>

namespace KorvelithGo {

class BaseLoadingResources : public Tracked {
public:
    static constexpr int MaxDownloadTries = 5;
    static constexpr int DownloadRetryTimeout = 5; ///< seconds

    BaseLoadingResources();
    /// Reads the shipped list of which bundle holds what.
    virtual void Init();

protected:
    bool HasBundle(std::string_view resource) const { return _resourceNameToBundleMapping.contains(resource); }
    /// `onLoad` runs once the resource's bundle has been unpacked, and never if the download is given up. Gives the
    /// bundle's name when this call started its download.
    std::optional<std::string> DownloadAndAddListener(std::string_view resource, Action onLoad);
    /// What a bundle becomes once decoded. Run on the main thread, it takes the contents in, and tells whether all of
    /// them were sound: an unsound bundle stays out of the disk cache.
    using Adoption = std::function<bool()>;
    using Decoder = std::function<Adoption(Bundle bundle)>;
    /// Gives the function that decodes a bundle off the main thread, where the heavy work goes. It may read nothing but
    /// the bundle; the adoption that it returns may touch this.
    virtual Decoder Decoding() = 0;

private:
    enum class Outcome { Loaded, TryAgain, Hopeless };
    struct LoadingBundleData {
        int triesCount = 0;
        std::vector<Action> wrappers;
    };

    Routine Download(std::string bundle);
    /// Off the main thread. Null when the bytes are no whole bundle.
    static Adoption Decode(ByteView bytes, const Decoder& decode);
    /// Loaded for a reply that holds a bundle to decode.
    static Outcome Judge(const std::string& bundle, const std::string& path, const HttpReply& reply);
    static std::string Details(const std::string& bundle, const std::string& path, const HttpReply& reply);

    std::map<std::string, std::string, std::less<>> _resourceNameToBundleMapping;
    std::map<std::string, LoadingBundleData> _loadingBundles;
    DiskCache _disk;
};

} // namespace KorvelithGo
