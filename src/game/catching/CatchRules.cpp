/*
 * Answers the small questions of a throw from its arguments alone: which ball to use, which
 * animation trigger, which text key, which ring colour, how much experience. Nothing is remembered
 * between calls; the one static is a constant table. Time and the random roll are passed in, so
 * equal arguments give equal answers.
 */
#include "game/catching/CatchRules.h"

#include "protocol/messages/FCatchCreatureResult.h"
#include "util/DictionaryUtils.h"

#include <array>
#include <cmath>

namespace KorvelithGo {

std::optional<ItemType> GetAvailableType(const OrderedMap<ItemType, int>& items, std::optional<ItemType> requested) {
    const auto has = [&](ItemType kind) {
        const auto found = items.find(kind);
        return found != items.end() && found->second >= 1;
    };
    if (requested && has(*requested)) return requested;
    for (const ItemType kind : {ItemType::MAGIC_BALL_SIMPLE, ItemType::MAGIC_BALL_NORMAL, ItemType::MAGIC_BALL_GOOD})
        if (has(kind)) return kind;
    return std::nullopt;
}

Shake ChooseShake(float chance, float r) {
    constexpr float once = 1.25f, twice = 2.8333333f;
    // Widening decides the band edges: 0.7f becomes a value just under 0.7 and stays in the middle
    // band, while 0.33f has already left the lowest one.
    const double c = chance, roll = r;
    if (c <= 0.33) {
        if (roll < 0.5) return {"Shake", 0};
        if (roll < 0.8) return {"Try_Strong_once", once};
        return {"Try_Strong_twice", twice};
    }
    if (c <= 0.7) return roll < 0.5 ? Shake{"Try_Medium_once", once} : Shake{"Try_Medium_twice", twice};
    return {"Try_Weak_twice", twice};
}

std::optional<std::string> PraiseKey(const SortedMap<float, std::string>& popups, float quality) {
    if (!(quality > 0)) return std::nullopt;
    const auto* entry = SortedDictionaryExtensions::HigherEntry(popups, quality);
    if (!entry) return std::nullopt;
    return entry->second;
}

float SightPhase(double now, double start, float decreaseSeconds) {
    // Written as a negated test, so a NaN duration also gives 0. With a start of 5, a now of 7.5
    // and a duration of 2 the phase is 0.25.
    if (!(decreaseSeconds > 0)) return 0;
    return float(std::fmod(now - start, double(decreaseSeconds)) / decreaseSeconds);
}

namespace {

struct ToneKey {
    float chance;
    engine::Color color;
    const char* label;
};

/// The ring's colours and difficulty labels by catch chance.
const std::array<ToneKey, 5>& Colors() {
    static const std::array<ToneKey, 5> colors{{
        {0, {1, 0, 0, 0.5f}, "very_hard"},
        {0.2f, {1, 0, 0, 0.5f}, "very_hard"},
        {0.46666667f, {1, 0.5f, 0.14117648f, 0.5f}, "hard"},
        {0.73333335f, {1, 1, 0, 0.5f}, "medium"},
        {1, {0, 1, 0, 0.5f}, "easy"},
    }};
    return colors;
}

} // namespace

SightTone GetSightTone(float chance) {
    const auto& tones = Colors();
    const ToneKey* lower = &tones.front();
    const ToneKey* upper = &tones.back();
    // Needs the table sorted by rising chance. A chance of 0.6 lies between hard and medium,
    // halfway, so the green channel is 0.75 and the label is the upper entry's, "medium".
    for (const ToneKey& tone : tones)
        if (tone.chance <= chance) lower = &tone;
    for (auto tone = tones.rbegin(); tone != tones.rend(); ++tone)
        if (tone->chance >= chance) upper = &*tone;
    if (chance > 1) upper = lower;
    if (chance < 0) lower = upper;
    const float span = upper->chance - lower->chance;
    const float t = std::clamp(span > 0 ? (chance - lower->chance) / span : 1.0f, 0.0f, 1.0f);
    const engine::Color& a = lower->color;
    const engine::Color& b = upper->color;
    return {{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t}, upper->label};
}

int TotalExperience(const FCatchCreatureResult& result) {
    return result.expCreatureNew + result.expCreatureExisting + result.expAccurate + result.expSpin;
}

} // namespace KorvelithGo
