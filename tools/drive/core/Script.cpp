/*
 * Gives out lines from a list read whole at the start, or from standard input as they come, and
 * counts them. For a file the count is also the index of the next line.
 */
#include "tools/drive/core/Script.h"

#include "engine/format/Strings.h"
#include "engine/storage/Files.h"
#include "tools/drive/core/Failure.h"

#include <unistd.h>

namespace drive {
namespace {

/// Byte by byte, so that the process that follows a restart finds the rest unread.
std::optional<std::string> ReadStandardInput() {
    std::string line;
    for (char byte = 0; read(STDIN_FILENO, &byte, 1) == 1; line += byte)
        if (byte == '\n') return line;
    // Input that ends without a newline still gives its last line; an empty line is an empty
    // string, not the end.
    return line.empty() ? std::nullopt : std::optional(line);
}

} // namespace

Script::Script(const std::string& path, size_t linesDone) : _lineNumber(linesDone) {
    if (path == "-") return;
    const std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text) Fail("cannot read {}", path);
    _lines = engine::strings::Split(*text, "\n");
    // Ahead takes its span from here, which must not start past the end.
    _lineNumber = std::min(_lineNumber, _lines->size());
}

std::optional<std::string> Script::Next() {
    if (_lines) return _lineNumber < _lines->size() ? std::optional((*_lines)[_lineNumber++]) : std::nullopt;
    std::optional<std::string> line = ReadStandardInput();
    if (line) ++_lineNumber;
    return line;
}

std::optional<std::span<const std::string>> Script::Ahead() const {
    if (!_lines) return std::nullopt;
    return std::span(*_lines).subspan(_lineNumber);
}

} // namespace drive
