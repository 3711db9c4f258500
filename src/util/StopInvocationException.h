// Thrown by a click handler that has refused an action and said so: the button skips the click's other handlers.
#pragma once

#include <exception>

namespace KorvelithGo {

class StopInvocationException : public std::exception {};

} // namespace KorvelithGo
