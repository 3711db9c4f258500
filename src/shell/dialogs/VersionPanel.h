// The line that names this build.
#pragma once

#include "engine/ui/Text.h"
#include "protocol/SerializerContext.h"
#include "state/OptionUtils.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class VersionPanel final : public Component {
public:
    // Revision 812 and protocol version 47 would give "Version: 812-47". Static, so the text can
    // be had without a panel.
    static std::string GetVersionText() {
        return fmt::format("Version: {0}-{1}", OptionUtils::GetClientRevision(),
                           SerializerContext::PORTAL.protocolVersion);
    }

    Ref<Text> VersionText;

    // Written once at the start and not refreshed afterwards.
    void OnStart() override { VersionText->SetText(GetVersionText()); }
};

} // namespace KorvelithGo
