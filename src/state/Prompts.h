// The prompts that the server asks for. They open only at a moment when a dialog may appear of its own accord.
#pragma once

#include "engine/core/Callback.h"

namespace KorvelithGo::Prompts {

/// No camera flight, no other window and no fade: the shell plugs in its answer. Without one, no prompt opens.
inline engine::Callback<bool()> canShowSuddenDialog;

/// The handlers of the prompts, the notices and the analytics events.
void Register();

} // namespace KorvelithGo::Prompts
