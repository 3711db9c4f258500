/*
 * Passes messages to the engine's logger. Information and warnings get the place of the call in
 * front, while errors go out as they are. Each path that writes first makes sure that the stack
 * trace depths are set.
 */
#include "util/Log.h"

#include "engine/core/Logger.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

using engine::Logger;
using engine::LogKind;

void ChooseStackTracesOnce() {
    static bool chosen = false;
    // The exchange returns the old flag, so only the first call gets past this line.
    if (std::exchange(chosen, true)) return;
    Logger::SetStackTraceDepth(LogKind::Warning, engine::StackTraceDepth::None);
    Logger::SetStackTraceDepth(LogKind::Log, engine::StackTraceDepth::None);
    Logger::SetStackTraceDepth(LogKind::Error, engine::StackTraceDepth::Full);
    Logger::SetStackTraceDepth(LogKind::Exception, engine::StackTraceDepth::Full);
}

void WriteWithPlace(LogKind kind, std::string_view msg, std::source_location where) {
    ChooseStackTracesOnce();
    Logger::Write(kind, fmt::format("{0}:{1} # {2}", Log::GetFileName(where.file_name()), where.line(), msg));
}

} // namespace

void Log::i(std::string_view msg, std::source_location where) {
    WriteWithPlace(LogKind::Log, msg, where);
}

void Log::w(std::string_view msg, std::source_location where) {
    WriteWithPlace(LogKind::Warning, msg, where);
}

// Takes no place of call; errors are set to carry a full stack trace instead.
void Log::e(std::string msg) {
    ChooseStackTracesOnce();
    Logger::Error(std::move(msg));
}

void Log::e(const std::exception& ex) {
    ChooseStackTracesOnce();
    Logger::Exception(ex);
}

} // namespace KorvelithGo
