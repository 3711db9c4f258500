// What ends a run: a line that could not be carried out, or an expectation that was not met.
#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace drive {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace drive
