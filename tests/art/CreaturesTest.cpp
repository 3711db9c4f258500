// Checks what the build has generated against what the game asks of every species.
#include "protocol/EnumTraits.h"
#include "protocol/Enums.h"
#include "tools/art/Files.h"
#include "tools/art/Gltf.h"
#include "tools/art/Picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace art {
namespace {

// Only generated files are found through this path. The tables and texts under assets/ are read by
// relative path, so the tests need the source root as their working directory.
const std::filesystem::path build = KORVELITH_BUILD;

// Follows the protocol's enum, so a new value there makes the tests below ask for its model,
// pictures and texts at once.
std::vector<std::string> AllTypes() {
    std::vector<std::string> types;
    for (const auto type : KorvelithGo::EnumValues<KorvelithGo::CreatureType>())
        types.emplace_back(KorvelithGo::EnumName(type));
    return types;
}

// A model in the resources wins over one in the bundles. With neither there, the bundle's path is
// the one that goes to ReadFile.
Model LoadModel(const std::string& type) {
    const auto builtIn = build / "resources/monsters/models" / (type + ".glb");
    return FromGlb(ReadFile(exists(builtIn) ? builtIn : build / "bundles/creatures" / (type + ".glb")));
}

/// The furthest that any vertex is from its place at rest.
float Displacement(const Model& model, const Mesh& rest, const Clip& clip, float phase) {
    // The phase is a share of the clip, so 0.4 of a 2 second clip is the pose at 0.8 seconds.
    // Vertices are paired by index, so `rest` has to be the first part of this same model.
    const Mesh posed = model.Posed(model.PoseAt(clip, clip.seconds * phase)).at(0).mesh;
    float furthest = 0;
    for (size_t i = 0; i < posed.vertices.size(); ++i)
        furthest = std::max(furthest, glm::distance(posed.vertices[i].position, rest.vertices[i].position));
    return furthest;
}

TEST(Creatures, TheTableAndTheTextsNameEveryTypeOnce) {
    const auto texts = nlohmann::json::parse(ReadFile("assets/text/English/creatures.json"));
    std::vector<std::string> types;
    std::set<std::string> names;
    for (const auto& family : nlohmann::json::parse(ReadFile("assets/creatures/families.json"))) {
        // Candy goes by the family's first stage: each later stage must have that same candy text,
        // not one made from its own name.
        const std::string candy = family["stages"][0]["name"].get<std::string>() + " candy";
        for (const auto& stage : family["stages"]) {
            // A stage's type is gathered here as it is read, for the comparison with the whole
            // enum after the loops.
            const std::string type = types.emplace_back(stage["type"]), name = stage["name"];
            EXPECT_TRUE(type.starts_with("MONSTER_" + family["element"].get<std::string>())) << type;
            EXPECT_TRUE(names.insert(name).second) << name;
            // A missing text reads as "" and fails as a mismatch, where indexing the constant by
            // an absent key would not be allowed.
            EXPECT_EQ(texts.value("creature." + type, ""), name);
            EXPECT_EQ(texts.value("key.candy." + type, ""), candy);
        }
    }
    // Order is free, but a type that is missing, unknown or listed twice fails.
    EXPECT_THAT(types, testing::UnorderedElementsAreArray(AllTypes()));
}

TEST(Creatures, EveryModelHasItsNodesWithinTheBudget) {
    for (const std::string& type : AllTypes()) {
        SCOPED_TRACE(type);
        const Model model = LoadModel(type);
        const auto parts = model.Posed(model.RestPose());
        // Stops the whole test, not just this type, since parts[0] is read below.
        ASSERT_EQ(parts.size(), 1);
        EXPECT_LT(model.TriangleCount(), 3000);
        EXPECT_EQ(model.nodes[Model::root].name, type);

        const Bounds bounds = parts[0].mesh.Extent();
        EXPECT_GT(bounds.min.y, -0.05f) << "sunk into the ground";
        const auto matrices = model.Matrices(model.RestPose());
        for (const char* name : {"SightPlaceholder", "BodyCollider", "HeadCollider"}) {
            // An absent name gives an index equal to the node count, which is why the matrix is
            // fetched with at() and not with brackets.
            const auto node = std::ranges::find(model.nodes, name, &Model::Node::name) - model.nodes.begin();
            // The fourth column of a node's matrix is its translation, here its place in the model
            // at rest.
            const Vec3 position(matrices.at(node)[3]);
            // Clamping leaves a point unchanged only if it lies in the box or on its border: with
            // a top at 1, a height of 1.2 becomes 1 and fails.
            EXPECT_EQ(position, glm::clamp(position, bounds.min, bounds.max)) << name;
        }
    }
}

Picture LoadPicture(const std::string& name) {
    return Picture::FromPng(ReadFile(build / "resources/monsters" / (name + ".png")));
}

TEST(Creatures, EverySpeciesHasItsPicturesAtTheSizeOfTheAncientLayers) {
    std::vector<Picture> layers;
    for (const char* element : {"WATER", "WIND", "FIRE", "EARTH", "DUNGEON"})
        for (const char* layer : {"_bottom", "_top"})
            layers.push_back(LoadPicture(std::string("ancient/") + element + layer));
    // The first layer's width sets the size for everything below, so all the pictures must be
    // square and alike.
    const int size = layers[0].Width();
    for (const Picture& layer : layers)
        EXPECT_TRUE(layer.Width() == size && layer.Height() == size);

    for (const std::string& type : AllTypes()) {
        SCOPED_TRACE(type);
        const Picture icon = LoadPicture("icons/" + type), silhouette = LoadPicture("silhouettes/" + type);
        const Picture upgrade = LoadPicture("icons/" + type + "_upgrade");
        for (const Picture* picture : {&icon, &silhouette, &upgrade})
            EXPECT_TRUE(picture->Width() == size && picture->Height() == size);
        EXPECT_GT(icon.Coverage(), 0.2f) << "too small to see";
        EXPECT_LT(icon.Coverage(), 0.75f) << "no room around it";
        // The silhouette must cover the same share of its square as the icon, give or take 0.02:
        // for an icon at 0.5, from 0.48 to 0.52.
        EXPECT_NEAR(silhouette.Coverage(), icon.Coverage(), 0.02f);
    }
    for (const auto& family : nlohmann::json::parse(ReadFile("assets/creatures/families.json"))) {
        // One candy picture serves a family, filed under the type of its first stage.
        const std::string candy = family["stages"][0]["type"];
        EXPECT_TRUE(exists(build / "resources/UI/Sprites/Candy" / (candy + ".svg"))) << candy;
    }
}

TEST(Creatures, EveryClipMovesTheBodyAndReturnsToRest) {
    for (const char* type : {"MONSTER_FIRE_2", "MONSTER_WATER_12", "MONSTER_WIND_3", "MONSTER_DUNGEON_6"}) {
        const Model model = LoadModel(type);
        const Mesh rest = model.Posed(model.RestPose()).at(0).mesh;
        std::vector<std::string> names;
        for (const Clip& clip : model.clips) {
            // The brackets make a string of the right side first, as two bare character pointers
            // can't be added. The name is also stored here for the check after the loop.
            SCOPED_TRACE(type + (" " + names.emplace_back(clip.name)));
            EXPECT_LT(Displacement(model, rest, clip, 0), 0.002f);
            EXPECT_GT(Displacement(model, rest, clip, 0.4f), 0.02f);
            EXPECT_LT(Displacement(model, rest, clip, 1), 0.002f);
        }
        EXPECT_THAT(names, testing::UnorderedElementsAre("Idle", "Attack", "Jump", "Exp", "DodgeL", "DodgeR"));
    }
}

} // namespace
} // namespace art
