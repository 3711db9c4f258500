// A developer's marker at the raw satellite fix, beside the smoothed figure.
#pragma once

#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class MoveDebugLocation final : public Component {
public:
    Ref<GameObject> marker;

    void OnCreate() override;
    void OnFrame() override;

private:
    void OnUser(const Ptr<FUserInfo>& user);
};

} // namespace KorvelithGo
