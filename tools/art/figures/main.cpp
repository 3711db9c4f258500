// art-figures: the players' figures, the alliances' defenders and the cloths that they wear.
#include "tools/art/Occlusion.h"
#include "tools/art/Workshop.h"
#include "tools/art/figures/Clothes.h"
#include "tools/art/figures/Head.h"
#include "tools/art/figures/Moves.h"
#include "tools/art/figures/Wardrobe.h"

#include <optional>

namespace art {
namespace {

struct Character {
    std::string name;
    Cut cut;
    Headwear headwear;
    Hairdo hairdo;
    Staff staff;
    int look;                    ///< the choice that it wears until the game dresses it
    // Its presence also adds a shield and puts the figure in choice 0 of the other garments.
    std::optional<Cloth> livery; ///< a defender's jacket

    // Judged by the headwear alone; it affects the legs, the face and the height of the panel.
    bool IsMage() const { return headwear == Headwear::CrookedHat || headwear == Headwear::CurledHat; }
    bool IsFemale() const { return hairdo == Hairdo::Plaits || hairdo == Hairdo::SidePlait; }
};

constexpr Cut robe{0.39f, 0.31f, 0.105f, 8}, gown{0.41f, 0.36f, 0.11f, 10};
constexpr Cut tunic{0.48f, 0.265f, 0.072f, 7}, frock{0.48f, 0.3f, 0.07f, 9};

// A name becomes part of a resource path, as in Avatar/mageMale, so its spelling matters to
// whatever loads it. The closures in main refer to these entries, which live as long as the
// program.
const Character characters[] = {
    {"mageMale", robe, Headwear::CrookedHat, Hairdo::Tousled, Staff::Crystal, 0},
    {"mageFemale", gown, Headwear::CurledHat, Hairdo::Plaits, Staff::Lantern, 2},
    {"assasinMale", tunic, Headwear::TailedHood, Hairdo::Swept, Staff::None, 5},
    {"assasinFemale", frock, Headwear::EaredHood, Hairdo::SidePlait, Staff::None, 1},
    {"assasinRed", tunic, Headwear::CrestedHood, Hairdo::Swept, Staff::Banner, 3, Cloth{0xE0393F, 0xFFCB4D, 0xFFF1D6}},
    {"assasinBlue", frock, Headwear::CrestedHood, Hairdo::SidePlait, Staff::Banner, 1,
     Cloth{0x2F6BE8, 0xFFCB4D, 0xFFF1D6}},
};

/// Lets the meshes shade one another.
void BakeShade(std::initializer_list<Mesh*> meshes) {
    // Shaded apart, the hair could not darken the skin, so copies are joined, shaded and dealt
    // back in the same order. If the first mesh has 100 vertices, the second starts at index 100.
    // Occluded must therefore keep the number and order of the vertices.
    Mesh whole;
    for (const Mesh* mesh : meshes)
        whole += *mesh;
    whole = Occluded(std::move(whole), {.strength = 0.55f, .onGround = false, .shade = Hex(0x9A7296)});
    auto shaded = whole.vertices.begin();
    for (Mesh* mesh : meshes)
        for (Vertex& vertex : mesh->vertices)
            vertex = *shaded++;
}

Outfit Dress(const Character& character, const Rig& rig) {
    Outfit outfit;
    AddHead(outfit, rig, character.hairdo == Hairdo::Tousled);
    AddHair(outfit, rig, character.hairdo);
    AddHeadwear(outfit, rig, character.headwear);
    AddCoat(outfit, rig, character.cut);
    AddLegs(outfit, rig, character.IsMage());
    AddBackpack(outfit, rig);
    AddStaff(outfit, rig, character.staff);
    if (character.livery) AddShield(outfit, rig);
    // Whatever is to cast or take shade has to be added before this call.
    BakeShade(
        {&outfit.skin, &outfit.hair, &outfit.jacket, &outfit.trousers, &outfit.shoes, &outfit.backpack, &outfit.fixed});
    AddFace(outfit, rig, character.IsFemale(), !character.IsMage());
    return outfit;
}

// A colour takes three floats, so choice i starts at 3 * i in the lists built below.
void Append(std::vector<float>& channels, uint32_t rgb) {
    const Color color = Hex(rgb);
    channels.insert(channels.end(), {color.r, color.g, color.b});
}

void AddTinted(Model& model, const Mesh& mesh, const Tint& tint, int choice) {
    // The material gets the chosen colour, and the root's extras get all eight under a key such as
    // SkinColor, so a reader can recolour the one mesh.
    model.AddSkin(mesh, {tint.name, Shader::Matcap, Hex(tint.colors.at(choice))});
    std::vector<float> channels;
    for (const uint32_t color : tint.colors)
        Append(channels, color);
    model.nodes[Model::root].extras[tint.name + "Color"] = channels;
}

// The worn cloth may be a livery from outside the garment; the extras still list the garment's own
// cloths. The path prefix plus an index names a picture that main adds.
void AddWoven(Model& model, const Mesh& mesh, const Garment& garment, const Cloth& worn) {
    model.AddSkin(mesh,
                  {.name = garment.name, .shader = Shader::Matcap, .texture = std::make_shared<Picture>(Weave(worn))});
    std::vector<float> channels;
    for (const Cloth& cloth : garment.cloths)
        Append(channels, cloth.main);
    Extras& extras = model.nodes[Model::root].extras;
    extras[garment.name + "Colors"] = channels;
    extras[garment.name + "Textures"] = garment.PathPrefix();
}

Model Figure(const Character& character) {
    Model model(character.name);
    // The bones come first, as the meshes are bound to their indices. The staff also decides the
    // arm's bend here, so this test has to agree with what Dress adds.
    const Rig rig(model, character.staff != Staff::None);
    const Outfit outfit = Dress(character, rig);
    const int look = character.look;
    AddTinted(model, outfit.skin, skinTints, look);
    AddTinted(model, outfit.hair, hairTints, look);
    AddTinted(model, outfit.eyes, eyeTints, look);
    // The argument of value_or is evaluated even with a livery, so look has to be from 0 to 7 for
    // every figure, or at throws.
    AddWoven(model, outfit.jacket, jackets, character.livery.value_or(jackets.cloths.at(look)));
    AddWoven(model, outfit.trousers, trousers, trousers.cloths.at(character.livery ? 0 : look));
    AddWoven(model, outfit.shoes, shoes, shoes.cloths.at(character.livery ? 0 : look));
    AddWoven(model, outfit.backpack, backpacks, backpacks.cloths.at(character.livery ? 0 : look));
    model.AddSkin(outfit.fixed);
    model.nodes[Model::root].extras["smallPanelPos"] = std::vector{0.0f, character.IsMage() ? -1.35f : -1.3f, 0.0f};
    AddMoves(model, rig);
    return model;
}

} // namespace
} // namespace art

int main(int argc, char** argv) {
    using namespace art;
    Workshop workshop("figures");
    for (const Character& character : characters)
        workshop.Add("Avatar/" + character.name, [&character] { return Figure(character); });
    // Four garments of eight cloths give 32 pictures, from Avatar/Styles/Jacket0 on. The closure
    // copies the pointer and i, as a reference to i would not outlast the loop.
    for (const Garment* garment : {&jackets, &trousers, &shoes, &backpacks})
        for (int i = 0; i < choiceCount; ++i)
            workshop.Add(garment->PathPrefix() + std::to_string(i), [=] { return Weave(garment->cloths[i]); });
    return workshop.Run(argc, argv);
}
