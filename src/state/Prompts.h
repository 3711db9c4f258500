// The prompts that the server asks for. They open only at a moment when a dialog may appear of its own accord.
#pragma once

#include "engine/core/Callback.h"
#include "protocol/Ptr.h"

namespace KorvelithGo {
class FAllianceChooseRequest;
}

namespace KorvelithGo::Prompts {

/// No camera flight, no other window and no fade: the shell plugs in its answer. Without one, no prompt opens.
inline engine::Callback<bool()> canShowSuddenDialog;

/// Behind a fade, the alliance choice for the request, whose closing unchosen tells the server that it was seen. The
/// feature that has the choice plugs it in.
inline engine::Callback<void(Ptr<FAllianceChooseRequest>)> showAllianceChoice;

/// The handlers of the prompts, the notices and the analytics events.
void Register();

} // namespace KorvelithGo::Prompts
