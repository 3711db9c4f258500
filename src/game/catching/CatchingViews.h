// The views of the catching feature, registered by its Register function.
#pragma once

#include <string_view>

namespace KorvelithGo {

namespace catchingTemplates {
inline constexpr std::string_view runAway = "Particles/FX_runAway";
inline constexpr std::string_view throwPractice = "Screens/ThrowPracticeScreen";
} // namespace catchingTemplates

void RegisterGotchaView();
void RegisterThrowPracticeView();

} // namespace KorvelithGo
