// Dresses a figure model in a packed look: skin, hair and eye colours, and the textures of its clothes.
#pragma once

#include "engine/Forward.h"
#include "engine/render/Texture.h"
#include "game/world/player/AvatarAppearance.h"
#include "util/Prelude.h"

#include <vector>

namespace KorvelithGo {

class AvatarItemSetup final : public Component {
public:
    /// The style of a figure, read from its model's extras the first time.
    static AvatarItemSetup& Of(GameObject& figure);

    std::vector<Color> SkinColor, HairColor, EyesColor;
    std::vector<TexturePtr> JacketTextures, TrousersTextures, ShoesTextures, BackpackTextures;
    std::vector<Color> JacketColors, TrousersColors, ShoesColors, BackpackColors;
    Vec3 smallPanelPos{0};

    /// Returns the seven indices it applied.
    AvatarAppearance::Styles UpdateStyle(int appearance);
    void UpdateStyle(const AvatarAppearance::Styles& styles);

    /// Entry 0 for an index outside the list.
    static Color SafeColor(const std::vector<Color>& colors, int index);
    static TexturePtr SafeTexture(const std::vector<TexturePtr>& textures, int index);

    /// How many entries a row of the editor steps through: 0 skin to 6 backpack.
    int RowSize(int style) const;
    /// The swatch of a row's entry.
    Color Swatch(int style, int index) const;

private:
    void Read();
    /// The renderers of the seven things a player chooses, in the order of the look.
    std::vector<Ref<MeshRenderer>> _parts;
};

} // namespace KorvelithGo
