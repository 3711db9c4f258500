// The facts of the simulated phone. Its ids are random, made once and kept in the data folder.
#pragma once

#include "engine/storage/KeyValueFile.h"
#include "phone/Device.h"

namespace phone {

class DesktopDevice : public Device {
public:
    DeviceFacts facts{.platform = "Android",
                      .operatingSystem = "Android OS 14 / API-34",
                      .model = "Desktop phone",
                      .apiLevel = 34,
                      .locale = "en_US"};
    bool online = true;
    bool hasAdvertisingId = true;
    /// Given out in place of an immediate answer, for a test to resolve when it likes.
    std::optional<engine::Future<AdvertisingId>> advertisingAnswer;

    void AdoptUserLocale();

    DeviceFacts Facts() const override { return facts; }
    bool IsOnline() const override { return online; }
    std::string NativeId() override { return KeptId("native"); }
    std::string UniqueId() override { return KeptId("unique"); }
    std::optional<engine::Future<AdvertisingId>> RequestAdvertisingId() override;
    std::filesystem::path PrivateFolder(std::string_view applicationId) const override;

    /// Random, made on first use.
    std::string KeptId(std::string_view name);

private:
    engine::KeyValueFile _ids{"device.json"};
};

} // namespace phone
