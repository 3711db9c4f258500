// The steps of the very first start, reported to the server: `ClientTracking::Initialized().Fire()`.
#pragma once

#include "protocol/AvatarAppearType.h"
#include "protocol/Forward.h"
#include "protocol/WireValue.h"

#include <array>
#include <optional>
#include <string>

namespace KorvelithGo {

class [[nodiscard]] ClientEventBase {
public:
    explicit ClientEventBase(std::string eventName, std::array<WireValue, 5> params = {})
        : _eventName(std::move(eventName)), _params(std::move(params)) {}

    const std::string& EventName() const { return _eventName; }
    /// Once the loading screen has gone for the first time, all but LinkTo do nothing, in every later run too.
    void Fire() const;

private:
    std::string _eventName;
    std::array<WireValue, 5> _params;
};

namespace ClientTracking {

/// The device record of the events from now on.
void SetClientInfo(Ptr<FClientInfo> clientInfo);

ClientEventBase Initialized();
ClientEventBase LoadingScreenPercent(float percent);
ClientEventBase DestroyLoadingScreen();
/// With the names of the two states.
ClientEventBase GpsStateChange(std::string gpsState, std::string prevGpsState);
ClientEventBase InitPushNotifications(bool notificationsAllowed);
ClientEventBase IsArAvailable(bool isArAvailable);

ClientEventBase TrySingIn(Ptr<FClientInfo> clientInfo, const Ptr<AuthData>& authData);
ClientEventBase LinkTo(Ptr<FClientInfo> clientInfo, const Ptr<AuthData>& authData);
ClientEventBase ServerAuthSuccess(const std::optional<std::string>& userId);
/// The cause, then its first four arguments.
ClientEventBase ServerAuthFail(const Ptr<FServiceError>& error);
ClientEventBase SignOut();

ClientEventBase LicenceShown();
ClientEventBase LicenceAccepted();
ClientEventBase LicenceDeclined();

ClientEventBase AvatarPlayerGenderRace(int gender, int race);
ClientEventBase AvatarPlayerRoll(int typeIdx, bool right);
ClientEventBase AvatarPlayerSubmit(int avatarAppearanceDetails);
ClientEventBase AvatarUpdateView(int avatarAppearanceDetails);
ClientEventBase CreateAvatarByType(AvatarAppearType type);

} // namespace ClientTracking
} // namespace KorvelithGo
