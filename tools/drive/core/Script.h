// The lines to run: those of a file, or those of standard input as they come.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace drive {

class Script {
public:
    /// "-" is standard input. The first `linesDone` lines were run by earlier processes.
    explicit Script(const std::string& path, size_t linesDone = 0);

    std::optional<std::string> Next();
    /// Of the line that Next gave last, from 1.
    size_t LineNumber() const { return _lineNumber; }
    /// The lines after that one; not known for standard input.
    std::optional<std::span<const std::string>> Ahead() const;

private:
    std::optional<std::vector<std::string>> _lines;
    size_t _lineNumber;
};

} // namespace drive
