// What the server's updates do to the world.
#pragma once

namespace KorvelithGo {

void RegisterWorldUpdates();

} // namespace KorvelithGo
