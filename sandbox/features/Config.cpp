// Hands out the configuration, and lets a control change it.

#include "protocol/messages/FConfig.h"
#include "sandbox/Call.h"
#include "sandbox/store/Tables.h"

namespace sandbox {
namespace {

void ChangeSetting(Call& call, Words& words) {
    const std::string wanted = words.Next();
    const WireValue value = ParseJson(words.Rest());
    const auto changed = New<FConfig>(call.Config());
    bool found = false;
    changed->Fields([&](std::string_view name, auto& setting) {
        if (name != wanted) return;
        FromTree(value, setting, Match::Exact);
        found = true;
    });
    if (!found) throw CommandError("\"" + wanted + "\" is no setting");
    call.game.config = changed;
}

} // namespace

void RegisterConfig(Features& features) {
    // The server's texts exist in English only.
    features.On(Methods::AuthService::GetConfig, [](Call& call, std::string /*language*/) { return call.game.config; });
    features.AddControl("config SETTING JSON", "changes a setting until the sandbox ends", ChangeSetting);
}

} // namespace sandbox
