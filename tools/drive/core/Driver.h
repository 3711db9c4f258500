// Runs a script against a subject, from the command line to the exit code.
#pragma once

#include "tools/drive/core/Subject.h"

#include <span>

namespace drive {

/// `arguments` are those of main. At a `restart` it does not return: the program takes its own place, and goes on.
int Drive(Subject& subject, std::span<char* const> arguments);

} // namespace drive
