/*
 * Turns written music into sounds mixed into a Track. Melody and Accompany differ in how they read
 * a pitch, so each gives Play a function from pitch text to key; Play keeps the time, has the
 * instrument render each note and adds it. Beat goes straight to the track with one ready sound.
 * Bars count from 0.
 */
#include "tools/art/sounds/Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace art::sounds {
namespace {

/// Takes a letter and its sharp or flat off the front, and gives their semitones above C.
int TakeNoteName(std::string& text) {
    // The index in this string is the semitone: F is at 5, B at 11.
    const size_t semitones = std::string_view("C.D.EF.G.A.B").find(text.at(0));
    if (semitones == std::string_view::npos) throw std::invalid_argument("no note: " + text);
    // For a lone letter text[1] is the terminating null, which counts as no accidental. "Bb4"
    // gives 11 - 1 = 10 and leaves "4".
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, accidental == 0 ? 1 : 2);
    return int(semitones) + accidental;
}

/// Keys count semitones from C0.
double Hertz(int key) {
    // Key 57 is A4, 4 * 12 + 9, and twelve keys double the frequency.
    return 440 * std::exp2((key - 57) / 12.0);
}

} // namespace

void Score::Play(double bar, const Player& player, const std::string& phrase, const auto& keyOf) {
    std::istringstream words(phrase);
    double beat = 0, length = 1;
    for (std::string word; words >> word;) {
        if (word == "|") {
            // The comparison is exact, which works for lengths such as .5, .25 and .75 that binary
            // holds exactly. Thirds would not add up.
            if (std::fmod(beat, beatsInBar) != 0) throw std::invalid_argument("a bar does not add up in: " + phrase);
            continue;
        }
        const size_t colon = word.find(':');
        // Stays in force for the words that follow, rests included.
        if (colon != std::string::npos) length = std::stod(word.substr(colon + 1));
        if (word[0] != '-') {
            const double hertz = Hertz(keyOf(word.substr(0, colon)) + 12 * player.octaves);
            // Beats 1 and 3 of a bar are loudest, 2 and 4 softer, and notes off the beat softest.
            const float accent = std::fmod(beat, 2) == 0 ? 1 : std::fmod(beat, 1) == 0 ? 0.9f : 0.8f;
            _track.Add(SecondsOf(bar) + beat * _beatSeconds, player.instrument(hertz, length * _beatSeconds),
                       player.gain * accent, player.pan);
        }
        beat += length;
    }
}

void Score::Melody(double bar, const Player& player, const std::string& phrase) {
    Play(bar, player, phrase, [](std::string pitch) {
        // This must come before stoi, as it strips the name and leaves the octave.
        const int semitones = TakeNoteName(pitch);
        return semitones + 12 * std::stoi(pitch);
    });
}

void Score::Accompany(double bar, const Player& player, const std::string& chords, const std::string& figure) {
    std::istringstream words(chords);
    for (std::string chord; words >> chord; ++bar) {
        // Roots stay between G2 and F#3, so that the accompaniment does not leap about.
        const int root = 31 + (TakeNoteName(chord) + 5) % 12;
        // Taking the root off has left just the chord's suffix; whatever is not "m" counts as
        // major.
        const int triad[] = {0, chord == "m" ? 3 : 4, 7};
        Play(bar, player, figure, [&](const std::string& pitch) {
            // Step 5 is 5 % 3 = 2, the fifth, plus 5 / 3 = 1 octave: root + 19. A minus sign
            // cannot get here, since Play takes such a word for a rest.
            const int step = std::stoi(pitch);
            return root + triad[step % 3] + 12 * (step / 3);
        });
    }
}

void Score::Beat(double bar, int bars, const Samples& hit, float gain, const std::string& pattern, float pan) {
    for (int step = 0; step < bars * 16; ++step) {
        // A pattern shorter than 16 marks throws.
        const char mark = pattern.at(size_t(step % 16));
        if (mark != '.') _track.Add(SecondsOf(bar + step / 16.0), hit, mark == 'X' ? gain : gain / 2, pan);
    }
}

} // namespace art::sounds
