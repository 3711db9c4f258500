// Hands out the configuration, and lets a control change it.

#include "sandbox/rules/Config.h"
#include "protocol/messages/FConfig.h"
#include "sandbox/Call.h"
#include "sandbox/store/Tables.h"

namespace sandbox {
namespace {

// The value is the rest of the line read as JSON, so it may contain spaces. The name must match a
// setting's name exactly.
void ChangeSetting(Call& call, Words& words) {
    const std::string wanted = words.Next();
    const WireValue value = ParseJson(words.Rest());
    // All the work is done on a copy, which replaces the configuration in force only at the end,
    // so an unknown name throws and leaves the old one as it was.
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
    features.On(Methods::AuthService::GetConfig, [](Call& call, const std::string& language) {
        return ConfigIn(call.Config(), language, call.game.tiles);
    });
    features.AddControl("config SETTING JSON", "changes a setting until the sandbox ends", ChangeSetting);
}

} // namespace sandbox
