// A small counter of the player's golden rewards, count over limit, for the screens that hand them out. It shows
// itself only while there are some, until a screen decides for it.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class GoldenRewardIcon final : public Component {
public:
    /// From now on the icon shows or hides only when told.
    void SetVisible(bool value);
    void OnAvaUpdate(const Ptr<FAvaUpdate>& player);

    Ref<Text> counterText;

    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _autoVisible = true;
};

} // namespace KorvelithGo
