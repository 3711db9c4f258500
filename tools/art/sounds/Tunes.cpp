// The four looping tunes.
#include "tools/art/sounds/Catalogue.h"
#include "tools/art/sounds/Score.h"

namespace art::sounds {
namespace {

/// Strings hold each chord, spread from left to right.
void HoldChords(Score& score, double bar, const std::string& chords, float gain) {
    // Steps 2, 3 and 4 are the fifth, the root an octave up and the third above it: for C that is
    // G3, C4 and E4. The length of 4 holds each for the whole bar.
    score.Accompany(bar, {Strings, gain, -0.5f}, chords, "2:4");
    score.Accompany(bar, {Strings, gain, 0.1f}, chords, "3:4");
    score.Accompany(bar, {Strings, gain, 0.5f}, chords, "4:4");
}

/// For the map: an easy walk in G major. The flute sings, the bells answer, and both go home together.
std::string Wandering() {
    // Each part has eight chords, one a bar, and each melody below fills eight bars to match. A
    // change of length here must be carried through to the bar numbers and to LoopWav.
    const std::string verse = "G D Em C G C D G", bridge = "C D Bm Em Am Em C D";
    const std::string song = "B4:1 D5 G5:1.5 F#5:.5 | E5:1 D5 A4:2 | G4:.5 A4 B4:1 E5:1.5 D5:.5 | C5:1 B4:.5 C5 G4:2 |"
                             " B4:1 D5 G5 A5:.5 B5 | A5:1 G5 E5:1.5 G5:.5 | F#5:1 E5:.5 D5 A4:1 C5 | B4:3 -:1 |";
    const std::string answer =
        "-:.5 E5 G5 E5 C6:1 B5 | A5:1.5 F#5:.5 D5:2 | -:.5 D5 F#5 D5 B5:1 A5 | G5:1.5 F#5:.5 E5:2 |"
        " C5:1 E5 A5:1.5 G5:.5 | G5:1 E5 B4:2 | C5:.5 D5 E5:1 G5 E5 | D5:2 F#5:1 A5 |";
    const std::string chords = verse + " " + bridge + " " + verse;
    Track track;
    // The score keeps a reference to the track, so the track is declared first and outlives it. At
    // 96 beats a minute a bar takes 2.5 s and the 24 bars a minute.
    Score score(track, 96);
    score.Melody(0, {Flute, 0.34f, 0.1f}, song);
    score.Melody(8, {Bell, 0.42f, 0.2f}, answer);
    score.Melody(16, {Flute, 0.32f, 0.1f}, song);
    // The final 1 lifts the bell an octave above the flute it doubles.
    score.Melody(16, {Bell, 0.11f, 0.5f, 1}, song);
    // Eight half beats fill the bar, climbing from the root to the fifth in the next octave and
    // back.
    score.Accompany(0, {Harp, 0.27f, -0.35f}, chords, "0:.5 2 3 4 5 4 3 2");
    score.Accompany(0, {Bass, 0.36f, 0, -1}, chords, "0:2.5 2:1.5");
    // Starting at bar 8, it needs the chords from there on, not the full list, or it would clash
    // with the harp and bass.
    HoldChords(score, 8, bridge + " " + verse, 0.085f);
    // Sixteen marks, four to a beat. These fall halfway between beats, stronger after the second
    // and fourth.
    score.Beat(8, 16, Shaker(), 0.05f, "..x...X...x...X.", 0.4f);
    // Knocks on the second and fourth beats, with a light one leading into the next bar.
    score.Beat(16, 8, Knock(620), 0.07f, "....X.......X..x", -0.3f);
    return track.LoopWav(score.SecondsOf(24), 0.5f, 0.5f);
}

/// For the places one visits: a music box in F major.
std::string Wondering() {
    const std::string chords = "F Am Bb C Dm Am Gm C F Am Bb C Dm Bb C F";
    // Four bars, used twice. The space after the last "|" is needed: without it the bar line would
    // stick to the next note, and the phrase would throw.
    const std::string opening = "A5:1.5 G5:.5 F5:1 C5 | E5:1.5 F5:.5 A5:2 | D6:1 C6:.5 Bb5 F5:1 D5 | G5:3 -:1 | ";
    Track track;
    Score score(track, 84);
    score.Melody(0, {Bell, 0.42f, 0.15f},
                 opening + "F5:1 A5 D6:1.5 C6:.5 | C6:1 A5 E5:2 | D5:.5 G5 Bb5:1 A5 G5 | E5:2 G5 | " + opening +
                     "A5:1 F5 D5:1.5 E5:.5 | F5:1 Bb5 D6:2 | C6:1 G5 E5 G5 | F5:4 |");
    // Long notes under the return of the opening at bar 8.
    score.Melody(8, {Flute, 0.15f, -0.2f},
                 "F4:4 | E4:2 A4 | Bb4:4 | G4:2 C5 | A4:4 | Bb4:2 F4 | G4:2 Bb4 | A4:3 -:1 |");
    // Step 6 is the root two octaves up. The lengths add up to 4 * 0.5 + 1 + 1 = 4 beats.
    score.Accompany(0, {Harp, 0.24f, -0.35f}, chords, "0:.5 2 4 5 6:1 5");
    score.Accompany(0, {Bass, 0.26f, 0, -1}, chords, "0:4");
    HoldChords(score, 0, chords, 0.075f);
    return track.LoopWav(score.SecondsOf(16), 0.45f, 0.7f);
}

/// For catching: on tiptoe in A minor.
std::string Stalking() {
    const std::string sneak = "Am Am Dm E Am F E Am", chase = "F G C Am Dm Am E E";
    // A bare "-" takes the length in force, here half a beat, which makes the gaps between the
    // steps. The length also carries over a bar line: B4 in the second bar is still half a beat.
    const std::string steps =
        "A4:.5 - C5 E5 - E5 D5 C5 | B4 C5 A4:1 - E4 | D5:.5 - F5 A5 - A5 G5 F5 | E5 G#5 B5:1 - E5 |"
        " A5:.5 - E5 C5 - E5 A5 G5 | F5 E5 F5:1 C5 A4 | B4:.5 - E5 D5 - B4 G#4 B4 | A4:1 E5 A4 - |";
    const std::string dash =
        "C5:1 F5:.5 G5 A5:1.5 F5:.5 | G5:1 D5:.5 E5 D5:1 B4 | C5:1 E5:.5 F5 G5:1.5 E5:.5 | A5:2 E5 |"
        " F5:1 E5:.5 D5 A5:1 F5 | E5:1 D5:.5 C5 A4:1 C5 | B4:.5 C5 D5 E5 G#5:1 B5 | E5:2 - |";
    const std::string chords = sneak + " " + chase;
    Track track;
    Score score(track, 120);
    score.Melody(0, {Marimba, 0.5f, 0.15f}, steps);
    score.Melody(8, {Flute, 0.3f, 0.1f}, dash);
    // Takes `chase` alone, as it enters where that part begins.
    score.Accompany(8, {Marimba, 0.17f, 0.45f}, chase, "3:.5 5 4 5 3 5 4 5");
    // Two players share one rhythm to pluck two-note chords, the third and the fifth. The leading
    // rest puts them between the beats, and the bass below plays on them.
    score.Accompany(0, {Pizzicato, 0.24f, -0.4f}, chords, "-:.5 4 - 4 - 4 - 4");
    score.Accompany(0, {Pizzicato, 0.2f, -0.2f}, chords, "-:.5 5 - 5 - 5 - 6");
    score.Accompany(0, {Bass, 0.45f, 0, -1}, chords, "0:.5 - 2 - 3 - 2 -");
    score.Beat(0, 16, Shaker(), 0.06f, "x.X.x.X.x.X.x.Xx", 0.4f);
    score.Beat(0, 16, Knock(760), 0.12f, "....X.......X.x.", -0.3f);
    // The drum waits for the chase, bars 8 to 15.
    score.Beat(8, 8, Drum(70), 0.26f, "X.......X.....x.");
    return track.LoopWav(score.SecondsOf(16), 0.55f, 0.3f);
}

/// For battles: a gallop in D minor.
std::string Charging() {
    // Eight bars each, played attack, rally, attack. At 144 beats a minute the 24 bars last 40 s.
    const std::string attack = "Dm Dm Bb C Dm F Gm A", rally = "Bb C F Dm Gm Bb A A";
    const std::string call =
        "D4:1.5 A4:.5 A4:1 G4:.5 F4 | G4:.75 A4 F4:.5 D4:2 | F4:1.5 Bb4:.5 D5:1 C5:.5 Bb4 | C5:2 G4:1 E4 |"
        " D4:1.5 A4:.5 D5:1 E5:.5 F5 | F5:.75 E5 C5:.5 A4:2 | Bb4:1 D5 G4:.5 A4 Bb4:1 | A4:2 C#5:1 E5 |";
    const std::string hope = "F5:2 D5:1 Bb4 | E5:1.5 D5:.5 C5:2 | A4:1 C5 F5 G5 | A5:1.5 F5:.5 D5:2 |"
                             " G5:1.5 F5:.5 D5:1 Bb4 | D5:1 F5 Bb5 A5:.5 G5 | A5:2 E5:1 G5 | E5:.5 D5 C#5:1 A4 - |";
    const std::string chords = attack + " " + rally + " " + attack;
    Track track;
    Score score(track, 144);
    score.Melody(0, {Horn, 0.36f, 0.1f}, call);
    score.Melody(8, {Flute, 0.3f, 0.2f}, hope);
    // The horn carries the flute's tune an octave lower.
    score.Melody(8, {Horn, 0.2f, -0.1f, -1}, hope);
    score.Melody(16, {Horn, 0.36f, 0.1f}, call);
    score.Melody(16, {Bell, 0.18f, 0.45f, 1}, call);
    // One half beat and two quarters make the gallop. A bare step keeps the last length, so the
    // lengths have to be switched back and forth to fill four beats.
    score.Accompany(0, {Pizzicato, 0.27f, -0.4f}, chords, "3:.5 3:.25 3 2:.5 4 3 3:.25 3 5:.5 4");
    // The half beats group as 3 + 3 + 2, which pulls against the even drum.
    score.Accompany(0, {Bass, 0.42f, 0, -1}, chords, "0:.5 0 3 0 0 3 0 2");
    HoldChords(score, 0, chords, 0.085f);
    score.Beat(0, 24, Drum(62), 0.4f, "X.....x.X.......");
    // With the crest at 0.04 of 0.13 s the noise is at full strength after about 5 ms, so it
    // strikes like a snare instead of swelling.
    score.Beat(0, 24, Whoosh({2200, 1300}, 0.13, 0.04f), 0.22f, "....X.......X..x", 0.15f);
    score.Beat(0, 24, Shaker(), 0.06f, "X.xxX.xxX.xxX.xx", 0.45f);
    // The last bar of each eight gets a fill on a higher drum, in its second half.
    for (const int bar : {7, 15, 23})
        score.Beat(bar, 1, Drum(125), 0.3f, "........X.xxX.Xx", -0.25f);
    return track.LoopWav(score.SecondsOf(24), 0.62f, 0.3f);
}

} // namespace

std::vector<Recipe> Tunes() {
    // The names become file names. The functions are passed uncalled, so a tune is not rendered
    // until its recipe is used.
    return {{"music_common", Wandering},
            {"music_active_objects", Wondering},
            {"music_catching", Stalking},
            {"music_fight", Charging}};
}

} // namespace art::sounds
