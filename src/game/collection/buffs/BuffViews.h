// The views of the buff indicators: one indicator, and the columns that the screens put them in.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo {

void RegisterBuffViews();

/// A column of indicators of the controller's kind, for a screen's view.
template <class Controller>
kit::Node BuffColumn();

} // namespace KorvelithGo
