// art-artifacts: the 82 artifacts, and the two set marks of the artifact page. An artifact is a pendant on a chain: the
// family's emblem on a stone of its tint. The frame grows with the level, from a plain bronze disc to a winged crystal
// at level 6, and a row of pips counts the level. Which emblem and tint a family has is assets/artifacts.json.
#include "tools/art/Badges.h"
#include "tools/art/Files.h"
#include "tools/art/Svg.h"
#include "tools/art/Workshop.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace art {
namespace {

constexpr const char* list = "assets/artifacts.json";
constexpr Color gold = Hex(0xF2B33D), dungeon = Hex(0x8B5CD6), water = Hex(0x3B9BEF);
constexpr Vec2 middle{128, 136};

/// The frame's metal at each level.
Color Metal(int level) {
    const Color metals[] = {Hex(0xC98E4E), Hex(0xB8C2CC), gold, Hex(0xF0A06A), Hex(0xA9D8F5), Hex(0xD9C2FF)};
    return metals[std::clamp(level, 1, 6) - 1];
}

int LevelOf(const std::string& name) {
    const size_t digits = name.find_last_not_of("0123456789") + 1;
    return digits < name.size() ? std::stoi(name.substr(digits)) : 1;
}

/// The chain over the pendant, and the loop that holds it.
void Chain(Svg& art, Color metal) {
    art.Path("M40 18Q128 86 216 18", Style::Line(metal.Darker(0.35f), 9));
    art.Path("M40 18Q128 86 216 18", Style::Line(metal.Lighter(0.2f), 4));
    art.Circle({128, 40}, 14, Style::Line(metal.Darker(0.2f), 8));
}

/// The frame's outline: round at level 1, then scalloped, then points that grow in number.
void Frame(Svg& art, int level, Color metal) {
    const Style shaded = Style::Shaded(metal, 7);
    if (level <= 1) {
        art.Circle(middle, 94, shaded);
    } else if (level == 2) {
        art.Shape(Rounded(Star(10, 100, 90), 3), middle, shaded);
    } else {
        art.Shape(Rounded(Star(4 + 2 * level, 108, 88), 2), middle, shaded);
    }
    if (level >= 4)
        for (const float degrees : {-90.0f, 90.0f})
            art.Circle(middle + OnCircle(degrees) * Vec2(98, 98), 13, Style::Shaded(Hex(0xE5484D), 3));
    if (level >= 5)
        art.Path("M92 52L104 30L118 48L128 24L138 48L152 30L164 52Z", Style::Shaded(metal.Lighter(0.1f), 4));
}

/// Level 6: wings behind the frame, and a cut crystal for the stone.
void Wings(Svg& art) {
    const std::string wing =
        "M52 120C16 96 6 130 14 150C26 146 30 156 24 170C42 166 48 176 46 186C60 176 64 160 62 146Z";
    art.Path(wing, Style::Shaded(Hex(0xF4EEFF), 4));
    art.Place(Svg().Path(wing, Style::Shaded(Hex(0xF4EEFF), 4)), {.offset = {256, 0}, .mirrored = true});
}

Svg Artifact(const std::string& name, const std::string& look) {
    const auto [kind, tint] = Look(look);
    const int level = LevelOf(name);
    const Color metal = Metal(level);
    Svg art;
    Chain(art, metal);
    if (level >= 6) Wings(art);
    Frame(art, level, metal);
    if (level >= 6) {
        art.Shape(Rounded(Star(8, 76, 70), 1), middle, Style::Shaded(tint, 5));
        art.Path("M128 66L178 136L128 206L78 136Z", {tint.Lighter(0.25f).WithAlpha(0.45f)});
    } else {
        art.Circle(middle, 72, Style::Shaded(tint, 5));
    }
    art.Place(Emblem(kind, tint), {middle + Vec2(0, -4), 0.86f});
    for (int pip = 0; pip < level; ++pip) {
        const Vec2 at = middle + OnCircle(90 + (float(pip) - float(level - 1) / 2) * 15) * Vec2(82, 82);
        art.Circle(at, 7, Style::Shaded(Hex(0xFFF3C4), 3));
    }
    art.Gloss({100, 96}, {30, 14});
    return art;
}

/// A ring of gems: the first set in sky colours, the second in violet.
Svg SetMark(Color gem) {
    Svg mark;
    mark.Circle({128, 128}, 104, Style::Shaded(gold, 8));
    mark.Circle({128, 128}, 76, Style::Shaded(gem.Lighter(0.55f), 6));
    for (int i = 0; i < 6; ++i)
        mark.Shape(Rounded(Star(4, 26, 10), 1), Vec2(128, 128) + OnCircle(float(i) * 60 - 90) * 90.0f,
                   Style::Shaded(gem, 3));
    mark.Shape(Rounded(Star(6, 46, 22), 1), {128, 128}, Style::Shaded(gem, 5));
    mark.Gloss({96, 80}, {30, 14});
    return mark;
}

} // namespace
} // namespace art

int main(int argc, char** argv) try {
    using namespace art;
    const nlohmann::json table = nlohmann::json::parse(ReadFile(list));
    Workshop workshop("artifacts");
    for (const auto& entry : table.items())
        workshop.AddJob(entry.key(), [&workshop, name = entry.key(), look = entry.value().get<std::string>()] {
            workshop.SaveFile("bundles/artifacts/" + name + ".svg", Artifact(name, look).Text());
        });
    workshop.Add("UI/Sprites/Artifacts/setFirst", [] { return SetMark(water); });
    workshop.Add("UI/Sprites/Artifacts/setSecond", [] { return SetMark(dungeon); });
    return workshop.Run(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", art::list, error.what());
    return 1;
}
