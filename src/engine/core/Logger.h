// The log of the process: writes each entry to standard error and hands it to the listeners. Main thread only.
#pragma once

#include "engine/core/Callback.h"

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

enum class LogKind { Error, Assert, Warning, Log, Exception };

std::string_view ToString(LogKind kind);

struct LogEntry {
    LogKind kind = LogKind::Log;
    std::string text;
    std::string stackTrace; ///< empty unless the kind asks for one

    bool IsFault() const { return kind != LogKind::Warning && kind != LogKind::Log; }
};

enum class StackTraceDepth { None, OwnFrames, Full };

class Logger {
public:
    using Listener = Callback<void(const LogEntry&)>;

    static void Write(LogKind kind, std::string text);
    static void Info(std::string text) { Write(LogKind::Log, std::move(text)); }
    static void Warning(std::string text) { Write(LogKind::Warning, std::move(text)); }
    static void Error(std::string text) { Write(LogKind::Error, std::move(text)); }
    static void Exception(const std::exception& exception);

    /// What a listener logs is printed, but reaches no listener.
    static void AddListener(Listener listener);
    static void RemoveListener(const Listener& listener);

    static void SetStackTraceDepth(LogKind kind, StackTraceDepth depth);
    /// Plain entries are printed only when verbose.
    static void SetVerbose(bool verbose);
};

/// The name of a type as it is written in the source.
std::string TypeName(const std::type_info& type);

/// Runs `step`, and logs an exception instead of letting it out. Tells whether it ran to its end.
template <std::invocable Step>
bool Guarded(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& exception) {
        Logger::Exception(exception);
    } catch (...) {
        Logger::Write(LogKind::Exception, "an exception of an unknown type");
    }
    return false;
}

} // namespace engine
