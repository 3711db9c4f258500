/*
 * Renders each voice as a mono buffer of samples. Plucked and struck voices are sums of decaying
 * sines made by Struck; the others hand a function of time to Render, which calls it once a
 * sample. Both routes end in Enveloped, which fades the edges so that notes start and stop without
 * a click. Oscillator and Breath carry their phase or filter state from one call to the next, so a
 * voice makes its own and steps it once per sample, in order. No state outlives a call, so equal
 * arguments give equal samples.
 */
#include "tools/art/sounds/Instruments.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <utility>

namespace art::sounds {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;
constexpr double highestPartial = 7'000; // hertz; above it things turn shrill

/// Smooths both ends.
Samples Enveloped(Samples samples, double attackSeconds, double releaseSeconds) {
    // Both ramps are cut to the length of the sound. On a short one they may overlap, and their
    // factors then multiply.
    const size_t attack = std::min(SampleCount(attackSeconds), samples.size());
    const size_t release = std::min(SampleCount(releaseSeconds), samples.size());
    for (size_t i = 0; i < attack; ++i)
        samples[i] *= engine::SmoothStep(float(i) / float(attack));
    for (size_t i = 0; i < release; ++i)
        samples[samples.size() - 1 - i] *= engine::SmoothStep(float(i) / float(release));
    return samples;
}

/// Fills samples from a function of the time in seconds, called in order.
Samples Render(double seconds, auto sampleAt) {
    Samples samples(SampleCount(seconds));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(sampleAt(double(i) / sampleRate));
    return samples;
}

struct Partial {
    double ratio, level;
    // The amplitude falls by a factor of e, to about 0.37.
    double life; ///< seconds in which it falls to a third
};

/// A struck or plucked body: a sum of dying sine waves, the first of which lives longest.
Samples Struck(double hertz, std::initializer_list<Partial> partials, double attackSeconds = 0.003) {
    // The first partial sets the length, so the list must not be empty. After five lives it is
    // down to e^-5, under 1% of its level, and the release fades out the last of those five.
    const double life = partials.begin()->life;
    Samples samples(SampleCount(life * 5));
    for (const Partial& partial : partials) {
        if (hertz * partial.ratio > highestPartial) continue;
        // Multiplying by this turns the phasor by one sample's phase and shrinks it a little,
        // which saves a sine and an exponential per sample. After `life` seconds the shrinking
        // amounts to 1/e.
        const auto step =
            std::polar(std::exp(-1 / (partial.life * sampleRate)), fullTurn * hertz * partial.ratio / sampleRate);
        // It starts on the real axis, so the imaginary part, which is what sounds, starts at zero.
        std::complex<double> phasor = partial.level;
        // After nine lives a partial is at about 0.0001 of its level, and the rest of its samples
        // are skipped.
        for (size_t i = 0, end = std::min(samples.size(), SampleCount(partial.life * 9)); i < end; ++i, phasor *= step)
            samples[i] += float(phasor.imag());
    }
    return Enveloped(std::move(samples), attackSeconds, life);
}

/// Runs through one period of a wave, built from the levels of its harmonics.
class Oscillator {
public:
    Oscillator(std::initializer_list<double> harmonics) {
        // The table has one entry more than the period has steps. The last repeats the first, so
        // that Next can read index + 1 without wrapping. `number` restarts at 1 for each entry, so
        // a level's place in the list is its harmonic.
        for (size_t i = 0; i < _period.size(); ++i)
            for (int number = 1; const double level : harmonics)
                _period[i] += level * std::sin(fullTurn * number++ * double(i) / steps);
    }

    double Next(double hertz) {
        const auto index = size_t(_position);
        const double sample = std::lerp(_period[index], _period[index + 1], _position - double(index));
        // At 440 Hz the position moves 440 * 512 / 32000 = 7.04 entries a sample. A single
        // subtraction brings it back into the table as long as the pitch is below the sample rate.
        if ((_position += hertz * steps / sampleRate) >= steps) _position -= steps;
        return sample;
    }

private:
    static constexpr size_t steps = 512;
    std::array<double, steps + 1> _period{};
    double _position = 0;
};

/// White noise through a resonant band-pass filter.
class Breath {
public:
    double Next(double hertz) {
        const double white = double(_random()) / double(std::minstd_rand::max()) * 2 - 1;
        // Phase in radians per sample, which must stay small for the filter to hold: 4200 Hz gives
        // about 0.82.
        const double rate = fullTurn * hertz / sampleRate;
        // The band must be computed from the new `_low`. With the old one the filter would gain
        // energy at each step once the rate passes 0.55, and blow up.
        _low += rate * _band;
        _band += rate * (white - _low - 0.55 * _band);
        double sample = _band;
        for (double& previous : _softening) // averaging neighbours takes the hiss off
            sample = (sample + std::exchange(previous, sample)) / 2;
        return sample;
    }

private:
    // Seeded by default, so each Breath gives the same noise and the files come out the same on
    // each run.
    std::minstd_rand _random;
    double _low = 0, _band = 0;
    std::array<double, 6> _softening{};
};

/// It sets in late, as a player's does.
double Vibrato(double time, double depth) {
    // The depth is zero until 0.12 s and full from 0.52 s on. The result is a factor for the
    // pitch: a depth of 0.005 sways 440 Hz by 2.2 Hz either way.
    return 1 + depth * engine::Clamp01(float(time * 2.5 - 0.3)) * std::sin(fullTurn * 5.2 * time);
}

double PitchAt(std::initializer_list<double> hertz, double share) {
    // Needs at least two pitches, as from[1] is read below. The cap keeps a share of 1 in the last
    // pair instead of past it. With {400, 800, 200} and a share of 0.75 the position is 1.5,
    // halfway from 800 to 200, and the power makes that 400, the middle by ear.
    const double position = std::min(share, 0.9999) * double(hertz.size() - 1);
    const double* from = hertz.begin() + size_t(position);
    return from[0] * std::pow(from[1] / from[0], engine::SmoothStep(float(position - std::floor(position))));
}

} // namespace

Samples Bell(double hertz, double seconds) {
    // A 0.3 s note gets a life of 0.36 s and so rings for 1.8 s.
    const double life = std::clamp(seconds * 1.2, 0.14, 0.6);
    return Struck(hertz, {{1, 0.75, life}, {2, 0.16, life / 2}, {4.02, 0.09, life / 5}, {5.4, 0.03, life / 12}});
}

Samples Marimba(double hertz, double seconds) {
    const double life = std::clamp(seconds, 0.06, 0.24);
    return Struck(hertz, {{1, 0.85, life}, {3.98, 0.2, life / 5}, {9.1, 0.04, life / 14}});
}

// The length is ignored: the string rings for 5 * 0.55 = 2.75 s whatever is written. The parameter
// is there to fit Instrument.
Samples Harp(double hertz, double) {
    return Struck(hertz, {{1, 0.62, 0.55}, {2, 0.27, 0.34}, {3, 0.13, 0.2}, {4, 0.06, 0.12}, {5, 0.035, 0.08}}, 0.005);
}

Samples Pizzicato(double hertz, double) {
    return Struck(hertz, {{1, 0.6, 0.14}, {2, 0.34, 0.09}, {3, 0.2, 0.06}, {4, 0.1, 0.04}, {5, 0.05, 0.025}}, 0.005);
}

Samples Bass(double hertz, double seconds) {
    // Its overtones carry it on a small loudspeaker.
    const double life = std::clamp(seconds * 0.6, 0.12, 0.6);
    return Struck(hertz, {{1, 0.62, life}, {2, 0.36, life * 0.7}, {3, 0.16, life * 0.4}, {4, 0.06, life * 0.25}}, 0.01);
}

Samples Flute(double hertz, double seconds) {
    Oscillator tone{0.8, 0.17, 0.07, 0.015};
    Breath breath;
    // A puff of noise an octave above the note marks its start and is gone within a fraction of a
    // second.
    const auto sampleAt = [&](double time) {
        return tone.Next(hertz * Vibrato(time, 0.005)) * (0.75 + 0.25 * std::exp(-time * 2)) +
               breath.Next(hertz * 2) * 0.1 * std::exp(-time * 9);
    };
    // The fade begins 0.07 s before the written end and runs 0.05 s past it, so that notes in a
    // row join up.
    return Enveloped(Render(seconds + 0.05, sampleAt), 0.05, 0.12);
}

Samples Horn(double hertz, double seconds) {
    // Both waves are stepped at the same pitch for each sample, which keeps them in phase;
    // otherwise blending them would cancel some harmonics.
    Oscillator dark{0.7, 0.25, 0.05}, bright{0.42, 0.36, 0.26, 0.16, 0.09, 0.05, 0.02};
    const auto sampleAt = [&](double time) {
        // The note starts 1.5% flat and slides up into tune.
        const double pitch = hertz * Vibrato(time, 0.003) * (1 - 0.015 * std::exp(-time * 45));
        const double blare = (1 - std::exp(-time * 30)) * (0.45 + 0.55 * std::exp(-time * 3));
        return std::lerp(dark.Next(pitch), bright.Next(pitch), blare);
    };
    return Enveloped(Render(seconds + 0.03, sampleAt), 0.025, 0.08);
}

Samples Strings(double hertz, double seconds) {
    // Three copies, two slightly out of tune, beat against each other like several players: at 440
    // Hz by about 1.4 and 1.8 Hz.
    Oscillator first{0.3, 0.14, 0.08, 0.04, 0.02, 0.01}, second = first, third = first;
    const auto sampleAt = [&](double) {
        return first.Next(hertz) + 0.7 * (second.Next(hertz * 1.0031) + third.Next(hertz * 0.9958));
    };
    // The long overlap lets one chord fade while the next swells.
    return Enveloped(Render(seconds + 0.35, sampleAt), 0.35, 0.55);
}

Samples Drum(double hertz) {
    Oscillator skin{0.9, 0.12};
    // The pitch drops from 2.1 times `hertz` to `hertz`, as from 147 to 70 Hz, which gives the
    // thump.
    const auto sampleAt = [&](double time) {
        return skin.Next(hertz * (1 + 1.1 * std::exp(-time * 38))) * std::exp(-time * 13);
    };
    return Enveloped(Render(0.35, sampleAt), 0.002, 0.1);
}

Samples Knock(double hertz) {
    return Struck(hertz, {{1, 0.75, 0.022}, {1.58, 0.3, 0.012}, {2.7, 0.16, 0.007}}, 0.0015);
}

Samples Coin(double hertz) {
    return Struck(hertz, {{1, 0.6, 0.11}, {1.5, 0.25, 0.08}, {2.32, 0.15, 0.04}}, 0.002);
}

Samples Shaker() {
    return Whoosh({4200, 3600}, 0.07, 0.2f);
}

Samples Glide(std::initializer_list<double> hertz, double seconds) {
    Oscillator tone{0.88, 0.12, 0.04};
    const auto sampleAt = [&](double time) { return tone.Next(PitchAt(hertz, time / seconds)); };
    return Enveloped(Render(seconds, sampleAt), 0.006, seconds * 0.8);
}

Samples Call(std::initializer_list<double> hertz, double seconds, float growl) {
    Oscillator closed{0.8, 0.2, 0.04}, open{0.4, 0.34, 0.3, 0.14, 0.12, 0.05, 0.03};
    const auto sampleAt = [&](double time) {
        const double pitch = PitchAt(hertz, time / seconds) * (1 + 0.014 * std::sin(fullTurn * 11 * time));
        // The mouth opens towards the middle of the call and closes again, at most to 0.45 without
        // growl and to 1 with full growl.
        const double mouth = std::sin(std::numbers::pi * time / seconds) * (0.45 + 0.55 * growl);
        // At full growl the loudness flutters between 0.1 and 1, 31 times a second; at 0 this
        // stays 1.
        const double rattle = 1 - growl * 0.45 * (1 + std::sin(fullTurn * 31 * time));
        return std::lerp(closed.Next(pitch), open.Next(pitch), mouth) * rattle;
    };
    return Enveloped(Render(seconds, sampleAt), 0.025, seconds * 0.45);
}

Samples Whoosh(std::initializer_list<double> hertz, double seconds, float crest) {
    Breath breath;
    const auto sampleAt = [&](double time) {
        const double pitch = PitchAt(hertz, time / seconds);
        // The filter's band widens with its pitch and lets more noise through, by about the square
        // root. This evens it out.
        return breath.Next(pitch) * std::sqrt(1500 / pitch);
    };
    // The two ramps meet exactly at the crest.
    return Enveloped(Render(seconds, sampleAt), seconds * crest, seconds * (1 - crest));
}

} // namespace art::sounds
