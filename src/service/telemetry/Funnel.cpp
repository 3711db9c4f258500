/*
 * Posts the steps as form fields to the portal's /funnel path and remembers which of them got
 * through. Init() reads the settings and the file of sent steps, which decide whether Fire() posts
 * and what Describe() says of a step. Send() adds the device id, and an answer without an error
 * leads to MarkAsSent(), so that later posts no longer call the step new.
 */
#include "service/telemetry/Funnel.h"

#include "engine/core/Scene.h"
#include "engine/format/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "protocol/messages/AuthData.h"
#include "protocol/messages/FClientInfo.h"
#include "service/Identifiers.h"
#include "service/auth/AuthController.h"
#include "service/transport/HttpClient.h"
#include "state/Options.h"
#include "state/UserProfile.h"
#include "util/Log.h"

namespace KorvelithGo {
namespace {

// For this key and the next, only their presence counts: Init() asks HasKey() and never reads the
// 1 or 0 stored under them.
constexpr auto FunnelDisabled = "FunnelDisabled";
constexpr auto AppFirstStart = "AppFirstStart";
constexpr auto authTypeParam = "auth_type";
// Steps that go through Fire() once per installation; a settings key with the step's own name
// marks them as done.
constexpr std::array duplicationEvents = {FunnelEvent::F_11_INIT_ADS_AND_ATT, FunnelEvent::F_11_INIT_ADS,
                                          FunnelEvent::F_13_READY_TO_PLAY};

Files::Path SentAtLeastOncePath() {
    return Files::DataFolder() / "SentAtLeastOnce.funnel";
}

void Store(std::string_view key, int value) {
    Settings::SetInt(key, value);
    Settings::Save();
}

void AddExtras(Funnel::Params& params, const Funnel::Params& extras) {
    // Extras win over the fields of Describe() that have the same key.
    for (const auto& [key, value] : extras)
        params[key] = value;
    // A type given by the caller, as FireWithAuth() does, is kept. Otherwise the current identity
    // supplies it, if there is a controller and an identity by then.
    if (extras.contains(authTypeParam) || !AuthController::i) return;
    if (const Ptr<AuthData> identity = AuthController::i->GetCurrentAuthData())
        params[authTypeParam] = EnumName(identity->authType);
}

} // namespace

Funnel& Funnel::Instance() {
    return Scene::Current().Service<Funnel>();
}

void Funnel::Init() {
    Funnel& funnel = Instance();
    funnel._live = !Settings::HasKey(FunnelDisabled);
    if (!funnel._live) return;

    // Must be read before Store() below creates the key, or the first start would look like a
    // later one.
    funnel._appFirstStart = !Settings::HasKey(AppFirstStart);
    // A missing file reads as empty text. An empty line does no harm in the set, since no step has
    // an empty name.
    for (const std::string& line : strings::Split(Files::ReadText(SentAtLeastOncePath()).value_or(""), "\n"))
        funnel._sentAtLeastOnce.insert(strings::Trim(line));
    Store(AppFirstStart, 0);
}

void Funnel::Fire(FunnelEvent funnelEvent, const std::optional<Params>& extraParams) {
    const std::string step = ToString(funnelEvent);
    if (std::ranges::count(duplicationEvents, funnelEvent) > 0) {
        if (Settings::HasKey(step)) return;
        // Written before the _live test, so the step's one turn is used up even when nothing is
        // posted.
        Store(step, 1);
    }

    Funnel& funnel = Instance();
    if (!funnel._live) return;
    Params params = funnel.Describe(step);
    // An empty map is not the same as none: it still brings in auth_type.
    if (extraParams) AddExtras(params, *extraParams);
    funnel.Send(step, params);
}

void Funnel::FireWithAuth(FunnelEvent funnelEvent, AuthType authType) {
    Fire(funnelEvent, Params{{authTypeParam, std::string(EnumName(authType))}});
}

void Funnel::Disable() {
    // The flag stops this run, the stored key the later ones.
    Instance()._live = false;
    Store(FunnelDisabled, 1);
}

// first_time_this_event goes by answered posts, not by attempts: a step whose post failed is sent
// with "1" again, and with "0" once a post has succeeded.
Funnel::Params Funnel::Describe(const std::string& step) const {
    const Ptr<FClientInfo> clientInfo = Identifiers::ClientInfo();
    Params params{{"client_info_platform", clientInfo->platform},
                  {"client_info_platform_version", clientInfo->platformVersion},
                  {"client_info_device_model", clientInfo->deviceModel},
                  {"client_info_language", clientInfo->language},
                  {"step_name", step},
                  {"first_start", _appFirstStart ? "1" : "0"},
                  {"first_time_this_event", _sentAtLeastOnce.contains(step) ? "0" : "1"},
                  {"portal_url", Options::PortalHost()}};
    // An unknown user or portal leaves its field out instead of sending it empty.
    if (UserProfile::UserId()) params["user_id"] = *UserProfile::UserId();
    if (UserProfile::portalId) params["portal_id"] = *UserProfile::portalId;
    return params;
}

void Funnel::Send(const std::string& step, const Params& params) {
    PostRequest request(Options::PortalHost() + "/funnel");
    request.AddClientHeaders();
    request.AddField("device_id", Identifiers::DeviceId());
    std::vector<std::string> listed;
    for (const auto& [key, value] : params) {
        request.AddField(key, value);
        listed.push_back(fmt::format("[{}, {}]", key, value));
    }
    Log::i(fmt::format("FUNNEL: {} ({})", step, fmt::join(listed, ",")));

    // `step` is captured by value, as the answer can come after Fire() and its local string are
    // gone.
    HttpClient::GetInstance().Execute(request).Then(Bind(this, [this, step](const HttpResponse& response) {
        if (response.error)
            Log::e("Failed to send funnel event: " + *response.error);
        else
            MarkAsSent(step);
    }));
}

// insert() tells whether the step is new to the set, so a step sent repeatedly gets one line in
// the file.
void Funnel::MarkAsSent(const std::string& step) {
    // Without its line the step only counts as new once more.
    if (_sentAtLeastOnce.insert(step).second) (void)Files::Append(SentAtLeastOncePath(), AsBytes(step + "\n"));
}

} // namespace KorvelithGo
