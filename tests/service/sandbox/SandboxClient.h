// A bare client of the sandbox: it speaks the protocol over HTTP, with none of the game's call layer.
#pragma once

#include "protocol/Method.h"
#include "protocol/WireValue.h"
#include "sandbox/Prelude.h"
#include "sandbox/web/Exchange.h"

namespace sandbox {

class SandboxClient {
public:
    struct Outcome {
        int status = 0; ///< 0 when the connection failed
        std::string body;

        WireValue Value() const;
        /// "ok", the cause of a refusal, or else the status.
        std::string Summary() const;
    };

    explicit SandboxClient(int port) : _port(port) {}

    Outcome Send(std::string_view service, std::string_view method, const std::string& arguments);
    Outcome Try(const MethodInfo& method, std::vector<WireValue> arguments = {});

    /// Throws unless it succeeds.
    template <class Result, class... Parameters>
    Result Ask(const Method<Result(Parameters...)>& method, std::type_identity_t<Parameters>... arguments) {
        const Outcome outcome = Try(method, {WireValue(arguments)...});
        if (outcome.status != 200) throw std::runtime_error(std::string(method.name) + ": " + outcome.Summary());
        return outcome.Value().template As<Result>();
    }

    Ptr<FAccount> SignIn(AuthType provider = AuthType::DEVICE, const std::string& profileId = {});
    Outcome Link(AuthType provider, const std::string& profileId, bool force = false);

    Reply Get(const std::string& path) const;
    Reply Post(const std::string& path, const std::string& form = {}) const;

    std::string deviceId = "phone-one";
    std::string protocolVersion = "946117939";
    std::string cookie;
    double timeoutSeconds = 20;

private:
    Ptr<FClientInfo> Device() const;

    int _port;
};

} // namespace sandbox
