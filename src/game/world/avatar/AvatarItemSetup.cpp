/*
 * Turns the data that a figure model carries in its extras into lists of colours and textures, and
 * applies one entry of each list to the model's materials. Of attaches the component and runs Read
 * once per figure, which fills the lists and collects the renderers to be dressed. UpdateStyle
 * then takes seven indices, in the same order as those renderers, and resolves each through
 * SafeColor or SafeTexture. RowSize and Swatch give an editor the same lists by style number.
 */
#include "game/world/avatar/AvatarItemSetup.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelExtras.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

// The numbers lie flat, three channels to a colour. An incomplete triple at the end is dropped, so
// 7 numbers give 2 colours. Adding 2 to i, rather than subtracting from the unsigned size, keeps
// an empty list from wrapping round.
std::vector<Color> ColorsOf(const ModelExtras& extras, std::string_view name) {
    std::vector<Color> colors;
    const std::span<const float> channels = extras.GetNumbers(name);
    for (size_t i = 0; i + 2 < channels.size(); i += 3)
        colors.emplace_back(channels[i], channels[i + 1], channels[i + 2], 1.0f);
    return colors;
}

/// The extras name a path that lacks only the index.
std::vector<TexturePtr> TexturesOf(const ModelExtras& extras, std::string_view name, size_t count) {
    std::vector<TexturePtr> textures;
    const std::string_view prefix = extras.GetText(name);
    if (prefix.empty()) return textures;
    // A count of 3 loads the prefix followed by 0, 1 and 2.
    for (size_t i = 0; i < count; ++i)
        textures.push_back(Texture::Load(fmt::format("{}{}", prefix, i)));
    return textures;
}

constexpr int tintedCount = 3; // skin, hair and eyes take a colour; the clothes take a texture

} // namespace

AvatarItemSetup& AvatarItemSetup::Of(GameObject& figure) {
    if (auto* setup = figure.TryGet<AvatarItemSetup>()) return *setup;
    auto& setup = figure.Add<AvatarItemSetup>();
    setup.Read();
    return setup;
}

void AvatarItemSetup::Read() {
    const ModelExtras* extras = nullptr;
    // There is no break, so if several nodes carry "SkinColor" the last one found supplies all the
    // lists.
    for (ModelExtras* found : Object().FindAllInChildren<ModelExtras>(Search::IncludeInactive))
        if (found->Has("SkinColor")) extras = found;
    if (extras) {
        SkinColor = ColorsOf(*extras, "SkinColor");
        HairColor = ColorsOf(*extras, "HairColor");
        EyesColor = ColorsOf(*extras, "EyesColor");
        JacketColors = ColorsOf(*extras, "JacketColors");
        TrousersColors = ColorsOf(*extras, "TrousersColors");
        ShoesColors = ColorsOf(*extras, "ShoesColors");
        BackpackColors = ColorsOf(*extras, "BackpackColors");
        // The number of textures is taken from the matching colour list, so the colours must be
        // read first.
        JacketTextures = TexturesOf(*extras, "JacketTextures", JacketColors.size());
        TrousersTextures = TexturesOf(*extras, "TrousersTextures", TrousersColors.size());
        ShoesTextures = TexturesOf(*extras, "ShoesTextures", ShoesColors.size());
        BackpackTextures = TexturesOf(*extras, "BackpackTextures", BackpackColors.size());
        const Vec4 panel = extras->GetVector("smallPanelPos");
        smallPanelPos = Vec3(panel);
    }
    // The node "Skin" has one material for each thing chosen, in the order of the look, and then what is fixed.
    if (GameObject* skin = Object().Find("Skin", Search::IncludeInactive))
        for (MeshRenderer* part : skin->GetAll<MeshRenderer>())
            if (_parts.size() < size_t(AvatarAppearance::styleCount)) _parts.emplace_back(part);
}

Color AvatarItemSetup::SafeColor(const std::vector<Color>& colors, int index) {
    if (colors.empty()) return colors::white;
    // The negative test comes before the cast, which would turn -1 into a huge index. With 4
    // colours, index 3 gives the last and index 4 falls back to the first.
    return index < 0 || size_t(index) >= colors.size() ? colors.front() : colors[size_t(index)];
}

TexturePtr AvatarItemSetup::SafeTexture(const std::vector<TexturePtr>& textures, int index) {
    if (textures.empty()) return nullptr;
    return index < 0 || size_t(index) >= textures.size() ? textures.front() : textures[size_t(index)];
}

AvatarAppearance::Styles AvatarItemSetup::UpdateStyle(int appearance) {
    const AvatarAppearance::Styles styles = AvatarAppearance::Unpack(appearance).styles;
    UpdateStyle(styles);
    return styles;
}

void AvatarItemSetup::UpdateStyle(const AvatarAppearance::Styles& styles) {
    const std::vector<Color>* tints[tintedCount] = {&SkinColor, &HairColor, &EyesColor};
    const std::vector<TexturePtr>* clothes[] = {&JacketTextures, &TrousersTextures, &ShoesTextures, &BackpackTextures};
    for (size_t i = 0; i < _parts.size(); ++i) {
        // An empty entry is skipped but keeps its place, so the later renderers still match their
        // styles.
        if (!_parts[i]) continue;
        Material& material = _parts[i]->OwnMaterial();
        const int index = styles[i];
        // Parts 0 to 2 index tints directly; part 4 becomes clothes[1], the trousers. The cap on
        // _parts in Read keeps both arrays in range.
        if (i < tintedCount)
            material.SetColor("_Color", SafeColor(*tints[i], index));
        else if (TexturePtr texture = SafeTexture(*clothes[i - tintedCount], index))
            material.SetTexture("_MainTex", texture);
    }
}

int AvatarItemSetup::RowSize(int style) const {
    switch (style) {
    case 0: return int(SkinColor.size());
    case 1: return int(HairColor.size());
    case 2: return int(EyesColor.size());
    // Clothes are counted by their textures, not their swatches, because a texture is what the
    // index selects on the model.
    case 3: return int(JacketTextures.size());
    case 4: return int(TrousersTextures.size());
    case 5: return int(ShoesTextures.size());
    case 6: return int(BackpackTextures.size());
    default: return 0;
    }
}

Color AvatarItemSetup::Swatch(int style, int index) const {
    const std::vector<Color>* swatches[] = {&SkinColor,      &HairColor,   &EyesColor,     &JacketColors,
                                            &TrousersColors, &ShoesColors, &BackpackColors};
    if (style < 0 || style >= AvatarAppearance::styleCount) return colors::white;
    return SafeColor(*swatches[style], index).WithAlpha(1);
}

} // namespace KorvelithGo
