// Fetches named resources that come in bundles from the game server. All who ask for one bundle share one download.
#pragma once

#include "engine/net/DiskCache.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/Bundle.h"
#include "util/Prelude.h"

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
    /// False when something in it is unreadable, which keeps it out of the disk cache.
    virtual bool Unpack(Bundle bundle) = 0;

private:
    enum class Outcome { Loaded, TryAgain, Hopeless };
    struct LoadingBundleData {
        int triesCount = 0;
        std::vector<Action> wrappers;
    };

    Routine Download(std::string bundle);
    bool LoadFromDisk(const std::string& bundle);
    Outcome Judge(const std::string& bundle, const std::string& path, const HttpReply& reply);

    std::map<std::string, std::string, std::less<>> _resourceNameToBundleMapping;
    std::map<std::string, LoadingBundleData> _loadingBundles;
    DiskCache _disk;
};

} // namespace KorvelithGo
