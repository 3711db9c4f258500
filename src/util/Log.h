// The game's front to the log. The place of the call is filled in by the compiler.
#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

namespace KorvelithGo {

class Log {
public:
    /// The debug level has no output.
    static void d(std::string_view /*msg*/) {}
    static void i(std::string_view msg, std::source_location where = std::source_location::current());
    static void w(std::string_view msg, std::source_location where = std::source_location::current());
    static void e(std::string msg);
    static void e(const std::exception& ex);

    static std::string_view GetFileName(std::string_view filePath) { return filePath.substr(filePath.rfind('/') + 1); }
};

} // namespace KorvelithGo
