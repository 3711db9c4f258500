// Music written as text.
//
// A phrase is a list of notes, each a pitch and its length in beats: "C5:1 F#5:.5 Bb4:2". A note without a length
// keeps that of the note before, "-" is a rest, and "|" marks a bar, which must fall on a multiple of four beats.
#pragma once

#include "tools/art/sounds/Instruments.h"

#include <string>

namespace art::sounds {

struct Player {
    Instrument instrument;
    float gain = 1, pan = 0;
    int octaves = 0; ///< above what is written
};

/// Writes into a track at one tempo. Faulty text throws.
class Score {
public:
    static constexpr int beatsInBar = 4;

    Score(Track& track, double beatsPerMinute) : _track(track), _beatSeconds(60 / beatsPerMinute) {}

    double SecondsOf(double bars) const { return bars * beatsInBar * _beatSeconds; }

    void Melody(double bar, const Player& player, const std::string& phrase);
    /// Plays `figure` once over each chord of "C Am F#m Bb", a bar each. A figure is a phrase whose pitches count the
    /// chord's notes from its root near C3: 0 1 2 are the triad, and 3 is the root again, an octave up.
    void Accompany(double bar, const Player& player, const std::string& chords, const std::string& figure);
    /// Repeats a bar of sixteenths for `bars`: "X" is a strong hit, "x" a weak one, and "." none.
    void Beat(double bar, int bars, const Samples& hit, float gain, const std::string& pattern, float pan = 0);

private:
    void Play(double bar, const Player& player, const std::string& phrase, const auto& keyOf);

    Track& _track;
    double _beatSeconds;
};

} // namespace art::sounds
