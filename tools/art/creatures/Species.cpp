/*
 * Turns the table of families into a flat list with one species for each stage. ParseFamilies
 * fills one Species from the family's own entries and then changes it stage by stage, adding a
 * copy to the list each time, so a later stage inherits what an earlier one set. ParsePalette and
 * SetTraits read the compact texts within the JSON. Malformed colours and missing required keys
 * end in exceptions.
 */
#include "tools/art/creatures/Species.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

Color ParseColor(std::string_view text) {
    uint32_t rgb = 0;
    // Exactly six hex digits, with no prefix. Reading stops at the first other character, so for
    // "12G456" the end is not reached and it throws.
    if (text.size() != 6 || std::from_chars(text.begin(), text.end(), rgb, 16).ptr != text.end())
        throw std::invalid_argument("no such colour: " + std::string(text));
    return Hex(rgb);
}

/// Removes the separator and all after it from `text`, and returns what followed it.
std::string CutOff(std::string& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) return "";
    std::string rest = text.substr(at + 1);
    text.resize(at);
    return rest;
}

float DefaultGrowth(size_t stage, size_t stages) {
    // A single stage is handled first, as the division below would be 0 by 0. Three stages give 0,
    // 0.5 and 1.
    if (stages == 1) return 0.9f;
    if (stages == 2) return stage == 0 ? 0.05f : 0.85f;
    return float(stage) / float(stages - 1);
}

} // namespace

Color Palette::Named(std::string_view name) const {
    // Made anew on each call because it holds this palette's own colours. Any other name is read
    // as hex digits, and throws if it is not.
    const std::map<std::string_view, Color> known{{"coat", coat},
                                                  {"belly", belly},
                                                  {"accent", accent},
                                                  {"trim", trim},
                                                  {"eye", eye},
                                                  {"white", Hex(0xFFFDF8)},
                                                  {"dark", Hex(0x3A3350)},
                                                  {"gold", Hex(0xFFC83D)},
                                                  {"red", Hex(0xE8434E)},
                                                  {"pink", Hex(0xFF8FB1)},
                                                  {"green", Hex(0x4DB35A)},
                                                  {"lime", Hex(0xB9E45A)},
                                                  {"brown", Hex(0x96633F)},
                                                  {"ice", Hex(0xC4F1FF)},
                                                  {"ember", Hex(0xFF6A2B)},
                                                  {"yellow", Hex(0xFFE96B)}};
    return known.contains(name) ? known.at(name) : ParseColor(name);
}

Palette ParsePalette(const std::string& colors) {
    Palette palette;
    std::istringstream words(colors);
    for (Color* color : {&palette.coat, &palette.belly, &palette.accent, &palette.trim, &palette.eye}) {
        // Declared inside the loop, so that it is empty when the text has run out. ParseColor then
        // throws, and a palette with fewer than five colours is refused. Further words are
        // ignored.
        std::string word;
        words >> word;
        *color = ParseColor(word);
    }
    return palette;
}

void SetTraits(Species& species, const std::string& parts) {
    // Collected apart from the inherited traits, so that the erase below cannot remove an earlier
    // entry of the same text.
    decltype(species.traits) given;
    std::istringstream words(parts);
    for (std::string slot; words >> slot;) {
        Trait trait;
        // The pieces are cut off from the back. "tail:flame/coat,gold*1.2" loses the size 1.2,
        // then "coat,gold", which is split in two, and then the kind "flame", leaving "tail".
        // Cutting at the colon first would leave the rest in the kind.
        if (const std::string size = CutOff(slot, '*'); !size.empty()) trait.size = std::stof(size);
        trait.mainColor = CutOff(slot, '/');
        trait.secondColor = CutOff(trait.mainColor, ',');
        trait.kind = CutOff(slot, ':');
        // Naming a slot drops what it inherited, so the kind "none" is enough to empty it.
        species.traits.erase(slot);
        if (trait.kind != "none") given.emplace(slot, trait);
    }
    species.traits.merge(given);
}

std::vector<Species> ParseFamilies(std::string_view json) {
    std::vector<Species> all;
    for (const nlohmann::json& family : nlohmann::json::parse(json)) {
        const nlohmann::json& stages = family.at("stages");
        Species species{.element = family.at("element"),
                        .plan = family.at("plan"),
                        .family = stages.at(0).at("type"),
                        .builtIn = family.value("builtIn", false),
                        .colors = ParsePalette(family.at("colors"))};
        SetTraits(species, family.at("parts"));
        for (size_t i = 0; i < stages.size(); ++i) {
            const nlohmann::json& stage = stages[i];
            species.type = stage.at("type");
            species.name = stage.at("name");
            // The fallback is the current value, so a changed plan lasts for the stages after it,
            // as colours and traits do. Growth is worked out afresh for each stage.
            species.plan = stage.value("plan", species.plan);
            species.growth = stage.value("growth", DefaultGrowth(i, stages.size()));
            if (stage.contains("colors")) species.colors = ParsePalette(stage["colors"]);
            SetTraits(species, stage.value("parts", ""));
            all.push_back(species);
        }
    }
    return all;
}

} // namespace art
