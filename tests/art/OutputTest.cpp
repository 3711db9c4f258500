/*
 * Checks what the art tools write by reading it back: models through a glTF library and the
 * project's own reader, renders through PNG, and drawings through SDL's image loader. The later
 * tests run whole jobs in temporary folders, to see which files a run keeps or removes and whether
 * two runs of a generator agree byte for byte. Those folders carry the process id, so that test
 * processes running side by side don't share one.
 */
#include "tools/art/Files.h"
#include "tools/art/Gltf.h"
#include "tools/art/Render.h"
#include "tools/art/Shapes.h"
#include "tools/art/Svg.h"
#include "tools/art/Workshop.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tiny_gltf.h>
#include <unistd.h>

#include <cstring>
#include <map>

namespace art {
namespace {

TEST(Gltf, IsRightHandedWithAnticlockwiseFaces) {
    Model model;
    // Put at z = 2 and expected at z = -2, because the file's z axis runs the other way from the
    // tools' own.
    model.Add(Sheet({{0, 0}, {1, 0}, {0, 1}}).Moved({0, 0, 2}));
    const std::string glb = ToGlb(model);

    tinygltf::Model file;
    std::string error;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, nullptr,
                                                          reinterpret_cast<const uint8_t*>(glb.data()), glb.size()));
    // Copies as many bytes as `items` holds from the start of the accessor's buffer view, so the
    // array's type and length must match what was written: three positions and three 16-bit
    // indices.
    const auto read = [&](int accessor, auto& items) {
        const size_t offset = file.bufferViews[file.accessors[accessor].bufferView].byteOffset;
        std::memcpy(items.data(), &file.buffers[0].data[offset], sizeof items);
    };
    std::array<Vec3, 3> points;
    std::array<uint16_t, 3> face;
    read(file.meshes[0].primitives[0].attributes["POSITION"], points);
    read(file.meshes[0].primitives[0].indices, face);
    EXPECT_EQ(points[0].z, -2);
    EXPECT_EQ(glm::cross(points[face[1]] - points[face[0]], points[face[2]] - points[face[0]]), Vec3(0, 0, -1));
}

TEST(Gltf, KeepsASkinItsClipAndItsData) {
    Model model;
    // No vertex is bound to this bone. It comes before the others, so a reader or writer that
    // dropped it would shift the index in `arm`.
    model.AddBone("Unused", {5, 5, 5});
    const int arm =
        model.AddBone("Arm", {0, 1, 1}, model.AddBone("Hip", {0, 1, 0}, Model::root, FromEuler({0, 0, 40})));
    model.AddSkin(Ball(0.1f).Moved({0, 1, 3}).Bound(arm));
    model.nodes[arm].extras = {{"radius", 0.5f}, {"kind", "sphere"}, {"at", std::vector<float>{1, 2}}};
    // `t` runs from 0 to 1 over the clip, so at 1 second of 2 the arm has turned by 90 degrees.
    model.Animate("Swing", 2, true, [&](Pose& pose, float t) { pose[arm].Turn({0, 180 * t, 0}); }).events = {
        {1, "Hit"}};

    const Model read = FromGlb(ToGlb(model));
    const Clip& clip = read.clips.at(0);
    EXPECT_EQ(read.nodes[arm].extras, model.nodes[arm].extras);
    EXPECT_TRUE(clip.loops && clip.seconds == 2 && clip.events.at(0).name == "Hit");
    // The ball starts 2 in front of the arm along z, and the quarter turn takes it to 2 along x:
    // from {0, 1, 3} to {2, 1, 1}. The hip's tilt of 40 degrees must not tip the axis, or the ball
    // would rise to a height of about 2.29.
    const Vec3 swung = read.Posed(read.PoseAt(clip, 1)).at(0).mesh.Extent().Center();
    EXPECT_LT(glm::distance(swung, Vec3(2, 1, 1)), 0.02f);
}

TEST(Render, ShowsTheNearestFrontWithSoftEdges) {
    const auto disc = [](float radius, Vec3 at, uint32_t color) {
        return Sheet(Oval(Vec2(radius), 32)).Moved(at).Painted(Hex(color));
    };
    Model model;
    // Red is added before blue yet must cover it, so depth has to decide and not the order of
    // drawing. Green is the nearest of all but shows its back, and must not be drawn.
    model.Add(disc(0.3f, {0.5f, 0, 0.1f}, 0xFF0000) + disc(1, {}, 0x0000FF) +
                  disc(0.9f, {0, 0, 0.2f}, 0x00FF00).InsideOut(),
              materials::unlit);
    const Picture picture = Picture::FromPng(Render(model, {.size = 64, .yaw = 0, .rise = 0}).ToPng());

    EXPECT_EQ(picture.At(17, 32), Hex(0xFF0000)) << "a model that faces us has its +x on our left";
    EXPECT_EQ(picture.At(47, 32), Hex(0x0000FF));
    EXPECT_EQ(picture.At(1, 1).a, 0);
    // On the rim only the alpha is partial. The blue stays full, with no dark background mixed in.
    EXPECT_EQ(picture.At(2, 32).b, 1);
    EXPECT_NEAR(picture.At(2, 32).a, 0.4f, 0.3f);
}

TEST(Svg, APlacedDrawingKeepsItsOwnGradient) {
    Svg base, picture(20, 10);
    // Halved and moved by 10, this square fills the right half of the picture. If the two
    // gradients were confused, the green one would show up there.
    base.Rect({0, 0}, {20, 20}, 0, {Brush::Vertical(Hex(0xFF0000), Hex(0x0000FF))});
    picture.Rect({0, 0}, {10, 10}, 0, {Brush::Linear({0, 0}, {10, 0}, {{0, Hex(0x00FF00)}, {1, colors::black}})});
    const std::string text = picture.Place(base, {{10, 0}, 0.5f}).Text();

    // SDL reads straight from `text` without copying it, so the string must live until the image
    // is loaded. The final 1 closes the stream.
    SDL_Surface* image = IMG_Load_RW(SDL_RWFromConstMem(text.data(), int(text.size())), 1);
    ASSERT_TRUE(image);
    const auto* pixels = static_cast<const glm::u8vec4*>(image->pixels);
    // Colours are read at pixel centres, 5% along a ramp of 10 pixels, where a channel is near 242
    // and not 255.
    EXPECT_GT(pixels[0].g, 220);
    EXPECT_GT(pixels[15].r, 220);
    // Row 9, column 15: the index counts on rows of exactly 20 pixels of four bytes.
    EXPECT_GT(pixels[9 * 20 + 15].b, 220);
    SDL_FreeSurface(image);
}

TEST(Workshop, RemovesWhatIsNoLongerMadeUnlessTheRunWasPartialOrFailed) {
    const auto folder = std::filesystem::path(testing::TempDir()) / ("workshop-" + std::to_string(getpid()));
    // Each call is a fresh workshop on the same folder, so what one run leaves is what the next
    // one finds. The jobs hold references to `files` and `workshop`, which both outlast Run.
    const auto run = [&](const std::vector<std::string>& files, std::vector<const char*> picks = {}) {
        Workshop workshop("test");
        for (const std::string& file : files)
            workshop.AddJob(file, [&] { workshop.SaveFile(file, "bytes"); });
        picks.insert(picks.begin(), {"art-test", folder.c_str()});
        return workshop.Run(int(picks.size()), picks.data());
    };

    // The order matters. After a full run makes both files, a partial run and then one that fails
    // over a doubled name must each leave "old" alone; only the next full run may remove it.
    EXPECT_EQ(run({"kept", "old"}), 0);
    EXPECT_EQ(run({"kept", "old"}, {"kept"}), 0);
    EXPECT_EQ(run({"kept", "kept"}), 1);
    EXPECT_EQ(ReadFile(folder / "old"), "bytes");
    EXPECT_EQ(run({"kept"}), 0);
    EXPECT_FALSE(exists(folder / "old"));
    EXPECT_TRUE(exists(folder / "kept"));
    remove_all(folder);
}

/// Runs the build's generator of `subject` into a folder of its own, and reads every file it made there.
std::map<std::string, std::string> Generate(std::string_view subject, const std::filesystem::path& folder,
                                            std::string_view pick = {}) {
    // The pick has no quotes, so an empty one adds no argument at all.
    const std::string command = fmt::format("'{}/bin/art-{}' '{}' {}", KORVELITH_BUILD, subject, folder.string(), pick);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::map<std::string, std::string> made;
    // Names are kept relative to `folder`, so that the maps of two different folders can be
    // compared.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "resources"))
        if (entry.is_regular_file()) made[relative(entry.path(), folder).string()] = ReadFile(entry.path());
    return made;
}

TEST(Workshop, TheSameSourcesGiveTheSameBytesOnEveryRun) {
    if (!std::filesystem::exists(std::filesystem::path(KORVELITH_BUILD) / "bin/art-nature"))
        GTEST_SKIP() << "this build copies the art of another";
    const auto folder = std::filesystem::path(testing::TempDir()) / ("again-" + std::to_string(getpid()));
    for (const auto& [subject, pick] : {std::pair{"nature", ""}, {"creatures", "MONSTER_FIRE_2"}}) {
        const auto first = Generate(subject, folder / "first", pick),
                   second = Generate(subject, folder / "second", pick);
        // Two empty results would agree with each other, so a minimum is asked for first.
        EXPECT_GE(first.size(), 2u) << subject;
        std::vector<std::string> differing;
        for (const auto& [name, bytes] : first)
            if (!second.contains(name) || second.at(name) != bytes) differing.push_back(name);
        EXPECT_THAT(differing, testing::IsEmpty());
        // The loop above looks only for names from the first run; a file that only the second made
        // shows up in the count.
        EXPECT_EQ(first.size(), second.size()) << subject;
        // Both subjects use the same two folders, so the first one's files have to go before the
        // next is read.
        remove_all(folder);
    }
}

} // namespace
} // namespace art
