// The spinner that shows while a call to the server is in flight, and a moment longer.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

enum class RequestStatus;

class LoadingIndicator final : public Component {
public:
    /// Seconds that it stays after the last call has ended.
    static constexpr float Duration = 0.5f;

    void Notify(RequestStatus status);

    Ref<GameObject> child;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool _inFlight = false;
    double _endAt = 0;
};

} // namespace KorvelithGo
