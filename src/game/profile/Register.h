// The profile feature: the settings, the nickname, the journal and the developer tools.
#pragma once

namespace KorvelithGo {

void RegisterProfile();

} // namespace KorvelithGo
