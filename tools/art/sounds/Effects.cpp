// The short sounds. Their notes keep to G major, the key of the map's tune.
#include "tools/art/sounds/Catalogue.h"
#include "tools/art/sounds/Score.h"

namespace art::sounds {
namespace {

// How a finished effect sits among the others: both values go to EffectWav after mixing, while the
// gains below only balance the voices within one effect.
struct Presence {
    float peak, room;
};
constexpr Presence subtle{0.28f, 0.08f}, plain{0.48f, 0.15f}, magical{0.5f, 0.55f}, grand{0.68f, 0.45f};

/// One sound within an effect.
struct Voice {
    double start; ///< seconds
    Samples samples;
    float gain = 1;
};

/// Notes within an effect; a beat is a tenth of a second.
struct Phrase {
    double start; ///< seconds
    Player player;
    // Each note carries its length in beats after the colon; one without a length keeps the length
    // of the note before it.
    std::string notes;
};

// The recipe holds copies of its voices and phrases, and each call of makeWav mixes them on a
// fresh track, so calls do not affect one another. The voices' samples are already computed when
// they are passed in; the phrases are played only inside makeWav.
Recipe Effect(std::string name, Presence presence, std::vector<Voice> voices, std::vector<Phrase> phrases = {}) {
    return {std::move(name), [=] {
                Track track;
                Score score(track, 600);
                for (const Voice& voice : voices)
                    track.Add(voice.start, voice.samples, voice.gain);
                // The score counts in beats, so the start is converted from seconds: 0.36 s at 600
                // beats a minute is beat 3.6.
                for (const Phrase& phrase : phrases)
                    score.Melody(phrase.start / score.SecondsOf(1), phrase.player, phrase.notes);
                return track.EffectWav(presence.peak, presence.room);
            }};
}

// All pitches and times derive from the two numbers. For 900 Hz and 0.32 s the whoosh sweeps 450,
// 1440, 720 Hz, and the quiet glide runs from 0.02 to 0.276 s, so it ends before the whoosh does.
Recipe Throw(std::string name, double hertz, double seconds) {
    return Effect(std::move(name), plain,
                  {{0, Whoosh({hertz * 0.5, hertz * 1.6, hertz * 0.8}, seconds)},
                   {0.02, Glide({hertz * 0.3, hertz * 0.7}, seconds * 0.8), 0.1f}});
}

// The knocks come 0.12, 0.1 and 0.07 s apart and fade from 1 to 0.25, like something rocking to
// rest. They alternate between the pitch and 0.84 of it, 587 and 493 Hz for the first ball.
Recipe Shiver(std::string name, double hertz) {
    return Effect(std::move(name), plain,
                  {{0, Knock(hertz)},
                   {0, Glide({hertz * 0.45, hertz * 0.6, hertz * 0.42, hertz * 0.52}, 0.34), 0.35f},
                   {0.12, Knock(hertz * 0.84), 0.8f},
                   {0.22, Knock(hertz), 0.5f},
                   {0.29, Knock(hertz * 0.84), 0.25f}});
}

// Opening and closing a list are mirror images: the whoosh rises for one and falls for the other,
// and the same three notes run in opposite directions. Change them as a pair.
std::vector<Recipe> Interface() {
    return {
        Effect("click", subtle, {{0, Glide({620, 880}, 0.05)}, {0, Knock(1175), 0.4f}}),
        Effect("state_change", subtle, {}, {{0, {Marimba}, "D5:.6 A5:.8"}}),
        Effect("list_open", subtle, {{0, Whoosh({700, 1900}, 0.16), 0.35f}}, {{0.02, {Marimba}, "G4:.45 B4 D5:.8"}}),
        Effect("list_close", subtle, {{0, Whoosh({1700, 600}, 0.16), 0.35f}}, {{0.02, {Marimba}, "D5:.45 B4 G4:.8"}}),
        Effect("screen_open", subtle, {{0, Whoosh({500, 2100}, 0.3, 0.6f), 0.6f}}, {{0.1, {Bell, 0.7f}, "D5:.6 G5:1"}}),
        Effect("error", plain, {}, {{0, {Marimba}, "Eb4:1.3 C4:1.5"}, {0, {Pizzicato, 0.5f}, "A3:1.3 F#3"}}),
    };
}

// Nothing but arithmetic keeps the parts together, so a changed note length must be matched in the
// other parts and start times. In victory_high the melody, the second horn and the bass each last
// 14 beats before their final note, which is 1.4 s, where the last drum and the bell enter. In
// victory_middle four horn notes of 1.2 beats lead to the chord at 0.48 s.
std::vector<Recipe> Rewards() {
    return {
        Effect("item_appeared", plain, {{0, Glide({330, 990}, 0.09)}}, {{0.06, {Bell, 0.6f}, "B5:.6 E6:1"}}),
        Effect("coins_ringing", plain,
               {{0, Coin(1976)},
                {0.07, Coin(2637), 0.8f},
                {0.16, Coin(2349), 0.7f},
                {0.21, Coin(1976), 0.5f},
                {0.3, Coin(2637), 0.7f},
                {0.38, Coin(3136), 0.6f}}),
        Effect("chest_open", magical,
               {{0, Knock(310)}, {0.07, Knock(420), 0.7f}, {0.1, Call({120, 150, 215}, 0.32, 1), 0.3f}},
               {{0.36, {Harp, 0.6f}, "G4:.5 B4 D5 G5 B5"}, {0.62, {Bell, 0.6f}, "D6:.8 G6:3"}}),
        Effect("magic_touch", magical, {{0, Whoosh({900, 3200}, 0.6, 0.5f), 0.25f}},
               {{0, {Bell, 0.6f}, "E5:.5 A5 B5 D6 E6 A6 B6:2"}}),
        Effect("victory_low", magical, {}, {{0, {Marimba}, "G4:1.2 B4 D5:2"}, {0.24, {Bell, 0.7f}, "G5:3"}}),
        Effect("victory_middle", grand, {{0.48, Drum(98), 0.6f}},
               {{0, {Horn, 0.6f}, "D4:1.2 G4 B4 A4 D5:6"},
                {0.48, {Horn, 0.35f}, "B4:6"},
                {0.48, {Bell, 0.45f}, "G5:.8 B5 D6 G6:3"}}),
        Effect("victory_high", grand, {{0, Drum(73), 0.6f}, {0.56, Drum(65), 0.6f}, {1.4, Drum(98), 0.8f}},
               {{0, {Horn, 0.6f}, "G4:1.4 B4 D5:2.8 E5:1.4 C5 E5 F#5:2.8 D5:1.4 G5:10"},
                {0, {Horn, 0.36f}, "D4:2.8 G4 G4:4.2 A4 B4:10"},
                {0, {Bass, 0.6f}, "G2:5.6 C3:4.2 D3 G2:10"},
                {1.4, {Bell, 0.4f}, "G5:.7 B5 D6 G6 B6:4"}}),
    };
}

// The three throws grow higher and longer with their number, and the shivers rise in pitch. In
// monster_captured the marimba plays 6 beats from 0.1 s, so its last G5 falls at 0.7 s, together
// with the bell and the harp.
std::vector<Recipe> Catching() {
    return {
        Throw("ball_throw_1", 900, 0.32),
        Throw("ball_throw_2", 1150, 0.36),
        Throw("ball_throw_3", 1450, 0.42),
        Shiver("ball_shiver_1", 587),
        Shiver("ball_shiver_2", 659),
        Shiver("ball_shiver_3", 784),
        Effect("ball_hit", plain, {{0, Drum(165)}, {0, Knock(700), 0.7f}}, {{0.03, {Bell, 0.4f}, "D6:1"}}),
        Effect("ball_miss", plain,
               {{0, Drum(130)}, {0.22, Drum(140), 0.5f}, {0.36, Drum(150), 0.25f}, {0, Glide({520, 260}, 0.4), 0.3f}}),
        Effect("monster_captured", grand, {{0, Knock(880)}},
               {{0.1, {Marimba}, "G4:1 B4 D5 G5:2 E5:1 G5:2"},
                {0.7, {Bell, 0.6f}, "B5:1 D6 G6:4"},
                {0.7, {Harp, 0.6f}, "G3:.3 D4 B4"}}),
        Effect("monster_released", magical,
               {{0, Glide({260, 780}, 0.1)}, {0.03, Whoosh({2200, 700}, 0.5, 0.12f), 0.7f}},
               {{0.12, {Bell, 0.45f}, "E6:.8 B5 G5 E5:2"}}),
    };
}

// Here too the start times follow the notes: the drums of encounter_attack at 0, 0.15 and 0.3 s
// strike with the three horn notes, at beats 0, 1.5 and 3. In monster_food_eating two bites come
// 0.2 s apart, each a whoosh with a call 0.02 s behind it.
std::vector<Recipe> Creatures() {
    return {
        Effect("monster_appeared_near", magical,
               {{0, Call({660, 990}, 0.11, 0), 0.7f}, {0.15, Call({740, 1320, 1175}, 0.2, 0), 0.7f}},
               {{0.15, {Bell, 0.3f}, "G6:1.5"}}),
        Effect("monster_agression", plain,
               {{0, Call({150, 235, 210, 120}, 0.65, 1)}, {0, Whoosh({500, 900, 400}, 0.6), 0.3f}}),
        Effect("monster_calm", plain,
               {{0, Call({440, 587, 494}, 0.3, 0)}, {0.33, Call({494, 440, 392}, 0.42, 0.2f), 0.8f}}),
        Effect("monster_jump", plain, {{0, Glide({190, 420, 380, 640, 590, 760}, 0.32)}}),
        Effect("monster_fall", plain,
               {{0, Glide({880, 520, 180}, 0.5), 0.6f}, {0.42, Drum(82)}, {0.6, Drum(90), 0.35f}}),
        Effect("monster_food_eating", plain,
               {{0, Whoosh({1900, 800}, 0.09, 0.1f)},
                {0.02, Call({300, 220}, 0.12, 0.3f), 0.5f},
                {0.2, Whoosh({1600, 700}, 0.09, 0.1f)},
                {0.22, Call({330, 240}, 0.12, 0.3f), 0.5f},
                {0.45, Call({330, 494, 440}, 0.3, 0), 0.55f}}),
        Effect("monster_healed", magical, {{0, Glide({392, 784}, 0.45), 0.25f}},
               {{0, {Bell, 0.6f}, "G5:.9 B5 D6 E6 G6:3"}}),
        Effect("monster_ressurected", grand, {{0, Whoosh({400, 2600}, 0.9, 0.75f), 0.25f}},
               {{0, {Harp, 0.6f}, "G3:.8 D4 G4 A4 B4 D5 G5 A5 B5"},
                {0.2, {Strings, 0.4f}, "G4:9"},
                {0.2, {Strings, 0.4f}, "D5:9"},
                {0.75, {Bell, 0.6f}, "D6:1 G6:4"}}),
        Effect("encounter_attack", grand,
               {{0, Drum(73)}, {0.15, Drum(73), 0.7f}, {0.3, Drum(62)}, {0, Whoosh({500, 1800}, 0.4, 0.7f), 0.4f}},
               {{0, {Horn, 0.55f}, "E4:1.5 E4 B4:5"}, {0, {Horn, 0.45f}, "B3:1.5 B3 E4:5"}}),
    };
}

} // namespace

// Joins the groups in the order listed. A new group must be added to this list, or its sounds are
// never returned.
std::vector<Recipe> Effects() {
    std::vector<Recipe> all;
    for (const std::vector<Recipe>& group : {Interface(), Rewards(), Catching(), Creatures()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

} // namespace art::sounds
