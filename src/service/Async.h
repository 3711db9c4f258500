// A call to the game server whose result is a T. A stub makes it, and the caller chains the rest in the same step:
//
//     Services::Item.GetUserItems().OnSuccess(Bind(this, &Bag::Show)).OnFail(FadeNotification::ShowError);
//
// The call is on its way already and need not be kept. No callback runs before the caller's step has ended.
#pragma once

#include "service/ServiceCall.h"

#include <memory>
#include <string>

namespace KorvelithGo {

template <class T>
class Async {
public:
    /// An absent message fails the call unless `mayBeAbsent`: its callers then take it as an answer.
    Async(std::string service, std::string method, CallArguments args, bool mayBeAbsent)
        : _call(ServiceCall::Start(
              {std::move(service), std::move(method), std::move(args), CheckResult, isA<T, Ptr> && !mayBeAbsent})) {}

    /// A message is absent only where the method's result may be.
    Async OnSuccess(Callback<void(T)> onSuccess) const {
        _call->onSuccess = [onSuccess = std::move(onSuccess)](const WireValue& result) { onSuccess(Convert(result)); };
        return *this;
    }

    Async OnFail(Callback<void(Ptr<FServiceError>)> onFail) const {
        _call->onFail = std::move(onFail);
        return *this;
    }

    /// One budget for lost connections, server faults and "TRY_AGAIN_LATER". The calls behind it wait meanwhile.
    Async RetryOnTryAgainLaterError(int times) const {
        _call->maxRetries = times;
        return *this;
    }

    /// Keeps `value` until the call has ended, whether it was answered, refused or given up with no callback.
    Async Keeping(std::shared_ptr<const void> value) const {
        _call->kept = std::move(value);
        return *this;
    }

    /// A failure is logged once, and that is all.
    Async Silent() const {
        return OnFail([] {});
    }

private:
    static T Convert(const WireValue& result) {
        if constexpr (isA<T, std::vector>)
            if (result.IsNull()) return {};
        return result.As<T>();
    }
    static void CheckResult(const WireValue& result) { Convert(result); }

    std::shared_ptr<ServiceCall> _call;
};

} // namespace KorvelithGo
