// The views of the shared dialogs and notices.
#pragma once

namespace KorvelithGo {

void RegisterPromptViews();
void RegisterNoticeViews();
void RegisterAccountViews();

} // namespace KorvelithGo
