// The catching feature: the catching scene, its views and texts, and the throw-practice scene.
#pragma once

namespace KorvelithGo {

void RegisterCatching();

/// The practice scene in place of the game, for tuning the throw.
void BuildThrowPracticeScene();

} // namespace KorvelithGo
