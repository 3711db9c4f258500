// The location source of a phone: the phone's own location service, asked for the permission with the game's texts.
#pragma once

#include "game/world/LocationManager.h"

namespace KorvelithGo {

class PhoneLocationService final : public NativeLocationService {
public:
    void Start() override;
    void Stop() override;
    LocationUpdate GetLocation() override;
    std::string GetGpsStatus() override;
    void OpenSettings() override;

private:
    bool _active = false;
};

} // namespace KorvelithGo
