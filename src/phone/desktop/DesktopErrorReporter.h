// Keeps the error reports in "errors.log" in the data folder, and sends them nowhere.
#pragma once

#include "phone/IErrorReporter.h"

#include <filesystem>

namespace phone {

class DesktopErrorReporter : public IErrorReporter {
public:
    static std::filesystem::path File();

    void Setup(const std::string& portalUrl, const std::optional<std::string>& portalId,
               const std::optional<std::string>& userId) override;
    void Report(const std::string& message, const std::string& stackTrace) override;

private:
    std::string _subject;
};

} // namespace phone
