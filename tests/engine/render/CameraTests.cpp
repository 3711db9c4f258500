/*
 * Builds small scenes of coloured quads, renders them and probes single pixels for colours worked
 * out by hand. The fixture makes one camera and turns antialiasing off, so that probes meet plain
 * colours unless a test asks otherwise. Shoot renders a picture, At finds the pixel of a world
 * point through the fixture's camera, and LastCounts tells what the latest rendering cost in draw
 * calls. One test feeds frame times to a SamplingGovernor without any scene.
 */
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/support/RenderTest.h"

namespace engine {
namespace {

using support::IsColor;
using support::Probe;

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
const Vec2 middle{540, 960};

class Cameras : public support::RenderTest {
protected:
    Cameras() { renderer.antialiasing = Antialiasing::Off; }

    static Camera& AddCamera() { return GameObject::Create("Camera").Add<Camera>(); }

    static MeshRenderer& AddQuad(Vec3 position, Color color, Blend blend = Blend::Opaque) {
        auto& quad = GameObject::Create("Quad").Add<MeshRenderer>(Mesh::Quad(), Material::Create("Unlit", blend));
        quad.SharedMaterial()->SetColor("_Color", color);
        quad.Pose().SetPosition(position);
        return quad;
    }

    Color At(const Picture& shot, Vec3 world) const { return Probe(shot, camera.WorldToScreen(world)); }

    Camera& camera = AddCamera();
};

TEST_F(Cameras, ConvertBetweenTheWorldAndWhereItIsDrawn) {
    camera.fieldOfView = 90;
    camera.Pose().SetPosition({1, 2, 3});
    camera.Pose().SetEuler({0, 90, 0});
    camera.Pose().SetLocalScale(3);
    const Vec3 point(11, 7, 1); // 10 ahead, 5 up and 2 to the right

    // At 90 degrees, half the screen's height spans 10 units at depth 10, which makes 960 / 10 =
    // 96 pixels a unit: 540 + 2 * 96 = 732 and 960 + 5 * 96 = 1440. The camera's own scale must
    // not matter.
    EXPECT_LT(glm::distance(camera.WorldToScreen(point), Vec3(732, 1440, 10)), 0.01f);
    EXPECT_LT(glm::distance(camera.ScreenToWorld({732, 1440, 10}), point), 1e-4f);
    // The distance counts from the camera itself: 10 * 10 + 5 * 5 + 2 * 2 = 129.
    EXPECT_LT(glm::distance(camera.ScreenRay({732, 1440}).At(std::sqrt(129.0f)), point), 1e-4f);
    EXPECT_LT(camera.WorldToViewport({0, 2, 3}).z, 0);

    MeshRenderer& quad = AddQuad(point, red);
    quad.SetBillboard(true);
    quad.Pose().SetLocalScale(0.1f);
    EXPECT_THAT(At(Shoot(), point), IsColor(red));
}

TEST_F(Cameras, TheMainOneIsTheTaggedOneEnabledLast) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& second = AddCamera();
    camera.Object().SetTag("MainCamera");
    second.Object().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &second);
    second.SetActive(false);
    EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(Cameras, BlendFromFarToNearInFrontOfWhatIsOpaque) {
    // The quads are added from near to far, so drawing in order of creation would fail. Red plus
    // half blue is (1, 0, 0.5), and half green over that is (0.5, 0.5, 0.25). The white and the
    // green quad behind the red one must leave no trace.
    AddQuad({0, 0, 2}, green.WithAlpha(0.5f), Blend::Alpha);
    AddQuad({0, 0, 3}, blue.WithAlpha(0.5f), Blend::Additive);
    AddQuad({0, 0, 4}, red);
    AddQuad({0, 0, 5}, colors::white, Blend::Alpha);
    AddQuad({0, 0, 6}, green);
    for (const Antialiasing mode : {Antialiasing::Off, Antialiasing::On}) {
        renderer.antialiasing = mode;
        EXPECT_THAT(Probe(Shoot(), middle), IsColor({0.5f, 0.5f, 0.25f}));
    }
}

TEST_F(Cameras, AntialiasingSoftensASlantedEdge) {
    AddQuad({0, 0, 3}, red).Pose().SetEuler({0, 0, 20});
    const auto softPixels = [&] {
        // Pure red on black holds only the bytes 0 and 255; anything between comes from an edge
        // pixel that was mixed.
        return std::ranges::count_if(Shoot().Bytes(), [](uint8_t byte) { return byte > 0 && byte < 255; });
    };
    EXPECT_EQ(softPixels(), 0);
    renderer.antialiasing = Antialiasing::Automatic;
    EXPECT_GT(softPixels(), 500);
}

TEST(SamplingGovernor, ForgivesAHitchButIsSlowToTrustAgainAfterGivingUp) {
    SamplingGovernor governor;
    // The governor lives on between calls, so each expectation continues from the state the one
    // before it left.
    const auto affordsAfter = [&](int frames, double seconds) {
        for (int i = 0; i < frames; ++i)
            governor.Record(seconds);
        return governor.CanAfford();
    };
    EXPECT_FALSE(affordsAfter(200, 0.012));
    EXPECT_TRUE(affordsAfter(100, 0.004));
    EXPECT_TRUE(affordsAfter(3, 0.2));
    EXPECT_FALSE(affordsAfter(20, 0.03));
    // A hundred quick frames were enough for trust at first, but after it was lost even two
    // hundred are not.
    EXPECT_FALSE(affordsAfter(200, 0.004));
    EXPECT_TRUE(affordsAfter(400, 0.004));
}

TEST_F(Cameras, LeaveOutBacksOtherLayersAndWhatIsOutOfSight) {
    // A negative scale reverses the order in which the corners appear, and the quad must still
    // count as seen from the front.
    AddQuad({0, 0, 4}, green).Pose().SetLocalScale({-1, 1, 1});
    AddQuad({0, 0, 3}, red).Pose().SetEuler({0, 180, 0});
    AddQuad({0, 0, 2}, red).Object().SetLayer(Layer("Hidden"));
    AddQuad({0, 0, 2}, red).SetEnabled(false);
    for (const Vec3& away : {Vec3(0, 0, -2), Vec3(9, 0, 2), Vec3(0, -9, 2), Vec3(0, 0, 1001)})
        AddQuad(away, red);
    camera.layers = ~LayerMask::Of({"Hidden"});

    EXPECT_THAT(Probe(Shoot(), middle), IsColor(green));
    // The green quad and the turned red one, whose back leaves no pixels but still costs a call.
    // The others must be sorted out before drawing.
    EXPECT_EQ(renderer.LastCounts().drawCalls, 2);
}

TEST_F(Cameras, ALaterOneWithoutABackgroundDrawsOverABackdrop) {
    // Its 2 rows fill the height of 1920, so the width of 1080 has room for 1.125 columns, about
    // 7.4 to 8.6. Squeezing the whole picture in would bring red to the probed corners.
    Picture wide({16, 2}, red); // only its middle fits
    for (int x = 6; x < 10; ++x) {
        wide.Set(x, 0, blue);
        wide.Set(x, 1, green);
    }
    Camera& under = AddCamera();
    under.order = -1;
    under.layers = {0};
    under.backdrop = Texture::FromPicture(wide);
    // Without a background this camera keeps what the one of lower order has drawn.
    camera.background.reset();
    AddQuad({0, 0, 4}, colors::white);

    for (const Antialiasing mode : {Antialiasing::Off, Antialiasing::On}) {
        renderer.antialiasing = mode;
        const Picture shot = Shoot();
        EXPECT_THAT(Probe(shot, middle), IsColor(colors::white));
        EXPECT_THAT(Probe(shot, {5, 1900}), IsColor(blue));
        EXPECT_THAT(Probe(shot, {1075, 20}), IsColor(green));
    }
}

TEST_F(Cameras, FogGrowsWithDistanceEvenAcrossOneHugeTriangle) {
    camera.fog = {.enabled = true, .color = blue, .start = 10, .end = 30};
    MeshRenderer& ground = AddQuad({0, -1, 0}, red);
    ground.SetMesh(Mesh::GroundQuad());
    ground.Pose().SetLocalScale(1000);

    const Picture shot = Shoot();
    EXPECT_THAT(At(shot, {0, -1, 8}), IsColor(red));
    // Halfway from start to end: (20 - 10) / (30 - 10) = 0.5. The ground's corners lie far beyond
    // 30, so fog worked out there and spread over the triangle would make everything blue.
    EXPECT_THAT(At(shot, {0, -1, 20}), IsColor({0.5f, 0, 0.5f}, 0.03f));
    EXPECT_THAT(At(shot, {0, -1, 40}), IsColor(blue));
}

TEST_F(Cameras, ATargetKeepsItsAlphaAndIsDrawnOnlyWhileItIsShown) {
    Camera& studio = AddCamera();
    studio.Pose().SetPosition({100, 0, 0});
    studio.target = Texture::RenderTarget({200, 200});
    studio.background = colors::clear;
    AddQuad({100, 0.5f, 1}, red.WithAlpha(0.5f), Blend::Alpha);
    camera.background = blue;
    Shoot();
    // No quad shows the target yet, so its camera is skipped, and the main one sees nothing near x
    // = 100.
    EXPECT_EQ(renderer.LastCounts().drawCalls, 0);

    MeshRenderer& screen = AddQuad({0, 0, 2}, colors::white, Blend::Alpha);
    screen.OwnMaterial().SetTexture("_MainTex", studio.target);
    const Picture shot = Shoot();
    // The target keeps the red's alpha of 0.5, so the screen blends it half and half with the blue
    // behind.
    EXPECT_THAT(At(shot, {0, 0.25f, 2}), IsColor({0.5f, 0, 0.5f}));
    EXPECT_THAT(At(shot, {0, -0.25f, 2}), IsColor(blue));
    // The count is taken from a second rendering, as the one that first shows a target draws the
    // screen twice.
    Shoot();
    EXPECT_EQ(renderer.LastCounts().drawCalls, 2);

    screen.SetActive(false);
    Shoot();
    Shoot();
    EXPECT_EQ(renderer.LastCounts().drawCalls, 0);
}

TEST_F(Cameras, ATargetExpectedToBeShownIsDrawnBeforeTheScreenThatFirstShowsIt) {
    Camera& studio = AddCamera();
    studio.Pose().SetPosition({100, 0, 0});
    studio.background = colors::clear;
    AddQuad({100, 0.5f, 1}, red);
    MeshRenderer& screen = AddQuad({0, 0, 2}, colors::white, Blend::Alpha);
    const auto showNewTarget = [&](bool expected) {
        // Each call needs a fresh target, since one that was on show before is no longer a first
        // showing.
        studio.target = Texture::RenderTarget({200, 200});
        if (expected) studio.target->ExpectShown();
        screen.OwnMaterial().SetTexture("_MainTex", studio.target);
        const Picture shot = Shoot();
        EXPECT_THAT(At(shot, {0, 0.25f, 2}), IsColor(red));
        return renderer.LastCounts().drawCalls;
    };
    EXPECT_EQ(showNewTarget(false), 3); // the screen, the target, and the screen again
    EXPECT_EQ(showNewTarget(true), 2);
}

TEST_F(Cameras, ACustomShaderReadsItsMaterialWhichIsSharedUntilItIsOwned) {
    Shader::Register("Test/Mix", {.common = "uniform vec4 _Other; uniform float _Amount, _Lift;",
                                  .vertex = "void Vertex(inout Point p) { p.position.y += _Lift; }",
                                  .fragment = "vec4 Fragment() { return _Other * _Amount; }",
                                  .defaults = {{"_Lift", Vec4(1)}}});
    Shader::Alias("Test/Alias", "Test/Mix");
    const MaterialPtr shared = Material::Create("Test/Alias");
    MeshRenderer &left = AddQuad({-1, 0, 5}, red), &right = AddQuad({1, 0, 5}, red);
    left.SetMaterial(shared);
    right.SetMaterial(shared);
    shared->SetNumber("_Amount", 0.5f);
    // The copy made here carries the shared amount of 0.5 along, while its green stays out of the
    // left quad, whose unset _Other reads as white. The default _Lift moves both quads up by 1, to
    // where they are probed.
    right.OwnMaterial().SetColor("_Other", green);

    const Picture shot = Shoot();
    EXPECT_THAT(At(shot, {-1, 1, 5}), IsColor({0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(At(shot, {1, 1, 5}), IsColor({0, 0.5f, 0}));

    left.OwnMaterial().SetShader("Test/Unknown");
    Shoot();
    Shoot();
    // Two renderings met the unknown shader, but it may be reported only once.
    EXPECT_THAT(log.TakeFaults(), testing::ElementsAre(testing::HasSubstr("Test/Unknown")));
}

TEST_F(Cameras, EveryBuiltInShaderDrawsWithAllItsFeatures) {
    camera.fog = {.enabled = true, .color = colors::white};
    MeshRenderer& quad = AddQuad({0, 0, 3}, red);
    for (const char* name : {"Unlit", "Tinted", "Lit", "Matcap", "MatcapScroll", "Sky", "Blob"}) {
        quad.SetMaterial(Material::Create(name, Blend::Alpha));
        quad.SetMesh(name == std::string("Sky") ? Mesh::Sphere() : Mesh::Quad());
        quad.OwnMaterial().SetTexture("_MainTex", Texture::White());
        EXPECT_GT(Probe(Shoot(), middle).g, 0.5f) << name;
    }
}

TEST_F(Cameras, ASkinFollowsItsBonesEvenFarFromItsObject) {
    MeshData data = Mesh::Quad()->Data();
    data.joints.assign(4, {0, 1, 0, 0});
    data.weights.assign(4, {0.25f, 0.75f, 0, 0});
    MeshRenderer& skin = AddQuad({0, 0, -50}, red);
    skin.SetMesh(Mesh::Create(data));
    GameObject &first = GameObject::Create("Bone"), &second = GameObject::Create("Bone");
    first.Pose().SetPosition({0, 0, 10});
    second.Pose().SetPosition({0, 5, 10});
    // A quarter of the weight pulls the quad to (0, 0, 10) and three quarters to (0, 5 - 1, 10),
    // which gives y = 0.75 * 4 = 3. The object itself stays behind the camera, so judging
    // visibility by its own place would drop the quad.
    skin.SetSkin({first, second}, {Mat4(1), Compose({0, -1, 0}, Quat(), Vec3(1))});
    EXPECT_THAT(At(Shoot(), {0, 3, 10}), IsColor(red));
}

TEST_F(Cameras, ShadowsLieOnTheGroundInOneCall) {
    MeshRenderer& ground = AddQuad({0, -20, 0}, colors::white);
    ground.SetMesh(Mesh::GroundQuad());
    ground.Pose().SetLocalScale(1000);
    for (const Vec3& position : {Vec3(-20, -20, 150), Vec3(20, 20, 150)}) {
        auto& shadow = GameObject::Create("Thing").Add<BlobShadow>(10.0f);
        shadow.Pose().SetPosition(position);
        shadow.color = colors::black;
        shadow.groundHeight = -20;
    }

    const Picture shot = Shoot();
    EXPECT_THAT(At(shot, {-20, -20, 150}), IsColor(colors::black));
    // This thing hovers 40 above the ground; its shadow falls straight down and has faded to half.
    EXPECT_THAT(At(shot, {20, -20, 150}), IsColor({0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(At(shot, {0, -20, 150}), IsColor(colors::white));
    EXPECT_EQ(renderer.LastCounts().drawCalls, 2);
}

} // namespace
} // namespace engine
