// Passes the client's errors to the phone's reporter, with the server and the player that they are about.
#pragma once

#include "phone/IErrorReporter.h"

namespace KorvelithGo::ErrorReporter {

inline phone::IErrorReporter& Instance() {
    return phone::Get<phone::IErrorReporter>();
}

/// Sets the reporter up with the server, the portal id and the user of this moment.
void Setup();

} // namespace KorvelithGo::ErrorReporter
