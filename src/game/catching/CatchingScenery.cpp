/*
 * Builds the catching scene's objects in code: cameras, three sceneries, the ball with its
 * colliders and effects, the floor, the sight ring and several particle effects. Where a component
 * drives the parts later, the builder stores references to them in it. The parameters set the
 * order: AddEnvironment needs the camera, which it recolours through onLook, and AddFloor needs
 * the ball, which keeps the floor's collider. Layouts come from fixed seeds, so a look is laid out
 * the same way whenever it is built.
 */
#include "game/catching/CatchingScenery.h"

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/catching/CatchBall.h"
#include "game/catching/CatchEnvironment.h"
#include "game/catching/CreatureFeedReaction.h"
#include "game/catching/GotchaShadowProjector.h"
#include "game/catching/SightComponent.h"

#include <numbers>

namespace KorvelithGo::scenery {
namespace {

// The palette of one look. Grass and meadow are baked into the ground's vertices when it is built;
// the other values are applied by onLook when the look is shown.
struct Look {
    Color horizon, zenith, fog, grass, meadow;
    Lighting lighting;
};

const Look day{Color::Hex(0xDDF3F6), Color::Hex(0x62B6EA), Color::Hex(0xD7EEF1),
               Color::Hex(0xA9D46A), Color::Hex(0x6DB356), {}};
const Look night{Color::Hex(0x433D7A),
                 Color::Hex(0x16143A),
                 Color::Hex(0x2C2858),
                 Color::Hex(0x36615A),
                 Color::Hex(0x1F3F45),
                 {.towardsSun = {0.3f, 0.9f, -0.3f},
                  .sun = {0.18f, 0.2f, 0.36f},
                  .sky = {0.36f, 0.38f, 0.62f},
                  .ground = {0.25f, 0.24f, 0.4f}}};
const Look dungeon{Color::Hex(0x5B3F86),
                   Color::Hex(0x1E1238),
                   Color::Hex(0x3A2860),
                   Color::Hex(0x6B5A8E),
                   Color::Hex(0x3F3360),
                   {.towardsSun = {-0.2f, 0.9f, -0.4f},
                    .sun = {0.3f, 0.22f, 0.42f},
                    .sky = {0.5f, 0.42f, 0.7f},
                    .ground = {0.35f, 0.3f, 0.45f}}};

// Truncates instead of rounding, so 0.5 becomes 127, and drops the alpha. Channels must lie
// between 0 and 1.
glm::u8vec4 Bytes(Color color) {
    return {uint8_t(color.r * 255), uint8_t(color.g * 255), uint8_t(color.b * 255), 255};
}

/// A wide disc, pale under the creature and mottled towards the horizon.
MeshPtr Ground(const Look& look, uint64_t seed) {
    constexpr uint32_t rings = 16, sectors = 24;
    Random random(seed);
    MeshData data;
    for (uint32_t ring = 0; ring <= rings; ++ring)
        for (uint32_t sector = 0; sector < sectors; ++sector) {
            // Rings widen outwards: ring 1 lies at 0.82 and ring 16 at about 273, beyond the
            // camera's far plane of 200, so the rim stays out of sight. Ring 0 is set to 0 because
            // the formula would leave a hole of radius 0.4 there.
            const float distance = ring == 0 ? 0 : std::pow(1.42f, float(ring)) - 0.6f;
            // The small turn added per ring keeps the sectors from lining up into straight spokes.
            const float angle = 2 * std::numbers::pi_v<float> * float(sector) / sectors + float(ring) * 0.13f;
            data.positions.emplace_back(std::sin(angle) * distance, 0, std::cos(angle) * distance);
            // A mix from grass (0) to meadow (1). The two innermost rings keep a fixed 0.15, which
            // makes the even, pale patch in the middle.
            const float mottle = ring < 2 ? 0.15f : random.Range(0.25f, 1.0f);
            data.colors.push_back(Bytes(look.grass + (look.meadow + look.grass * -1) * mottle));
            // The last ring has no ring beyond it to join; its vertices serve the faces of the
            // ring before.
            if (ring == rings) continue;
            // The modulo closes the circle. In ring 0, sector 23 has here = 23 and next = 0, which
            // gives the triangles 23, 47, 24 and 23, 24, 0.
            const uint32_t here = ring * sectors + sector, next = ring * sectors + (sector + 1) % sectors;
            data.indices.insert(data.indices.end(), {here, here + sectors, next + sectors, here, next + sectors, next});
        }
    return Mesh::Create(std::move(data));
}

GameObject& Place(GameObject& parent, std::string_view path, Vec3 position, float yaw, float scale, float shadow) {
    const ModelPtr model = Model::Load(path);
    // Names the object after the last part of the path, "Bush" for "Models/Catching/Bush". A path
    // without a slash is used whole, as npos + 1 wraps to 0.
    GameObject& object = parent.AddChild(std::string(path.substr(path.rfind('/') + 1)),
                                         [&](GameObject& root) { model->BuildInto(root); });
    object.Pose().SetLocalPosition(position);
    object.Pose().SetLocalEuler({0, yaw, 0});
    object.Pose().SetLocalScale(scale);
    // A shadow of 0 means no blob shadow at all; otherwise the value is handed to it as its size.
    if (shadow > 0) object.Add<BlobShadow>(shadow);
    return object;
}

/// Scatters things in a ring around the origin, about which the scenery turns; the camera and the creature stand
/// within `near` of it.
void Scatter(GameObject& parent, std::string_view path, int count, float near, float far, Between scale, float shadow,
             uint64_t seed) {
    // A generator of its own per call, so changing the count or range of one scatter leaves the
    // layout of the others untouched.
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        const float angle = random.Range(0.0f, 360.0f);
        // Evenly drawn along the radius, not over the area, so things stand denser near the inner
        // edge and thin out towards the outer one.
        const float distance = random.Range(near, far);
        const Vec3 spot = AngleAxis(angle, axis::up) * Vec3(0, 0, distance);
        Place(parent, path, spot, random.Range(0.0f, 360.0f), random.Range(scale.min, scale.max), shadow);
    }
}

ParticleSettings Motes(Color color, Color other, ParticleSprite sprite) {
    // Five motes a second, living three to five seconds, keep about twenty in the air. Prewarming
    // fills the air at once, where it would otherwise stay nearly empty for the first seconds
    // after a look appears.
    return {.prewarm = true,
            .rate = 5,
            .shape = ParticleShape::Box,
            .box = {9, 2.5f, 9},
            .lifetime = {3, 5},
            .velocity = {0.1f, 0.2f, 0},
            .size = {0.06f, 0.14f},
            .spin = {-40, 40},
            .color = color,
            .otherColor = other,
            .sprite = sprite,
            .blend = Blend::Additive};
}

// Returns the look's root with just the ground in it. The caller scatters its things under the
// same root, so switching that one object shows or hides the whole look.
GameObject& AddLook(GameObject& parent, std::string name, const Look& look, uint64_t seed) {
    GameObject& root = parent.AddChild(std::move(name));
    GameObject& ground = root.AddChild("Ground");
    ground.Add<MeshRenderer>(Ground(look, seed), Material::Create("Lit"));

    return root;
}

} // namespace

Camera& AddCamera(GameObject& parent) {
    GameObject& object = parent.AddChild("MainCamera");
    object.SetTag("MainCamera");
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = 55;
    camera.nearPlane = 0.1f;
    camera.farPlane = 200;
    camera.background = day.horizon;
    camera.fog = {.enabled = true, .color = day.fog, .start = 9, .end = 45};
    // The creature, the ball and their effects come after the scenery, which never hides them: the ball in the hand
    // lies below the ground while the camera stands close to the creature, and is still the ball to throw.
    const LayerMask front = LayerMask::Of({"Gotcha"});
    // The two masks complement each other, so an object is drawn by one of the two cameras and not
    // by both.
    camera.layers = ~front;
    // A child of the main camera, so it follows its moves by itself. The lens and fog values are
    // copied once, here: a later change of the main camera's field of view must be made on this
    // one too, or the creature and ball would no longer fit the scenery.
    auto& over = object.AddChild("FrontCamera").Add<Camera>();
    over.fieldOfView = camera.fieldOfView;
    over.nearPlane = camera.nearPlane;
    over.farPlane = camera.farPlane;
    over.fog = camera.fog;
    over.layers = front;
    over.order = camera.order + 1;
    // Without a background it draws over the main camera's picture instead of wiping it; the
    // higher order makes it come second.
    over.background.reset();
    return camera;
}

CatchEnvironment& AddEnvironment(GameObject& parent, Camera& camera) {
    GameObject& object = parent.AddChild("Environment");
    auto& environment = object.Add<CatchEnvironment>();
    // Shared by the sky's renderer and the onLook callback below, which recolours it in place.
    auto sky = Material::Create("Sky");
    object.AddChild("Sky").Add<MeshRenderer>(Mesh::Sphere(), sky);
    // Each look's motes, under one holder that the catching scene shows in its normal view only.
    GameObject& motes = object.AddChild("Motes");
    environment.Effects = &motes;

    GameObject& dayLook = AddLook(object, "Day", day, 1);
    // The numbers are count, nearest and farthest distance, scale range, shadow size and seed. The
    // seeds in this function are all different; two scatters with the same seed would draw the
    // same angles and their things would line up. No distance is below 4.5, which keeps the middle
    // free.
    Scatter(dayLook, "Models/Tree", 8, 10, 14, {0.8f, 1.1f}, 1.5f, 2);
    Scatter(dayLook, "Models/Tree", 26, 15, 24, {1.1f, 1.6f}, 1.5f, 14); // the edge of a wood
    Scatter(dayLook, "Models/Catching/Bush", 10, 4.5f, 11, {0.7f, 1.1f}, 0.7f, 3);
    Scatter(dayLook, "Models/Catching/Boulder", 4, 5, 12, {0.6f, 1.2f}, 1, 4);
    Scatter(dayLook, "Models/Catching/Mushroom", 6, 4.5f, 7, {0.8f, 1.2f}, 0.3f, 5);
    environment.Day = &dayLook;
    // The motes hang under the common holder and not under the look's root, so they can be hidden
    // while the scenery stays, and Show has to switch both.
    environment.DayFx = &motes.AddChild("DayFx");
    environment.DayFx->Add<ParticleSystem>(Motes(Color::Hex(0xFFF6C8), Color::Hex(0xFFFFFF), ParticleSprite::Glow));

    GameObject& nightLook = AddLook(object, "Night", night, 6);
    Scatter(nightLook, "Models/Tree", 8, 10, 14, {0.8f, 1.1f}, 1.5f, 7);
    Scatter(nightLook, "Models/Tree", 26, 15, 24, {1.1f, 1.6f}, 1.5f, 15);
    Scatter(nightLook, "Models/Crystal", 5, 4.5f, 10, {0.6f, 1}, 0.8f, 8);
    Scatter(nightLook, "Models/Catching/Boulder", 4, 5, 12, {0.6f, 1.2f}, 1, 9);
    environment.Night = &nightLook;
    environment.NightFx = &motes.AddChild("NightFx");
    environment.NightFx->Add<ParticleSystem>(Motes(Color::Hex(0xC9FF7A), Color::Hex(0x7AF0FF), ParticleSprite::Glow));

    GameObject& dungeonLook = AddLook(object, "Dungeon", dungeon, 10);
    Scatter(dungeonLook, "Models/Catching/Pillar", 12, 6, 16, {0.9f, 1.3f}, 1, 11);
    Scatter(dungeonLook, "Models/Crystal", 6, 4.5f, 10, {0.6f, 1.1f}, 0.8f, 12);
    Scatter(dungeonLook, "Models/Catching/Boulder", 3, 5, 11, {0.5f, 0.9f}, 1, 13);
    environment.Dungeon = &dungeonLook;
    environment.DungeonFx = &motes.AddChild("DungeonFx");
    environment.DungeonFx->Add<ParticleSystem>(Motes(Color::Hex(0xC49BFF), Color::Hex(0xFF8FE0), ParticleSprite::Star));

    // The camera is held as a Ref and tested before use, since the callback may outlive it. The
    // sky is recoloured before that test and so does not depend on the camera.
    environment.onLook = [sky, camera = Ref<Camera>(&camera)](CatchEnvironment::Look which) {
        const Look& look = which == CatchEnvironment::Look::Day     ? day
                           : which == CatchEnvironment::Look::Night ? night
                                                                    : dungeon;
        sky->SetColor("_Horizon", look.horizon);
        sky->SetColor("_Zenith", look.zenith);
        if (!camera) return;
        // Only the main camera gets a background. The front camera must stay without one, or it
        // would wipe the scenery.
        camera->background = look.horizon;
        // Fog and lighting go to the front camera as well, even while it is inactive; otherwise
        // the creature and ball would keep the light of another look.
        for (Camera* each : camera->Object().FindAllInChildren<Camera>(Search::IncludeInactive)) {
            each->fog.color = look.fog;
            each->lighting = look.lighting;
        }
    };
    // Has to come after onLook is set and the looks are built: it switches off night and dungeon,
    // which were created active, and gives the sky and cameras their first colours. Prepare later
    // picks the real look.
    environment.Show(CatchEnvironment::Look::Day, 0);
    return environment;
}

CatchBall& AddBall(GameObject& parent) {
    GameObject& object = parent.AddChild("Ball");
    object.SetLayer(Layer("Gotcha"));
    auto& body = object.Add<RigidBody>();
    // Continuous collision keeps a fast ball from passing through a thin collider between two
    // physics steps.
    body.continuous = true;
    body.useGravity = false;
    // Below 0.3, or the ball never comes down far enough for the shake to begin.
    auto& collider = object.Add<SphereCollider>();
    collider.radius = 0.12f;
    // Raised by its own radius, so the object's origin is the ball's lowest point: a ball resting
    // on the floor has a height of 0. The touch area, the spin and the spawn effect use the same
    // centre.
    collider.center = {0, 0.12f, 0};
    collider.bounciness = 0.45f;
    GameObject& touch = object.AddChild("TouchArea");
    touch.SetLayer(Layer("GotchaRaycast"));
    auto& area = touch.Add<SphereCollider>();
    area.radius = 0.4f;
    area.center = {0, 0.12f, 0};
    // More than three times the ball's radius, so a finger need not hit the ball exactly. The
    // separate layer and the ray-only flag keep this large sphere out of the collisions.
    area.rayOnly = true;

    auto& ball = object.Add<CatchBall>();
    ball.rb = &body;
    ball.shell = &collider;
    // Places the three ball models at the same spot, without shadows of their own; the projector
    // below supplies one shadow for whichever is shown.
    const auto model = [&](std::string_view path) -> Ref<GameObject> { return &Place(object, path, Vec3(0), 0, 1, 0); };
    ball.simple = model("Models/Catching/BallSimple");
    ball.normal = model("Models/Catching/BallNormal");
    ball.good = model("Models/Catching/BallGood");
    GameObject& shadow = object.AddChild("Shadow");
    auto& projector = shadow.Add<GotchaShadowProjector>();
    projector.Container = &object;
    projector.catchBall = &ball;
    projector.shadowMesh = &shadow.Add<BlobShadow>(0.16f);

    GameObject& spin = object.AddChild("Spin");
    spin.Pose().SetLocalPosition({0, 0.12f, 0});
    // Sparks live in world space, so they stay where they were emitted and trail behind the flying
    // ball instead of moving along with it.
    spin.Add<ParticleSystem>(ParticleSettings{.worldSpace = true,
                                              .rate = 40,
                                              .shape = ParticleShape::Sphere,
                                              .radius = 0.14f,
                                              .lifetime = {0.3f, 0.5f},
                                              .size = {0.05f, 0.1f},
                                              .color = Color::Hex(0xFFF3A0),
                                              .otherColor = Color::Hex(0xFFFFFF),
                                              .sprite = ParticleSprite::Spark,
                                              .blend = Blend::Additive});
    spin.SetActive(false);
    ball.spinParticles = &spin;
    GameObject& spawn = object.AddChild("Spawn");
    spawn.Pose().SetLocalPosition({0, 0.12f, 0});
    // One burst of 18 stars at the start, no loop. The object is switched off below so that the
    // burst is not spent while the scene is still being built.
    spawn.Add<ParticleSystem>(ParticleSettings{.duration = 0.6f,
                                               .loop = false,
                                               .bursts = {{0, 18}},
                                               .shape = ParticleShape::Ring,
                                               .radius = 0.12f,
                                               .lifetime = {0.5f, 0.8f},
                                               .speed = {0.4f, 0.7f},
                                               .size = {0.05f, 0.1f},
                                               .color = Color::Hex(0xFFFFFF),
                                               .otherColor = Color::Hex(0xBDEBFF),
                                               .sprite = ParticleSprite::Star,
                                               .blend = Blend::Additive});
    spawn.SetActive(false);
    ball.ballSpawn = &spawn;
    return ball;
}

void AddFloor(GameObject& parent, CatchBall& ball) {
    // Apart from the sceneries, which the camera view hides. Wide enough for a ball that flies far past the creature.
    auto& floor = parent.AddChild("Floor").Add<BoxCollider>();
    // One unit thick and lowered by half of that, so its upper face lies at height 0, level with
    // the drawn ground.
    floor.size = {400, 1, 400};
    floor.center = {0, -0.5f, 0};
    // Starts disabled, so a ball falls through until the collider is enabled; the ball holds the
    // reference for that.
    floor.SetEnabled(false);
    ball.ground = &floor;
}

void BuildSightRing(GameObject& root) {
    // The rings are built with an outer radius of 1, so the scale of an object is its radius. The
    // root's scale sizes the whole sight, and the inner object's scale shrinks the coloured ring
    // alone.
    auto& sight = root.Add<SightComponent>();
    // A ring of quads, open in the middle, facing -z like a billboard.
    const auto ring = [](float inner, float outer) {
        constexpr uint32_t sides = 48;
        MeshData data;
        for (uint32_t i = 0; i < sides; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * float(i) / sides;
            const Vec3 along(std::cos(angle), std::sin(angle), 0);
            // Two vertices per side, the even index on the inner edge and the odd one on the
            // outer.
            data.positions.push_back(along * inner);
            data.positions.push_back(along * outer);
            data.normals.insert(data.normals.end(), 2, Vec3(0, 0, -1));
            // The modulo joins the last side to the first: for i = 47, a is 94 and b is 0, giving
            // the triangles 94, 0, 95 and 95, 0, 1.
            const uint32_t a = 2 * i, b = 2 * ((i + 1) % sides);
            data.indices.insert(data.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
        return Mesh::Create(std::move(data));
    };
    const auto material = [](Color color) {
        // A new material per call, so recolouring the inner ring leaves the outer one white.
        auto paint = Material::Create("Tinted", Blend::Alpha);
        paint->SetColor("_TintColor", color);
        // Together with the overlay queue this draws the ring over the creature, which would
        // otherwise hide parts of it.
        paint->state.depthTest = false;
        paint->state.queue = queue::overlay;
        return paint;
    };
    GameObject& outer = root.AddChild("Outer");
    outer.Add<MeshRenderer>(ring(0.94f, 1), material(Color::Hex(0xFFFFFF, 0.45f)));
    GameObject& inner = root.AddChild("Inner");
    // The renderer is kept so the colour can follow the catch chance. The green set here equals
    // the "easy" end of GetSightTone.
    sight.innerRenderer = &inner.Add<MeshRenderer>(ring(0.88f, 1), material(Color(0, 1, 0, 0.5f)));
    sight.outer = &outer;
    sight.inner = &inner;
    GameObject& marker = root.AddChild("SizeMarker");
    // Sits on the rim at radius 1, so its world distance from the root is the ring's real radius
    // at whatever scale.
    marker.Pose().SetLocalPosition({1, 0, 0});
    sight.sizeMarker = &marker;
}

void BuildPuff(GameObject& root, Color color) {
    // The 30 stars leave at once and live 1.1 seconds at most, slowed by drag, so the cloud swells
    // and then hangs. An object removed sooner than that would cut it off.
    root.Add<ParticleSystem>(ParticleSettings{.duration = 1,
                                              .loop = false,
                                              .bursts = {{0, 30}},
                                              .shape = ParticleShape::Sphere,
                                              .radius = 0.2f,
                                              .lifetime = {0.6f, 1.1f},
                                              .speed = {0.6f, 1.6f},
                                              .drag = 1.5f,
                                              .size = {0.1f, 0.25f},
                                              .color = color,
                                              .otherColor = Color::Hex(0xFFFFFF),
                                              .sprite = ParticleSprite::Star,
                                              .blend = Blend::Additive});
}

void BuildFeedSparkles(GameObject& root) {
    // Emits for three seconds, about 42 sparks, which rise and circle from a ring. The last may
    // live 1.6 seconds more, so the effect is over after about 4.6 seconds.
    root.Add<ParticleSystem>(ParticleSettings{.duration = 3,
                                              .loop = false,
                                              .rate = 14,
                                              .shape = ParticleShape::Ring,
                                              .radius = 0.45f,
                                              .lifetime = {1, 1.6f},
                                              .velocity = {0, 0.5f, 0},
                                              .orbit = 90,
                                              .size = {0.06f, 0.12f},
                                              .color = Color::Hex(0xFFFFFF, 0.9f),
                                              .sprite = ParticleSprite::Spark,
                                              .blend = Blend::Additive});
}

void BuildFeedReaction(GameObject& root) {
    auto& reaction = root.Add<CreatureFeedReaction>();
    // Puts each system on a child of its own, so the reaction can start and change them
    // separately.
    const auto system = [&](std::string name, ParticleSettings settings) -> Ref<ParticleSystem> {
        return &root.AddChild(std::move(name)).Add<ParticleSystem>(std::move(settings));
    };
    const ParticleSettings hearts{.duration = 2.5f,
                                  .loop = false,
                                  .rate = 6,
                                  .shape = ParticleShape::Hemisphere,
                                  .radius = 0.4f,
                                  .lifetime = {1.2f, 1.8f},
                                  .velocity = {0, 0.6f, 0},
                                  .size = {0.14f, 0.24f},
                                  .color = Color::Hex(0xFF6F9C),
                                  .otherColor = Color::Hex(0xFFB3C9),
                                  .sprite = ParticleSprite::Heart};
    reaction.heartsPrimary = system("HeartsPrimary", hearts);
    // A copy, so a change to the large hearts reaches the small ones too, apart from size and
    // rate. In 2.5 seconds that makes about 15 large and 25 small hearts.
    ParticleSettings small = hearts;
    small.size = {0.07f, 0.12f};
    small.rate = 10;
    reaction.heartsSecondary = system("HeartsSecondary", small);
    // No colour is given, so the default of ParticleSettings holds unless the reaction sets
    // another.
    reaction.major = system("Major", {.duration = 2.5f,
                                      .loop = false,
                                      .rate = 5,
                                      .shape = ParticleShape::Ring,
                                      .radius = 0.35f,
                                      .lifetime = {1.2f, 1.8f},
                                      .velocity = {0, 0.4f, 0},
                                      .orbit = 120,
                                      .size = {0.16f, 0.26f},
                                      .spin = {-60, 60},
                                      .sprite = ParticleSprite::Leaf});
    // Emits as long as the other three systems, 2.5 seconds, but its dots live at most 1.2 seconds
    // and vanish before the last hearts.
    reaction.dots = system("Dots", {.duration = 2.5f,
                                    .loop = false,
                                    .rate = 16,
                                    .shape = ParticleShape::Sphere,
                                    .radius = 0.5f,
                                    .lifetime = {0.6f, 1.2f},
                                    .size = {0.03f, 0.06f},
                                    .color = Color::Hex(0xFFF6D0),
                                    .sprite = ParticleSprite::Dot,
                                    .blend = Blend::Additive});
}

} // namespace KorvelithGo::scenery
