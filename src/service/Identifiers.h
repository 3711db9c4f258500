// Who this device is: its id, which is a device account's only credential, and the record that the server gets.
#pragma once

#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace phone {
struct AdvertisingId;
}

namespace KorvelithGo {

class Identifiers : public Tracked {
public:
    /// Runs the callback once the advertising id has been answered, in the order of the calls; at once if it has been.
    static void Initialize(Action onInitializedCallback);
    static bool IsInitialized();

    /// Fixed on first use, and stored for good.
    static std::string DeviceId();
    /// Built on first use; what becomes known later does not reach it.
    static Ptr<FClientInfo> ClientInfo();

private:
    static Identifiers& Instance();
    void OnAdvertisingId(const phone::AdvertisingId& answer);
    void Finish();
    Ptr<FClientInfo> BuildClientInfo() const;

    bool _isInitialized = false;
    std::optional<std::string> _googleAdvertisingId;
    bool _googleTrackingEnabled = false;
    Ptr<FClientInfo> _clientInfo;
    std::vector<Action> _onInitialized;
};

} // namespace KorvelithGo
