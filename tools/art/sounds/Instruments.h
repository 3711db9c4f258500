// The voices of the synthesiser. Each starts and ends in silence, and peaks near 1.
#pragma once

#include "tools/art/sounds/Track.h"

#include <initializer_list>

namespace art::sounds {

/// Plays one note, held for `seconds`; a struck one rings on as it will.
using Instrument = Samples (*)(double hertz, double seconds);

Samples Bell(double hertz, double seconds);
Samples Marimba(double hertz, double seconds);
Samples Harp(double hertz, double seconds);
Samples Pizzicato(double hertz, double seconds);
Samples Bass(double hertz, double seconds);
Samples Flute(double hertz, double seconds);
Samples Horn(double hertz, double seconds);
Samples Strings(double hertz, double seconds);

Samples Drum(double hertz);
Samples Knock(double hertz);
Samples Coin(double hertz);
Samples Shaker();

/// A round tone that slides through the pitches and dies away.
Samples Glide(std::initializer_list<double> hertz, double seconds);
/// A creature's call along the pitches. `growl` from 0 to 1 makes it rough.
Samples Call(std::initializer_list<double> hertz, double seconds, float growl);
/// Rushing air whose colour slides through the pitches, swelling until the share `crest` of its time.
Samples Whoosh(std::initializer_list<double> hertz, double seconds, float crest = 0.4f);

} // namespace art::sounds
