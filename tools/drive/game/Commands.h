// The commands that know the game, one file a topic. Client::AddCommands calls each.
#pragma once

#include "engine/Forward.h"
#include "tools/drive/core/CommandTable.h"

#include <vector>

namespace drive {

void AddBattleCommands(CommandTable& table);
void AddPhoneCommands(CommandTable& table);
void AddMotionCommands(CommandTable& table);
void AddSandboxCommands(CommandTable& table);
void AddWorldCommands(CommandTable& table);
void AddCatchingCommands(CommandTable& table);
void AddProfileCommands(CommandTable& table);
void AddReturnCommands(CommandTable& table);
void AddSignOutCommands(CommandTable& table);
void AddAccountCommands(CommandTable& table);
void AddLateCommands(CommandTable& table);
void AddStockCommands(CommandTable& table);
void AddBackKeyCommands(CommandTable& table);

/// Holds the phone as at the start, as a player does who looks at the screen.
void RaisePhone();

/// Where the phone stands, at once.
void PutPhoneAt(double latitude, double longitude);
void AddShopCommands(CommandTable& table);

/// What the last `phone ad-consent` said, or the consent given.
void ApplyAdConsent();
/// What the last `terms` said, or accepted.
void ApplyTermsSetting();

/// A script's English texts then stand for those of the language that the game speaks.
void TranslateScripts();

/// By its name, such as "German".
void SetPhoneLanguage(const std::string& name);

} // namespace drive
