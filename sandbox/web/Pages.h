// The few pages meant for a browser: the agreements, the store, and the stand-in for signing in with Apple.
#pragma once

#include "sandbox/web/Exchange.h"

namespace sandbox {

/// 404 for a path that is no page.
Reply AnswerPage(const Request& request);

} // namespace sandbox
