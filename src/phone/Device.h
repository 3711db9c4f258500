// What the phone says about itself.
#pragma once

#include "engine/core/Future.h"
#include "phone/Language.h"
#include "phone/Phone.h"

#include <filesystem>
#include <string>

namespace phone {

struct DeviceFacts {
    std::string platform;
    std::string operatingSystem;
    std::string model;
    int apiLevel = 0;
    std::string locale; ///< such as "de_AT"

    Language SystemLanguage() const { return LanguageOfLocale(locale); }
};

struct AdvertisingId {
    std::string id;
    bool trackingEnabled = false;
    std::string error; ///< empty when the other two hold
};

class Device : public Facility {
public:
    virtual DeviceFacts Facts() const = 0;
    /// Whether any network can be reached.
    virtual bool IsOnline() const = 0;

    /// The system's id of this phone, and another that belongs to this installation. Both survive a restart.
    virtual std::string NativeId() = 0;
    virtual std::string UniqueId() = 0;
    /// Nothing when the phone cannot be asked.
    virtual std::optional<engine::Future<AdvertisingId>> RequestAdvertisingId() = 0;

    /// Where the system keeps an application's private files, apart from engine::Files::DataFolder.
    virtual std::filesystem::path PrivateFolder(std::string_view applicationId) const = 0;
};

} // namespace phone
