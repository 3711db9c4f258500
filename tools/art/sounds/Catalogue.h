// The sounds of the game, each a name and the way to make its WAV file.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace art::sounds {

struct Recipe {
    std::string name;
    std::function<std::string()> makeWav;
};

std::vector<Recipe> Effects();
std::vector<Recipe> Tunes();

} // namespace art::sounds
