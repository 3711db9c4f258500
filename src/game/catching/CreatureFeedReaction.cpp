/*
 * Shows the particle systems that belong to a food and, for the swirl, swaps in that food's
 * picture.
 */
#include "game/catching/CreatureFeedReaction.h"

#include "engine/particles/ParticleSystem.h"
#include "shell/resources/Sprites.h"

namespace KorvelithGo {

void CreatureFeedReaction::SetTypes(ItemType food, CreatureType candyType) {
    // All four go off first, so a second meal leaves nothing of the first, and an unlisted food
    // shows nothing.
    for (const Ref<ParticleSystem>& system : {heartsPrimary, heartsSecondary, major, dots})
        if (system) system->Object().SetActive(false);
    const auto show = [](const Ref<ParticleSystem>& system) {
        if (system) system->Object().SetActive(true);
    };
    switch (food) {
    case ItemType::FOOD_CATCH_CHANCE: show(heartsPrimary), show(heartsSecondary); break;
    case ItemType::FOOD_MORE_DUST: show(major), show(dots), Repaint(dustMaterial); break;
    case ItemType::FOOD_CALM_DOWN: show(major), show(dots), Repaint(spiralMaterial); break;
    case ItemType::FOOD_MORE_CANDIES:
        show(major), show(dots);
        Repaint(Sprites::GetCandyByName(candyType));
        break;
    default: break;
    }
}

void CreatureFeedReaction::Repaint(TexturePtr picture) {
    // Without a picture the swirl keeps its last look.
    if (!major || !picture) return;
    // A system's look is fixed when it is made, so a new one takes the old one's place.
    ParticleSettings settings = major->Settings();
    settings.texture = std::move(picture);
    // Taken before Remove, while major still leads to the object; major then points at the new
    // system, so the next call works on that one.
    GameObject& holder = major->Object();
    major->Remove();
    major = &holder.Add<ParticleSystem>(std::move(settings));
}

} // namespace KorvelithGo
