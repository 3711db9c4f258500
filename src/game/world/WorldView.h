// The world screen's template.
#pragma once

namespace KorvelithGo {

void RegisterWorldView();

} // namespace KorvelithGo
