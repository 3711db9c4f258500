/*
 * Starts a burst made of four particle systems and an optional animator, tinted by the kind of
 * ball. Play puts the whole tree on the "Gotcha" layer, sets the colours and only then starts the
 * systems, so that the first particles already have them. A particle system that is not set is
 * skipped.
 */
#include "game/catching/BallCatchEffect.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "protocol/EnumTraits.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

Color FromRgba(uint32_t rgba) {
    // For 0xFFA30F37 the channels are 255, 163, 15 and 55, which gives about 1, 0.64, 0.06 and
    // 0.22.
    return {float((rgba >> 24) & 0xFF) / 255, float((rgba >> 16) & 0xFF) / 255, float((rgba >> 8) & 0xFF) / 255,
            float(rgba & 0xFF) / 255};
}

} // namespace

void BallCatchEffect::Play(std::optional<ItemType> type) {
    Object().SetLayerOfTree(Layer("Gotcha"));
    // With no type the systems keep the start colours they already have.
    if (type) ChangeColor(*type);
    if (auto* animator = Object().TryGet<Animator>()) animator->SetTrigger("Start");
    for (const Ref<ParticleSystem>& system : {Glow, Circles, Stars, SmallStars})
        if (system) system->Play();
}

void BallCatchEffect::ChangeColor(ItemType type) {
    switch (type) {
    case ItemType::MAGIC_BALL_SIMPLE:
        SetColor(Glow.Get(), 0xFFA30F37);
        SetColorRange(Circles.Get(), 0xFFC80CFF, 0xFF920BFF);
        SetColorRange(Stars.Get(), 0xFF5F0DFF, 0xFFBB17FF);
        SetColor(SmallStars.Get(), 0xFFA651FF);
        return;
    case ItemType::MAGIC_BALL_NORMAL:
        SetColor(Glow.Get(), 0x13BCFF37);
        SetColorRange(Circles.Get(), 0x0A95FFFF, 0x0B31FFFF);
        SetColorRange(Stars.Get(), 0x5324FFFF, 0x6971FFFF);
        SetColor(SmallStars.Get(), 0x1E74FFFF);
        return;
    case ItemType::MAGIC_BALL_GOOD:
        SetColor(Glow.Get(), 0xFF01C437);
        SetColorRange(Circles.Get(), 0xF70AFFFF, 0x5C0BFFFF);
        SetColorRange(Stars.Get(), 0xFF00DEFF, 0xFF69D1FF);
        SetColor(SmallStars.Get(), 0xFF1EF6FF);
        return;
    default: throw std::invalid_argument(fmt::format("Has to be only ball type, not {}", EnumName(type)));
    }
}

void BallCatchEffect::SetColor(ParticleSystem* system, uint32_t rgba) {
    if (system) system->SetStartColor(FromRgba(rgba));
}

void BallCatchEffect::SetColorRange(ParticleSystem* system, uint32_t from, uint32_t to) {
    if (!system) return;
    // One random share serves all four channels, so the result lies on the straight line between
    // the two colours. It is drawn once per call, not per particle.
    const float t = Random::Shared().Value();
    const Color a = FromRgba(from), b = FromRgba(to);
    system->SetStartColor({a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
}

} // namespace KorvelithGo
