// The tips page's view, a tab of the info dialog.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

void BuildAdvicePage(GameObject& root);

} // namespace KorvelithGo
