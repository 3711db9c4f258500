/*
 * Decodes models from bytes, builds them into objects and checks geometry, animation and the
 * reasons for refusal. Pack wraps a JSON text into a binary glTF file whose 48 data bytes serve
 * several accessors at once. The tests then edit that JSON or scramble digits in the packed bytes,
 * and load stored models where a real creature or a larger file is needed.
 */
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/storage/Resources.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

/// One skinned triangle, whose bone has one clip.
constexpr std::string_view sound = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
"nodes":[{"name":"Root","children":[1],"translation":[1,2,3],"extras":{"tag":"Creature","size":[4,5]}},
         {"name":"Skin","mesh":0,"skin":0}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0,"JOINTS_0":2,"WEIGHTS_0":3},"indices":1}]}],
"skins":[{"joints":[0]}],
"animations":[{"name":"Hop","samplers":[{"input":4,"output":0}],
               "channels":[{"sampler":0,"target":{"node":0,"path":"translation"}}]}],
"accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":3},
             {"bufferView":1,"componentType":5121,"type":"SCALAR","count":3},
             {"bufferView":0,"componentType":5121,"type":"VEC4","count":3},
             {"bufferView":1,"componentType":5121,"type":"VEC4","count":3,"normalized":true},
             {"bufferView":0,"byteOffset":24,"componentType":5126,"type":"SCALAR","count":3}],
"bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":12}],
"buffers":[{"byteLength":48}]})";

Bytes Pack(std::string json) {
    // The format wants chunks in multiples of four bytes, so spaces fill up the JSON: 5 characters
    // become 8.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    Bytes bytes;
    const auto append = [&](const auto& values) {
        for (const std::byte byte : std::as_bytes(std::span(values)))
            bytes.push_back(uint8_t(byte));
    };
    // The 76 are 12 bytes of file header, two chunk headers of 8 and the 48 bytes of data.
    append(std::array<uint32_t, 5>{0x46546C67, 2, uint32_t(json.size() + 76), uint32_t(json.size()), 0x4E4F534A});
    append(json);
    append(std::array<uint32_t, 2>{48, 0x004E4942});
    // Three points. The first, all zeros, is also read as the joint numbers, and the third, 0, 1,
    // 2, as the key times of the clip.
    append(std::array<float, 9>{0, 0, 0, 1, 0, 0, 0, 1, 2});
    append(std::array<uint8_t, 12>{0, 1, 2, 3});
    return bytes;
}

using Models = support::SceneTest;

TEST_F(Models, AreMirroredIntoTheEnginesSpace) {
    GameObject& root = GameObject::Create("Holder");
    const ModelPtr model = Model::Decode(Pack(std::string(sound)), "Triangle");
    ASSERT_TRUE(model);
    model->BuildInto(root);

    const GameObject& node = *root.FindTagged("Creature");
    EXPECT_EQ(node.Pose().Position(), Vec3(1, 2, -3));
    // The file gives only two numbers, so the other two come from the fallback.
    EXPECT_EQ(node.Get<ModelExtras>().GetVector("size", Vec4(9)), Vec4(4, 5, 9, 9));
    const MeshData& mesh = root.FindInChildren<MeshRenderer>()->GetMesh()->Data();
    EXPECT_EQ(mesh.positions.at(2), Vec3(0, 1, -2));
    // Negating z turns the triangle inside out, so two corners swap places to keep its front in
    // front.
    EXPECT_THAT(mesh.indices, testing::ElementsAre(0, 2, 1));
    RunSeconds(3);
    // The last key is at 2 s. At 3 s the bone still holds that key's value, the third point
    // mirrored, instead of starting over.
    EXPECT_EQ(node.Pose().Position(), Vec3(0, 1, -2));
}

TEST_F(Models, ACreatureIdlesAndReturnsThereAfterATrigger) {
    const ModelPtr model = Model::Load("monsters/models/MONSTER_FIRE_1");
    ASSERT_TRUE(model);
    EXPECT_EQ(Model::Load("monsters/models/MONSTER_FIRE_1"), model);
    EXPECT_FALSE(Model::Load("monsters/models/NOBODY"));
    auto& animator = GameObject::Create("Holder", [&](GameObject& root) { model->BuildInto(root); }).Get<Animator>();

    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.SetTrigger("Jump");
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Jump");
    // The extra half second leaves time for the way back to idle.
    RunSeconds(animator.FindClip("Jump")->length + 0.5);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(Models, UnsoundOnesAreRefusedForTheirFault) {
    struct Case {
        std::string from, to, fault;
    };
    // Each case spoils one place in the sound text. Four points need 48 bytes of a 36 byte view.
    // The huge count times 12 and the huge offset plus 12 both make 2^64 + 8, which wraps to 8 in
    // 64 bits and would seem to fit. Byte offset 1 reads the indices 1, 2, 3 where three points
    // end at 2, and offset 12 reads the key times 1, 0, 0.
    for (const Case& c : std::vector<Case>{
             {R"("VEC3","count":3)", R"("VEC3","count":4)", "outside its view"},
             {R"("VEC3","count":3)", R"("VEC3","count":1537228672809129302)", "outside its view"},
             {R"("VEC3")", R"("MAT4")", "wrong kind"},
             {R"("byteOffset":36)", R"("byteOffset":18446744073709551612)", "outside its buffer"},
             {R"(5121,"type":"SCALAR")", R"(5121,"byteOffset":1,"type":"SCALAR")", "indices"},
             {R"(0,"componentType":5121)", R"(1,"componentType":5121)", "no such bone"},
             {R"("mesh":0)", R"("children":[0])", "no tree"},
             {R"("mesh":0)", R"("mesh":7)", ""},
             {R"("joints":[0])", R"("joints":[-1])", ""},
             {R"("byteOffset":24)", R"("byteOffset":12)", "backwards"},
             {"[1,2,3]", "[1,2,1e300]", "out of range"},
             {"[4,5]", std::string(100'000, '[') + std::string(100'000, ']'), "nested too deeply"},
             {R"({"byteLength":48})", R"({"byteLength":48},{"byteLength":48})", "several buffers"},
             {R"({"byteLength":48})",
              fmt::format(R"({{"byteLength":{},"uri":"./bench"}})", std::filesystem::file_size("bench")), ""},
         }) {
        std::string json(sound);
        // If the text to replace is not found, replace throws, so a case that no longer matches
        // the JSON cannot pass unnoticed.
        json.replace(json.find(c.from), c.from.size(), c.to);
        EXPECT_FALSE(Model::Decode(Pack(json), "Hostile")) << c.from;
        EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr(c.fault))) << c.from;
    }
}

TEST_F(Models, DamagedBytesGiveNothingOrSomethingThatRuns) {
    const Bytes whole = Resources::ReadBytes("Models/Crystal.glb").value();
    // The fixed seed makes each run damage the same bytes, so a failure can be repeated.
    Random random(5);
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
        Bytes bytes = round % 2 == 0 ? whole : Pack(std::string(sound));
        // The upper bound is left out, so the piece is at least one byte short of the whole.
        EXPECT_FALSE(Model::Decode(std::span(bytes).first(random.Int(0, int(bytes.size()))), "Short"));
        // Changing digits keeps the JSON well formed, so that the damage reaches the reader.
        for (int changed = 0; changed < 2;) {
            uint8_t& byte = bytes[random.Int(0, std::min(int(bytes.size()), 4000))];
            // Other bytes are passed over without counting, so a round writes exactly two digits,
            // though a digit may get its old value again.
            if (!std::isdigit(byte)) continue;
            byte = uint8_t('0' + random.Int(0, 10));
            ++changed;
        }
        const ModelPtr model = Model::Decode(bytes, "Damaged");
        if (!model) continue;
        ++accepted;
        GameObject::Create("Holder", [&](GameObject& root) { model->BuildInto(root); }).DestroyAfter(0.1);
        RunFrames();
    }
    // Without this the test would also pass if each damaged model were refused and none ever built
    // and run.
    EXPECT_GT(accepted, 10);
}

} // namespace
} // namespace engine
