// The kinds of reply that the sandbox gives.
#pragma once

#include "sandbox/Refusal.h"
#include "sandbox/web/Exchange.h"

namespace sandbox {

Reply Success(const WireValue& result);
Reply Refused(const Refusal& refusal);
Reply PlainText(std::string text);
/// Both are HTML.
Reply Page(std::string_view title, std::string_view content);

} // namespace sandbox
