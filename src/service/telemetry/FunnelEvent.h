// The steps from the first start to the first catch.
#pragma once

#include <string>

namespace KorvelithGo {

enum class FunnelEvent {
    F_01_START_APP,
    F_02_INIT_FACEBOOK,
    F_03_GET_CONFIG,
    F_04_REFRESH_AUTH_TOKEN,
    F_05_CHECK_AUTH_ON_SERVER,
    F_06_ACCOUNT_CREATED,
    F_06_ACCOUNT_EXISTS,
    F_07_AVATAR_SCREEN,
    F_08_GEO_POSITION,
    F_09_LOAD_MAP,
    F_10_MAP_TILES_COMPLETE,
    F_10_WORLD_UPDATE_RECEIVED,
    F_11_INIT_ADS_AND_ATT,
    F_11_INIT_ADS,
    F_12_SHOW_EULA,
    F_13_READY_TO_PLAY,
    F_14_TAP_CREATURE,
    F_15_CATCH_SCREEN,
    F_16_THROW_BALL,
    F_17_BALL_HIT_CREATURE,
    F_18_CREATURE_CAPTURED,
};

/// The member's name, which is sent and stored.
std::string ToString(FunnelEvent step);

} // namespace KorvelithGo
