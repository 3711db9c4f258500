#include "service/VersionQuery.h"

#include "engine/format/Bytes.h"
#include "protocol/SerializerContext.h"
#include "service/transport/HttpClient.h"
#include "state/Options.h"

namespace KorvelithGo::OptionUtils {

Routine ReadClientVersionFromServer(Callback<void(const std::string&)> onReceive) {
    const PostRequest request(
        fmt::format("{}/version/{}", Options::PortalHost(), SerializerContext::PORTAL.protocolVersion));
    const HttpResponse response = co_await HttpClient::GetInstance().Execute(request);
    onReceive(std::string(response.status == 200 ? AsText(response.body) : "-1"));
}

} // namespace KorvelithGo::OptionUtils
