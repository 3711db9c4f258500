// The boot object: chooses the server, puts up the loading screen, and starts the reporting and the sign-in.
#pragma once

#include "protocol/Forward.h"
#include "service/telemetry/LogQueue.h"
#include "shell/boot/DebugLogFile.h"

#include <optional>

namespace KorvelithGo {

class GlobalInitializer final : public Component {
public:
    static inline Ref<GlobalInitializer> i;

    std::optional<LogQueue> logQueue;

    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override;

private:
    void InitLogFile();
    void SetupErrorReporter();
    void ReportError(const LogEntry& entry);
    void UpdateDebugUI(const Ptr<FUserInfo>& userInfo);

    std::optional<DebugLogFile> _writer;
    Ref<GameObject> _fpsDisplay;
};

} // namespace KorvelithGo
