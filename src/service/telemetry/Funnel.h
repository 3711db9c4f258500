// Tells the server how far an installation gets on its way to the first catch. Posts bypass the request queue.
#pragma once

#include "protocol/Collections.h"
#include "protocol/Forward.h"
#include "service/telemetry/FunnelEvent.h"
#include "util/Prelude.h"

#include <optional>
#include <set>
#include <string>

namespace KorvelithGo {

class Funnel : public Tracked {
public:
    using Params = OrderedMap<std::string, std::string>;

    /// Nothing is posted before it.
    static void Init();
    /// A step with `extraParams` also names the current identity's type.
    static void Fire(FunnelEvent funnelEvent, const std::optional<Params>& extraParams = {});
    static void FireWithAuth(FunnelEvent funnelEvent, AuthType authType);
    /// For good.
    static void Disable();

private:
    static Funnel& Instance();
    Params Describe(const std::string& step) const;
    void Send(const std::string& step, const Params& params);
    void MarkAsSent(const std::string& step);

    bool _live = false;
    bool _appFirstStart = false;
    std::set<std::string> _sentAtLeastOnce;
};

} // namespace KorvelithGo
