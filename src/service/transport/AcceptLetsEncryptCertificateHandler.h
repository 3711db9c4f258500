// The certificate check of old phones, which lack the root of our server's chain: the client carries its intermediates.
#pragma once

#include "engine/net/HttpRequest.h"
#include "util/Prelude.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace KorvelithGo {

class AcceptLetsEncryptCertificateHandler {
public:
    /// Resources with the extension ".pem". One that is missing vouches for nobody.
    static constexpr std::array<std::string_view, 9> CertResources = {
        "LetsEncryptR3", "LetsEncryptR10", "LetsEncryptR11", "LetsEncryptR12", "LetsEncryptR13",
        "LetsEncryptE5", "LetsEncryptE6",  "LetsEncryptE7",  "LetsEncryptE8"};

    /// The validator for a request to `url`; none on a phone that can check for itself.
    static CertificateValidator IfNeededFor(const std::string& url);

    explicit AcceptLetsEncryptCertificateHandler(std::string host) : _host(std::move(host)) {}

    /// Whether the DER certificate is for our host, in date, and issued through one of the carried intermediates.
    bool ValidateCertificate(std::span<const uint8_t> certificateData) const;

private:
    std::string _host;
};

} // namespace KorvelithGo
