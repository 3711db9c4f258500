// The 3D parts of the catching scenes, shared by the catching scene and the throw-practice scene.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class CatchBall;
class CatchEnvironment;

namespace scenery {

/// The camera tagged as the main one, with the day's sky and fog.
Camera& AddCamera(GameObject& parent);
/// The three looks, with the camera's sky and fog following the one shown.
CatchEnvironment& AddEnvironment(GameObject& parent, Camera& camera);
/// The ball with its three models, its touch area, its spin and spawn effects and its shadow.
CatchBall& AddBall(GameObject& parent);
/// The sight ring, as the template "Particles/FX_target" builds it.
void BuildSightRing(GameObject& root);
/// Sparks that burst from the spot where a creature vanishes, or where a ball lands.
void BuildPuff(GameObject& root, Color color);
/// The sparkles that a meal gives off; the scene colours them by the food.
void BuildFeedSparkles(GameObject& root);
/// Hearts, or a swirl that the food's picture fills.
void BuildFeedReaction(GameObject& root);

} // namespace scenery
} // namespace KorvelithGo
