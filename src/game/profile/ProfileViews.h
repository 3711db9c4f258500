// The views of the profile feature, each registered under its panel's resource path.
#pragma once

namespace KorvelithGo {

void RegisterNicknameViews();
void RegisterJournalViews();
void RegisterSettingsViews();
void RegisterRateUsViews();
void RegisterDebugViews();
void RegisterInfoViews();
void RegisterMentorshipViews();
void RegisterProfileScreenViews();
void RegisterBuddyViews();

} // namespace KorvelithGo
