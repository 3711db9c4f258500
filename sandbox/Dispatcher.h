// Takes a call to the handler of its method, with the arguments checked by count and class against the schema.
#pragma once

#include "protocol/Methods.h"
#include "protocol/WireValue.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace sandbox {

/// A call that reached no handler. The text names the method.
struct DispatchError : std::runtime_error {
    // UnknownMethod means that the protocol has no such method, NoHandler that it has one but
    // nothing was registered for it, and BadArguments that the handler was found but its arguments
    // did not fit.
    enum class Reason { UnknownMethod, NoHandler, BadArguments };

    DispatchError(Reason why, const std::string& text) : std::runtime_error(text), reason(why) {}

    Reason reason;
};

/// `Context` is what a handler gets before its arguments; it may be only declared.
template <class Context>
class Dispatcher {
public:
    using WireValue = KorvelithGo::WireValue;

    /// `handler(context, arguments...)` returns the method's result, or nothing where the schema gives it none.
    template <class Result, class... Parameters, class Handler>
    void On(const KorvelithGo::Method<Result(Parameters...)>& method, Handler handler) {
        // Wraps the typed handler in a function of one common signature, so that handlers of
        // different types fit in one map. The method and the handler are captured by value, as the
        // wrapper outlives this call.
        auto unpacking = [method, handler = std::move(handler)](Context& context, const WireValue& arguments) {
            // The wrapper is not mutable, so the handler is called as const; one with a mutable
            // call operator does not compile.
            const auto call = [&](Parameters&&... each) { return std::invoke(handler, context, std::move(each)...); };
            // All arguments are converted before the handler starts, so a bad one is reported
            // before the handler has changed anything.
            auto unpacked = Unpack<Parameters...>(method, arguments, std::index_sequence_for<Parameters...>());
            if constexpr (std::is_void_v<std::invoke_result_t<const Handler&, Context&, Parameters...>>) {
                static_assert(std::is_same_v<Result, WireValue>, "this method has a result");
                std::apply(call, std::move(unpacked));
                return WireValue();
            } else {
                // Converting to the schema's result type first makes the reply carry that type,
                // even where the handler returns something merely convertible to it. The braces
                // reject a narrowing conversion.
                Result result{std::apply(call, std::move(unpacked))};
                return WireValue(std::move(result));
            }
        };
        // try_emplace leaves an existing entry alone, so a second registration is reported instead
        // of replacing the first.
        if (!_handlers.try_emplace({method.service, method.name}, std::move(unpacking)).second) {
            throw std::logic_error(fmt::format("{}.{} has two handlers", method.service, method.name));
        }
    }

    bool Handles(std::string_view service, std::string_view method) const {
        return _handlers.contains({service, method});
    }

    /// `arguments` is the decoded object array. Throws a `DispatchError`, or whatever the handler throws.
    WireValue Invoke(Context& context, std::string_view service, std::string_view method,
                     const WireValue& arguments) const {
        if (const auto handler = _handlers.find({service, method}); handler != _handlers.end()) {
            return handler->second(context, arguments);
        }
        // The schema is consulted only after the lookup has failed, to tell a method without a
        // handler from a name that does not exist.
        if (KorvelithGo::FindMethod(service, method)) {
            throw DispatchError(DispatchError::Reason::NoHandler, fmt::format("{}.{} has no handler", service, method));
        }
        throw DispatchError(DispatchError::Reason::UnknownMethod, fmt::format("{}.{} is no method", service, method));
    }

private:
    // Positions pairs each parameter with its place in the array: for parameters A and B, the
    // return expands to values[0] as A and values[1] as B.
    template <class... Parameters, std::size_t... Positions>
    static std::tuple<Parameters...> Unpack(const KorvelithGo::MethodInfo& method, const WireValue& arguments,
                                            std::index_sequence<Positions...>) {
        using KorvelithGo::WireError;
        try {
            const auto& values = arguments.Items(KorvelithGo::ClassId::ObjectArray);
            // The count must be checked first, since the expansion below indexes the array without
            // a check of its own.
            if (values.size() != sizeof...(Parameters)) {
                throw WireError(fmt::format("{} arguments for {}", values.size(), sizeof...(Parameters)));
            }
            for (std::size_t position = 0; position < values.size(); ++position) {
                // A null passes only where the method marks that position as optional. The message
                // counts from one, so position 0 is reported as argument 1.
                if (values[position].IsNull() && !method.IsOptional(position)) {
                    throw WireError(fmt::format("argument {} is absent", position + 1));
                }
            }
            return {values[Positions].template As<Parameters>()...};
        } catch (const WireError& error) {
            // Only errors from unpacking are turned into a DispatchError here; the handler runs
            // outside this block, so its own exceptions pass through unchanged.
            throw DispatchError(DispatchError::Reason::BadArguments,
                                fmt::format("{}.{}: {}", method.service, method.name, error.what()));
        }
    }

    // The keys are views and own no text, so the service and method names given to On must live as
    // long as the dispatcher.
    std::map<std::pair<std::string_view, std::string_view>, std::function<WireValue(Context&, const WireValue&)>>
        _handlers;
};

} // namespace sandbox
