#include "service/ServiceCall.h"

#include "phone/Links.h"
#include "protocol/SerializerContext.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Handler.h"
#include "service/ServiceScreens.h"
#include "service/Services.h"
#include "service/auth/AuthController.h"
#include "service/telemetry/ErrorReporter.h"
#include "service/transport/HttpClient.h"
#include "state/LocalizationManager.h"
#include "state/Options.h"
#include "state/UserProfile.h"
#include "util/BuildSettings.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

constexpr int unauthorized = 401, notFound = 404, conflict = 409, badGateway = 502, unavailable = 503;

Ptr<FServiceError> Error(std::string cause, std::vector<WireValue> args = {}) {
    return New<FServiceError>(std::move(cause), std::move(args));
}

/// For a reply that cannot be used: the server's own error if its body is one.
Ptr<FServiceError> ErrorOf(const HttpResponse& response, const WireValue& body) {
    if (Ptr<FServiceError> error = body.AsMessageOrNull<FServiceError>()) return error;
    return Error("RESPONSE_CODE", {int64_t{response.status}, response.error});
}

std::string ProtocolVersion() {
    return std::to_string(SerializerContext::PORTAL.protocolVersion);
}

bool IsProtocolMismatch(const HttpResponse& response) {
    const std::optional<std::string> version = response.headers.Find("Protocol-Version");
    return response.status == conflict || (version && *version != ProtocolVersion() && response.status != unauthorized);
}

bool HasSession() {
    return !HttpClient::GetInstance().GetCookie("JSESSIONID").value_or("").empty();
}

void AdoptPortalId(const HttpResponse& response) {
    const std::string portalId = response.headers.Find(portalIdHeader).value_or("");
    if (portalId.empty() || portalId == UserProfile::portalId) return;
    Log::d(fmt::format("Portal id changed from '{}' to '{}'", UserProfile::portalId.value_or(""), portalId));
    UserProfile::portalId = portalId;
    ErrorReporter::Setup();
}

void OpenStorePage() {
    phone::Get<phone::Links>().Open(std::string(BuildSettings::storePage));
}

void ReturnToLogin() {
    ServiceScreens::Get().ClearContext();
    AuthController::i->ShowLoginScreen();
}

} // namespace

std::shared_ptr<ServiceCall> ServiceCall::Start(Invocation invocation) {
    auto call = std::make_shared<ServiceCall>(std::move(invocation));
    if (SmartCoroutine::Initialized())
        Handler::Process(RpcCall(call));
    else
        Log::d(fmt::format("Skipping: {}.{} because SmartCoroutine is not initialized", call->_invocation.service,
                           call->_invocation.method));
    return call;
}

Routine ServiceCall::RpcCall(std::shared_ptr<ServiceCall> call) {
    while (true) {
        Services::NotifyAll(RequestStatus::START);
        std::optional<PostRequest> request;
        if (!Guarded([&] { request = call->BuildRequest(); })) {
            co_await NextFrame(); // the caller has yet to set its callbacks
            call->Fail(Error("BAD_REQUEST"), false);
            co_return;
        }

        const HttpResponse response = co_await HttpClient::GetInstance().Execute(*request);
        Next next = Next::End;
        if (!Guarded([&] { next = call->ProcessResponse(response); })) call->Close(false);
        if (next == Next::End) co_return;

        Log::w("Retrying...");
        co_await WaitForSeconds(UserProfile::config->requestRetryDelay);
    }
}

PostRequest ServiceCall::BuildRequest() const {
    PostRequest request(Options::PortalHost() + "/serviceCall");
    request.AddField("service", _invocation.service);
    request.AddField("method", _invocation.method);
    request.AddBinaryData("args", _invocation.args.Serialize());
    request.AddHeader("Protocol-Version", ProtocolVersion());
    request.AddClientHeaders();
    return request;
}

ServiceCall::Next ServiceCall::ProcessResponse(const HttpResponse& response) {
    if (response.networkError || response.status == notFound || response.status >= 500) return ProcessOutage(response);

    if (response.status == unauthorized && !IsAuthRequest()) {
        if (_isResend) return ProcessRefusal(response, {});
        SignInAgain();
    } else if (IsProtocolMismatch(response)) {
        ProtocolMismatch(response);
    } else if (IsAuthRequest() && !HasSession()) {
        Log::w("No session id");
        Fail(ErrorOf(response, Decode(response).value_or(nullptr)), false);
    } else {
        AdoptPortalId(response);
        if (response.status < 400 && !response.IsSuccess()) return ProcessRefusal(response, {});
        const std::optional<WireValue> body = Decode(response);
        if (!body)
            Fail(ErrorOf(response, {}), false);
        else if (response.IsSuccess())
            ProcessResult(response, *body);
        else
            return ProcessRefusal(response, *body);
    }
    return Next::End;
}

ServiceCall::Next ServiceCall::ProcessOutage(const HttpResponse& response) {
    const std::string problem = response.error.value_or("");
    if (response.networkError) {
        Warn("Service call network error: " + problem);
        return RetryOrFail(Error("NO_CONNECTION", {0}), false);
    }
    if (response.status == badGateway || response.status == unavailable) {
        Warn("Service call error 50x: " + problem);
        Fail(Error("SERVER_MAINTENANCE", {int64_t{response.status}}), false);
        return Next::End;
    }
    if (response.status == notFound) {
        Warn("Service call error: " + problem);
        Fail(Error("SERVER_DOWN", {int64_t{response.status}}), false);
        return Next::End;
    }
    Warn(fmt::format("Server error: {}; Error message: {}", response.status, problem));
    return RetryOrFail(Error("TRY_AGAIN_LATER"), true);
}

ServiceCall::Next ServiceCall::ProcessRefusal(const HttpResponse& response, const WireValue& body) {
    Warn(fmt::format("Service error: {}; Error message: {}", response.status, response.error.value_or("")));
    const Ptr<FServiceError> error = ErrorOf(response, body);
    if (error->cause == "TRY_AGAIN_LATER") return RetryOrFail(error, false);
    ServerCodeError(error);
    return Next::End;
}

void ServiceCall::ProcessResult(const HttpResponse& response, const WireValue& result) {
    if (result.IsNull() && _invocation.needsResult) {
        Warn("Response processing failed: the result is absent");
        return Fail(ErrorOf(response, result), false);
    }
    try {
        _invocation.checkResult(result);
    } catch (const WireError& error) {
        Warn(fmt::format("Response processing failed: {}", error.what()));
        return Fail(ErrorOf(response, result), false);
    }
    onSuccess(result);
    Close(true);
}

void ServiceCall::ProtocolMismatch(const HttpResponse& response) {
    Log::w(fmt::format("Got SC_CONFLICT for {}/serviceCall calling {}.{}", Options::PortalHost(), _invocation.service,
                       _invocation.method));
    ServiceScreens& screens = ServiceScreens::Get();
    screens.ShowLoadingError("key.error.protocol_version_mismatch", false);
    screens.ShowMessage(Localized("key.error.update_application"), OpenStorePage);
    Fail(Error("PROTOCOL_MISMATCH", {int64_t{response.status}}), true);
}

void ServiceCall::ServerCodeError(const Ptr<FServiceError>& error) {
    if (error->cause == "SESSION_GONE" && ServiceScreens::Get().HasWorldScreen()) {
        ServiceScreens::Get().ShowMessage(error->GetLocalizedMessage(),
                                          [] { AuthController::i->SignOutSocial(ReturnToLogin); });
        Fail(error, true);
    } else if (error->cause == "USER_BANNED") {
        if (IsAuthRequest())
            ServiceScreens::Get().ShowErrorNotice(error->GetLocalizedMessage());
        else
            ServiceScreens::Get().ShowMessage(error->GetLocalizedMessage(), ReturnToLogin);
        Fail(error, true);
    } else if (error->cause == "USER_NOT_FOUND" && _invocation.method != "signIn" &&
               _invocation.method != "getConfig") {
        // The caller belonged to the session that ends here, so it is not called back. The configuration names no
        // user, and the start-up waits for its answer: that caller is told, and asks again.
        Close(false);
        ServiceScreens::Get().ClearContext();
        AuthController::i->SignInSilentlyWithRetry();
    } else {
        if (error->cause == "TOO_HIGH_SPEED_FOR_USE")
            ServiceScreens::Get().ShowErrorNotice(Localized("key.ServiceException.Cause.TOO_HIGH_SPEED_FOR_USE"));
        Fail(error, false);
    }
}

std::optional<WireValue> ServiceCall::Decode(const HttpResponse& response) const {
    try {
        return response.body.empty() ? WireValue() : SerializerContext::PORTAL.Deserialize(response.body);
    } catch (const WireError& error) {
        error.LogUnreadMessages();
        Warn(fmt::format("Response processing failed: {}", error.what()));
        Log::e(error);
        return std::nullopt;
    }
}

void ServiceCall::SignInAgain() {
    Log::d("Not authorised. Resending command.");
    const std::shared_ptr<ServiceCall> self = shared_from_this();
    AuthController::i->Relogin([self] { self->Resend(); }, [self] { self->Close(false); });
}

void ServiceCall::Resend() const {
    Log::d(fmt::format("Resending command: {}.{}(..)", _invocation.service, _invocation.method));
    const std::shared_ptr<ServiceCall> again = Start(_invocation);
    again->onSuccess = onSuccess;
    again->onFail = onFail;
    again->maxRetries = maxRetries;
    again->kept = kept;
    again->_isResend = true;
}

ServiceCall::Next ServiceCall::RetryOrFail(const Ptr<FServiceError>& error, bool silent) {
    if (_retriesDone < maxRetries) {
        ++_retriesDone;
        return Next::Retry;
    }
    Fail(error, silent);
    return Next::End;
}

void ServiceCall::Fail(const Ptr<FServiceError>& error, bool silent) {
    Close(false);
    const std::string message = error->GetLocalizedMessage();
    Log::w("Async fail: " + message);
    if (onFail)
        onFail(error);
    else if (!silent)
        Log::w(message);
}

void ServiceCall::Close(bool succeeded) {
    if (!std::exchange(_closed, true)) Services::NotifyAll(succeeded ? RequestStatus::SUCCESS : RequestStatus::FAIL);
}

void ServiceCall::Warn(const std::string& problem) const {
    Log::w(fmt::format("{}; Service: {}; Method: {}; Args: {}", problem, _invocation.service, _invocation.method,
                       _invocation.args.ToString()));
}

bool ServiceCall::IsAuthRequest() const {
    return _invocation.service == "AuthService";
}

} // namespace KorvelithGo
