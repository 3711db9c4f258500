// The view of the screen that welcomes a new creature.
#pragma once

namespace KorvelithGo {

void RegisterRegisterViews();

} // namespace KorvelithGo
