/*
 * Keeps one process-wide state of listeners and settings. Write prints an entry, then captures a
 * stack trace if its kind asks for one and passes both to the listeners; the other logging calls
 * end in Write.
 */
#include "engine/core/Logger.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace engine {
namespace {

// In the order of LogKind, whose values index this array and the depths.
constexpr std::array<std::string_view, 5> kindNames{"Error", "Assert", "Warning", "Log", "Exception"};

struct State {
    std::vector<Logger::Listener> listeners;
    std::array<StackTraceDepth, kindNames.size()> depths{};
    bool verbose = false;
    bool notifying = false;
};

State& TheState() {
    static State state;
    return state;
}

template <class T>
using Malloced = std::unique_ptr<T, decltype([](void* memory) { std::free(memory); })>;

/// One "module(+offset)" a line, for addr2line.
std::string CaptureStackTrace(StackTraceDepth depth) {
    if (depth == StackTraceDepth::None) return {};
    std::array<void*, 48> frames{};
    const int count = backtrace(frames.data(), int(frames.size()));
    // The array and its strings are one allocated block, so a single free releases them all.
    const Malloced<char*> symbols(backtrace_symbols(frames.data(), count));
    if (!symbols) return {};

    std::string trace;
    for (std::string_view frame : std::span(symbols.get(), count)) {
        // Turns "/usr/lib/libm.so.6(+0x1f) [0x7f]" into "libm.so.6(+0x1f)". Without a slash, npos
        // + 1 wraps to 0 and nothing is cut from the front.
        frame = frame.substr(0, frame.rfind(" ["));
        frame.remove_prefix(frame.rfind('/') + 1);
        if (depth == StackTraceDepth::OwnFrames && frame.find(".so") != frame.npos) continue;
        if (!trace.empty()) trace += '\n';
        trace += frame;
    }
    return trace;
}

} // namespace

std::string_view ToString(LogKind kind) {
    return kindNames.at(size_t(kind));
}

void Logger::Write(LogKind kind, std::string text) {
    State& state = TheState();
    if (kind != LogKind::Log || state.verbose)
        std::fputs(fmt::format("{}: {}\n", ToString(kind), text).c_str(), stderr);
    // Stops a listener that logs from calling itself without end.
    if (state.notifying) return;

    const LogEntry entry{kind, std::move(text), CaptureStackTrace(state.depths.at(size_t(kind)))};
    state.notifying = true;
    // Walks a copy, so a listener may add or remove others. Guarded keeps a throwing one from
    // skipping the rest or leaving the flag set; its failure is logged through Write, but only
    // printed.
    for (const Listener& listener : std::vector(state.listeners))
        Guarded([&] { listener(entry); });
    state.notifying = false;
}

void Logger::Exception(const std::exception& exception) {
    Write(LogKind::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}

void Logger::AddListener(Listener listener) {
    TheState().listeners.push_back(std::move(listener));
}

void Logger::RemoveListener(const Listener& listener) {
    std::erase(TheState().listeners, listener);
}

void Logger::SetStackTraceDepth(LogKind kind, StackTraceDepth depth) {
    TheState().depths.at(size_t(kind)) = depth;
}

void Logger::SetVerbose(bool verbose) {
    TheState().verbose = verbose;
}

std::string TypeName(const std::type_info& type) {
    const Malloced<char> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    // Demangling gives null on failure, and the mangled name then serves.
    return name ? name.get() : type.name();
}

} // namespace engine
