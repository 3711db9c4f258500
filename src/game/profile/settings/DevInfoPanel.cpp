/*
 * Fills the developer block: the portal address and client revision on every update, the server's
 * revision through one POST request whose answer arrives later. The server's row shows only for a
 * reply with status 200.
 */
#include "game/profile/settings/DevInfoPanel.h"

#include "engine/format/Bytes.h"
#include "engine/ui/Text.h"
#include "service/transport/HttpClient.h"
#include "state/OptionUtils.h"
#include "state/Options.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

void DevInfoPanel::UpdateInfo() {
    PortalHost->SetText(Options::PortalHost());
    SvnClient->SetText(OptionUtils::GetClientRevision());
    if (serverRevisionInitialized) return;
    // Set before the request starts, so updates during the wait send no second one. A failed
    // request is not repeated either.
    serverRevisionInitialized = true;
    // Only one that shows the first time asks: a hidden block never learns the server's revision.
    if (Object().IsActive()) StartRoutine(GetServerRevision());
}

Routine DevInfoPanel::GetServerRevision() {
    const PostRequest request(Options::PortalHost() + "/revision");
    const HttpResponse response = co_await HttpClient::GetInstance().Execute(request);
    SvnServerRow->SetActive(response.status == 200);
    if (response.status == 200) SvnServer->SetText(std::string(AsText(response.body)));
}

} // namespace KorvelithGo
