// art-artifacts: the two set marks of the artifact page.
#include "tools/art/Svg.h"
#include "tools/art/Workshop.h"

namespace art {
namespace {

constexpr Color gold = Hex(0xF2B33D), dungeon = Hex(0x8B5CD6), water = Hex(0x3B9BEF);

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

int main(int argc, char** argv) {
    using namespace art;
    Workshop workshop("artifacts");
    workshop.Add("UI/Sprites/Artifacts/setFirst", [] { return SetMark(water); });
    workshop.Add("UI/Sprites/Artifacts/setSecond", [] { return SetMark(dungeon); });
    return workshop.Run(argc, argv);
}
