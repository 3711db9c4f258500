/*
 * Builds two sets of particle systems as named children of a given root. Both builders pass their
 * settings through System, which adds the child and fixes the blend mode. The evolution's names
 * are a contract with EvolveStage, which finds the systems by them.
 */
#include "game/collection/powerup/PowerUpEffects.h"

#include "engine/particles/ParticleSystem.h"
#include "shell/kit/Theme.h"

namespace KorvelithGo {
namespace {

// Overrides whatever blend the settings carry, so overlapping particles add up to brighter light.
// The settings are taken by value and moved on into the component.
void System(GameObject& root, std::string name, ParticleSettings settings) {
    settings.blend = Blend::Additive;
    root.AddChild(std::move(name)).Add<ParticleSystem>(std::move(settings));
}

} // namespace

void BuildEnhanceFx(GameObject& root) {
    System(root, "Glow", {.rate = 3, .lifetime = 1.6f, .size = {1.2f, 1.6f}, .color = kit::gold.WithAlpha(0.55f)});
    // Rising at 0.7 for 1.2 to 2 seconds, a spark climbs about 0.84 to 1.4 units before it dies.
    System(root, "Rising",
           {.rate = 36,
            .shape = ParticleShape::Ring,
            .radius = 0.55f,
            .lifetime = {1.2f, 2},
            .velocity = {0, 0.7f, 0},
            .orbit = 60,
            .size = {0.05f, 0.11f},
            .color = kit::gold,
            .otherColor = kit::card,
            .sprite = ParticleSprite::Spark});
    System(root, "Stars",
           {.rate = 8,
            .radius = 0.6f,
            .lifetime = {0.8f, 1.4f},
            .speed = {0.1f, 0.4f},
            .size = {0.08f, 0.16f},
            .spin = {-120, 120},
            .color = kit::card,
            .sprite = ParticleSprite::Star});
}

void BuildEvolveFx(GameObject& root) {
    // EvolveStage turns this off at the start, on at gatherAt and off again at the change. It
    // climbs at half the speed of the power-up's ring but orbits more than twice as fast, so it
    // reads as winding round the creature rather than rising.
    System(root, "Swirl",
           {.rate = 60,
            .shape = ParticleShape::Ring,
            .radius = 0.9f,
            .lifetime = {1.4f, 2.2f},
            .velocity = {0, 0.35f, 0},
            .orbit = 140,
            .size = {0.05f, 0.12f},
            .color = kit::moonlight,
            .otherColor = kit::dungeon,
            .sprite = ParticleSprite::Spark});
    // Runs for the whole evolution, spread over a wide, flat box instead of a ring.
    System(root, "Motes",
           {.rate = 14,
            .shape = ParticleShape::Box,
            .box = {2.4f, 0.2f, 1.2f},
            .lifetime = {2, 3.5f},
            .velocity = {0, 0.4f, 0},
            .size = {0.03f, 0.07f},
            .color = kit::gold,
            .sprite = ParticleSprite::Dot});
    // Without playOnEnable off, it would go off as soon as the stage is shown instead of at the
    // change. Its particles live at most 1.8 seconds, within the duration of 2.
    System(root, "Burst",
           {.duration = 2,
            .loop = false,
            .playOnEnable = false,
            .bursts = {{0, 70}},
            .radius = 0.2f,
            .lifetime = {0.9f, 1.8f},
            .speed = {1.2f, 2.6f},
            .drag = 1.4f,
            .size = {0.08f, 0.2f},
            .spin = {-180, 180},
            .color = kit::card,
            .otherColor = kit::gold,
            .sprite = ParticleSprite::Star});
}

} // namespace KorvelithGo
