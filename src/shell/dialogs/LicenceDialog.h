// Turns a text from the server into paragraphs whose links can be tapped.
#pragma once

#include "engine/core/Template.h"
#include "util/Prelude.h"

namespace KorvelithGo::LicenceDialog {

/// One copy of `paragraph` a line. An address between <a> and </a> shows in blue and makes its line a button, if the
/// phone may open it.
void fillRtfContent(const std::string& text, const Template& paragraph, GameObject& container);

/// Makes a tap on `object` open the address, if the phone may open it.
void LinkTo(GameObject& object, const std::string& address);

} // namespace KorvelithGo::LicenceDialog
