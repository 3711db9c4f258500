/*
 * Builds named events with up to five values and posts them when Fire() is called. The events
 * share one FClientInfo, held by the scene's Tracking service: SetClientInfo() replaces it, and
 * Fire() fills it when it is still empty. Each event name has its own saved counter, and firing
 * DestroyLoadingScreen stores the setting that silences the other events.
 */
#include "service/telemetry/ClientTracking.h"

#include "engine/core/Scene.h"
#include "engine/storage/Settings.h"
#include "protocol/messages/AuthData.h"
#include "protocol/messages/FClientInfo.h"
#include "protocol/messages/FServiceError.h"
#include "service/Identifiers.h"
#include "service/Services.h"
#include "state/UserProfile.h"
#include "util/SavableValue.h"

namespace KorvelithGo {
namespace {

constexpr auto ClientTrackDisabled = "ClientTrackDisabled";

struct Tracking : Tracked {
    Ptr<FClientInfo> clientInfo;
};

// A null value becomes an absent text rather than an empty one, so unused places among the five
// are sent as absent.
std::optional<std::string> TextOf(const WireValue& param) {
    return param.IsNull() ? std::nullopt : std::optional(param.ToString());
}

AuthType TypeOf(const Ptr<AuthData>& authData) {
    return authData ? authData->authType : AuthType::DEVICE;
}

} // namespace

void ClientEventBase::Fire() const {
    // A missing setting reads as -1, which is not above 0, so events go out until the 1 below is
    // stored.
    if (Settings::GetInt(ClientTrackDisabled, -1) > 0 && _eventName != "LinkTo") return;

    // Taken by reference, so a record made on the next line stays in Tracking for later events.
    Ptr<FClientInfo>& clientInfo = Scene::Current().Service<Tracking>().clientInfo;
    if (!clientInfo) clientInfo = Identifiers::ClientInfo();
    // The name is part of the key, so each event counts for itself from 1, and a renamed event
    // would start again at 1.
    SavableValue<int> counter("Pavmire.Tracking.Counter." + _eventName, 1);
    Services::clientEvent
        .OnEventWithCounter(_eventName, UserProfile::UserId(), clientInfo, counter.Value(), TextOf(_params[0]),
                            TextOf(_params[1]), TextOf(_params[2]), TextOf(_params[3]), TextOf(_params[4]))
        .Silent();
    // Raised without waiting for the answer: three calls send 1, 2 and 3, even if the second post
    // fails.
    counter.SetValue(counter.Value() + 1);

    // Comes after the post, so this event itself still goes out. Saved at once, so that the next
    // run finds the setting.
    if (_eventName == "DestroyLoadingScreen") {
        Settings::SetInt(ClientTrackDisabled, 1);
        Settings::Save();
    }
}

namespace ClientTracking {

void SetClientInfo(Ptr<FClientInfo> clientInfo) {
    Scene::Current().Service<Tracking>().clientInfo = std::move(clientInfo);
}

ClientEventBase Initialized() {
    return ClientEventBase("Initialized");
}

ClientEventBase LoadingScreenPercent(float percent) {
    return ClientEventBase("LoadingScreenPercent", {percent});
}

ClientEventBase DestroyLoadingScreen() {
    return ClientEventBase("DestroyLoadingScreen");
}

ClientEventBase GpsStateChange(std::string gpsState, std::string prevGpsState) {
    return ClientEventBase("GpsStateChange", {std::move(gpsState), std::move(prevGpsState)});
}

ClientEventBase InitPushNotifications(bool notificationsAllowed) {
    return ClientEventBase("InitPushNotifications", {notificationsAllowed});
}

ClientEventBase IsArAvailable(bool isArAvailable) {
    return ClientEventBase("IsArAvailable", {isArAvailable});
}

ClientEventBase TrySingIn(Ptr<FClientInfo> clientInfo, const Ptr<AuthData>& authData) {
    // Takes effect when the event is built, not when it is fired; LinkTo() does the same. An event
    // that is built and dropped still changes the record for those that follow.
    SetClientInfo(std::move(clientInfo));
    return ClientEventBase("TrySingIn", {TypeOf(authData)});
}

ClientEventBase LinkTo(Ptr<FClientInfo> clientInfo, const Ptr<AuthData>& authData) {
    SetClientInfo(std::move(clientInfo));
    return ClientEventBase("LinkTo", {TypeOf(authData)});
}

ClientEventBase ServerAuthSuccess(const std::optional<std::string>& userId) {
    return ClientEventBase("ServerAuthSuccess", {userId});
}

ClientEventBase ServerAuthFail(const Ptr<FServiceError>& error) {
    // `error` must not be null. The cause takes the first place, which leaves four: of six
    // arguments min(6, 4) = 4 are copied, and with two the last two places stay null.
    std::array<WireValue, 5> params{error->cause};
    std::copy_n(error->args.begin(), std::min(error->args.size(), params.size() - 1), params.begin() + 1);
    return ClientEventBase("ServerAuthFail", std::move(params));
}

ClientEventBase SignOut() {
    return ClientEventBase("SignOut");
}

ClientEventBase LicenceShown() {
    return ClientEventBase("LicenceShown");
}

ClientEventBase LicenceAccepted() {
    return ClientEventBase("LicenceAccepted");
}

ClientEventBase LicenceDeclined() {
    return ClientEventBase("LicenceDeclined");
}

ClientEventBase AvatarPlayerGenderRace(int gender, int race) {
    return ClientEventBase("AvatarPlayerGenderRace", {gender, race});
}

ClientEventBase AvatarPlayerRoll(int typeIdx, bool right) {
    return ClientEventBase("AvatarPlayerRoll", {typeIdx, right});
}

ClientEventBase AvatarPlayerSubmit(int avatarAppearanceDetails) {
    return ClientEventBase("AvatarPlayerSubmit", {avatarAppearanceDetails});
}

ClientEventBase AvatarUpdateView(int avatarAppearanceDetails) {
    return ClientEventBase("AvatarUpdateView", {avatarAppearanceDetails});
}

ClientEventBase CreateAvatarByType(AvatarAppearType type) {
    // The names must stand in the order of the enum.
    static constexpr std::array names = {"Undef", "MageMale", "MageFemale", "AssasinMale", "AssasinFemale"};
    // Taking Undef's number off makes it index 0, whatever that number is. A value beyond the five
    // names makes at() throw std::out_of_range.
    return ClientEventBase("CreateAvatarByType", {names.at(size_t(int(type) - int(AvatarAppearType::Undef)))});
}

} // namespace ClientTracking
} // namespace KorvelithGo
