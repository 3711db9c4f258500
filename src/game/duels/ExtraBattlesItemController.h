// One pack of extra duels in the lobby's list: how many it adds and its price, or the watch label of the video pack.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class ExtraBattlesItemController final : public Component {
public:
    using BuyAction = Callback<void(std::string name, int price)>;

    void SetupItem(std::string extraPackName, Ptr<ExtraPack> extraPack, BuyAction buyExtraBattles);
    void OnClick();
    static bool IsRewardAvailable();

    Ref<Text> Battles, Price;
    Ref<GameObject> offerBg, priceIcon, rewardIcon, disabledCover;

private:
    std::string _extraPackName;
    Ptr<ExtraPack> _extraPack;
    BuyAction _buyExtraBattles;
};

} // namespace KorvelithGo
