#include "service/Identifiers.h"

#include "engine/core/Scene.h"
#include "engine/format/Crypto.h"
#include "engine/storage/Settings.h"
#include "phone/Device.h"
#include "phone/Screen.h"
#include "protocol/messages/FClientInfo.h"
#include "state/LocalizationManager.h"
#include "state/OptionUtils.h"
#include "util/Log.h"

namespace KorvelithGo {
namespace {

constexpr auto SystemDeviceUniqueIdentifierKey = "systemDeviceUniqueIdentifier";

} // namespace

Identifiers& Identifiers::Instance() {
    return Scene::Current().Service<Identifiers>();
}

void Identifiers::Initialize(Action onInitializedCallback) {
    Identifiers& self = Instance();
    if (self._isInitialized) return onInitializedCallback();

    self._onInitialized.push_back(std::move(onInitializedCallback));
    if (const auto answer = phone::Get<phone::Device>().RequestAdvertisingId())
        answer->Then(Bind(&self, &Identifiers::OnAdvertisingId));
    else
        self.Finish();
}

bool Identifiers::IsInitialized() {
    return Instance()._isInitialized;
}

void Identifiers::OnAdvertisingId(const phone::AdvertisingId& answer) {
    if (answer.error.empty()) {
        _googleAdvertisingId = answer.id;
        _googleTrackingEnabled = answer.trackingEnabled;
    } else {
        Log::w("The advertising identifier request failed: " + answer.error);
    }
    Finish();
}

void Identifiers::Finish() {
    _isInitialized = true;
    for (const Action& callback : std::exchange(_onInitialized, {}))
        Guarded(callback);
}

std::string Identifiers::DeviceId() {
    std::string id = Settings::GetString(SystemDeviceUniqueIdentifierKey);
    if (!id.empty()) return id;

    id = phone::Get<phone::Device>().NativeId();
    if (id.empty()) id = crypto::RandomUuid(); // or all such phones would share one account
    Settings::SetString(SystemDeviceUniqueIdentifierKey, id);
    Settings::Save();
    Log::i("Native deviceId: ");
    return id;
}

Ptr<FClientInfo> Identifiers::ClientInfo() {
    Identifiers& self = Instance();
    if (!self._clientInfo) self._clientInfo = self.BuildClientInfo();
    return self._clientInfo;
}

Ptr<FClientInfo> Identifiers::BuildClientInfo() const {
    auto& device = phone::Get<phone::Device>();
    const phone::DeviceFacts facts = device.Facts();
    const Vec2i screen = phone::Get<phone::Screen>().SizeInPixels();

    auto info = New<FClientInfo>();
    info->deviceId = DeviceId();
    info->nativeDeviceId = device.NativeId();
    info->uniqueDeviceId = device.UniqueId();
    info->platform = facts.platform;
    info->platformVersion = facts.operatingSystem;
    info->revision = OptionUtils::GetClientRevision();
    info->deviceModel = facts.model;
    info->screenWidth = screen.x;
    info->screenHeight = screen.y;
    info->language = ToString(LocalizationManager::CurrentLanguage());
    info->systemLanguage = ToString(facts.SystemLanguage());
    info->googleAdvertisingId = _googleAdvertisingId;
    info->googleTrackingEnabled = _googleTrackingEnabled;
    return info;
}

} // namespace KorvelithGo
