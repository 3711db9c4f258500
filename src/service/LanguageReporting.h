// Keeps the server and the device record told of the language in force.
#pragma once

namespace KorvelithGo {

/// Once, at start-up.
void RegisterLanguageReporting();

} // namespace KorvelithGo
