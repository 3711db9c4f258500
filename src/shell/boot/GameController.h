// The world's heartbeat, and the quit dialog for a back key that nothing else takes. One for the process.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class GameController final : public Component {
public:
    static void ShowCloseAppDialog();
    static void QuitApplication();

    /// Raised at each beat while there is a world screen. The world asks for its refresh here.
    Event<> onBeat;

    void OnCreate() override;
    void OnFrame() override;

private:
    void StartHeartbeat();
    Routine RequestUpdate();

    RoutineHandle _heartbeat;
};

} // namespace KorvelithGo
