// Draws the questions that a real phone would ask in windows of its own.
#pragma once

namespace KorvelithGo {

/// From now on the desktop phone's sheets show over everything, and outlive a session reset.
void PresentPhoneSheets();

} // namespace KorvelithGo
