/*
 * Drives the physics through whole frames and compares the outcome with values worked out by hand.
 * The fixture builds small scenes of balls, sliders, a ground and a square, and a Recorder on an
 * object notes the collisions it hears and may react in the middle of one. A test sets up its
 * scene, lets time run and then reads poses and records. The last two tests cast rays without
 * running a frame.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CollisionHandler.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float ballRadius = 0.15f;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct Recorder : Component, CollisionHandler {
    void OnCollision(const Collision& collision) override {
        struck.push_back(collision.other->Object().Name());
        places.push_back(Pose().Position());
        normals.push_back(collision.normal);
        // Runs after the hit is recorded, so a reaction that stops or switches off an object
        // leaves the record complete.
        then();
    }

    std::vector<std::string> struck;
    std::vector<Vec3> places, normals;
    Action then;
};

class PhysicsTest : public support::SceneTest {
protected:
    template <class Kind>
    static Kind& Place(std::string name, Vec3 position, GameObject* parent = nullptr) {
        GameObject& object = parent ? parent->AddChild(std::move(name)) : GameObject::Create(std::move(name));
        object.Pose().SetLocalPosition(position);
        return object.Add<Kind>();
    }

    static RigidBody& Ball(Vec3 position, Vec3 velocity) {
        auto& sphere = Place<SphereCollider>("Ball", position);
        sphere.radius = ballRadius;
        sphere.bounciness = 0.5f;
        auto& body = sphere.Object().Add<RigidBody>();
        body.continuous = true;
        body.velocity = velocity;
        return body;
    }

    static RigidBody& Slider(Vec3 position) {
        auto& body = Place<RigidBody>("Slider", position);
        body.useGravity = false;
        // The drag eats up the speed that being pushed apart leaves, so a pair comes to rest where
        // it just touches.
        body.drag = 100;
        body.frozenAxes.y = body.frozenRotation = true;
        Place<SphereCollider>("Belly", {0, 0.5f, 0}, &body.Object());
        return body;
    }

    // The box is 1 high and centred at -0.5, so its surface lies at y = 0 and a resting ball's
    // centre at the ball's radius.
    static void Ground() { Place<BoxCollider>("Ground", {0, -0.5f, 0}).size = {200, 1, 200}; }

    static MeshCollider& Square(Vec3 position) {
        auto& square = Place<MeshCollider>("Square", position);
        square.SetMesh({.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, .indices = {0, 1, 2, 0, 2, 3}});
        return square;
    }

    std::string NameHit(Ray ray, float distance = infinity, LayerMask layers = {}) const {
        const auto hit = physics.Raycast(ray, distance, layers);
        return hit ? hit->collider->Object().Name() : "";
    }

    Physics& physics = Physics::Get();
};

TEST_F(PhysicsTest, ABallFollowsTheClosedFormInEveryFrame) {
    struct Curve : Component {
        void OnPhysicsStep() override { Object().Get<RigidBody>().AddAcceleration({3, 0, 0}); }
    };
    const Vec3 start{0, 1, 0}, velocity{0, 25, 10}, acceleration{3, -48, 0};
    physics.gravity = {0, -48, 0};
    RigidBody& ball = Ball(start, velocity);
    ball.Object().Add<Curve>();

    RunFrames();
    for (int frame = 2; frame <= 70; ++frame) {
        RunFrames();
        const auto t = float(frame * frameSeconds - Time::physicsStep); // it is shown a step behind
        // Adding a step's acceleration to the speed before moving would drift by half a step: with
        // steps of 1/60 s that is 48 / 60 / 2 = 0.4 after one second, far beyond this tolerance.
        ASSERT_LT(glm::distance(ball.Pose().Position(), start + velocity * t + acceleration * (t * t / 2)), 0.005f)
            << t;
    }
}

TEST_F(PhysicsTest, SpinIsCappedDecaysByItsDragAndSurvivesBeingCarried) {
    RigidBody& ball = Ball({}, {});
    ball.useGravity = false;
    ball.maxAngularSpeed = 37;
    ball.angularDrag = 1.4f;
    ball.AddSpin({0, 0, -100});
    EXPECT_NEAR(ball.angularVelocity.z, -37, 1e-4);

    for (int frame = 0; frame < 60; ++frame) {
        ball.Pose().SetPosition({frame, 2, 0});
        RunFrames();
        // The object is moved by hand in every frame, and the body must take over that place
        // exactly while it keeps its spin.
        ASSERT_EQ(ball.Pose().Position(), Vec3(frame, 2, 0));
    }
    // Sixty frames are one second, so the drag leaves 37 * e^-1.4, about 9.1. The margin allows
    // for decay in steps.
    EXPECT_NEAR(ball.angularVelocity.z, -37 * std::exp(-1.4), 0.3);
    EXPECT_GT(AngleBetween(ball.Pose().Rotation(), Quat()), 1);
}

TEST_F(PhysicsTest, AFastBallIsAtTheContactWhenItHearsWhichChildItStruck) {
    for (const bool creatureIsBody : {false, true}) {
        // At 300, a 60th of a second covers 5 units, far more than the head's width, so looking
        // only at the end of a step could miss it. At 3 the ball needs 1.55 of the 2 seconds.
        for (const float speed : {3.f, 21.f, 300.f}) {
            GameObject& creature = GameObject::Create("Creature");
            creature.Pose().SetLocalPosition({0, 0, 5});
            creature.Pose().SetLocalScale(2);
            if (creatureIsBody) creature.Add<RigidBody>().useGravity = false;
            // Doubled by the creature's scale, the head is at (0, 2, 5) with radius 0.2, right in
            // the ball's path. The body's top is at 1 + 0.6 = 1.6, under the ball's lowest point
            // of 1.85. The touch area is in the way too, but answers only to rays.
            Place<SphereCollider>("Body", {0, 0.5f, 0}, &creature).radius = 0.3f;
            Place<SphereCollider>("Head", {0, 1, 0}, &creature).radius = 0.1f;
            Place<BoxCollider>("TouchArea", {0, 1, -1}, &creature).rayOnly = true;
            auto& headHeard = creature.Find("Head")->Add<Recorder>();

            RigidBody& ball = Ball({0, 2, 0}, {0, 0, speed});
            ball.useGravity = false;
            auto& heard = ball.Object().Add<Recorder>();
            heard.then = [&] { ball.velocity = Vec3(0); };
            RunSeconds(2);

            ASSERT_THAT(heard.struck, ElementsAre("Head")) << speed;
            EXPECT_THAT(headHeard.struck, ElementsAre("Ball"));
            EXPECT_NEAR(heard.places[0].z, 5 - 0.2f - ballRadius, 0.015f) << speed;
            EXPECT_NEAR(heard.normals[0].z, -1, 1e-3);
            EXPECT_NEAR(ball.Pose().Position().z, heard.places[0].z, 0.015f) << "it was stopped there";
            creature.Destroy();
            ball.Object().Destroy();
            RunFrames();
        }
    }
}

TEST_F(PhysicsTest, ABallBouncesByItsBouncinessAndComesToLie) {
    Ground();
    physics.gravity = {0, -40, 0};
    RigidBody& ball = Ball({0, 4 + ballRadius, 0}, {});
    auto& heard = ball.Object().Add<Recorder>();
    float rebound = 0;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        // Only the flight between the first and the second impact counts. Half the speed gives a
        // quarter of the height: 4 * 0.5 * 0.5 = 1.
        if (heard.struck.size() == 1) rebound = std::max(rebound, ball.Pose().Position().y - ballRadius);
    }
    EXPECT_NEAR(rebound, 1, 0.1f);
    EXPECT_NEAR(ball.Pose().Position().y, ballRadius, 0.01f);

    heard.struck.clear();
    RunSeconds(2);
    EXPECT_THAT(heard.struck, IsEmpty());
}

TEST_F(PhysicsTest, WhatIsSwitchedOffLeavesTheSimulationEvenInTheMiddleOfAContact) {
    Place<BoxCollider>("Hidden", {0, 6, 0}).SetActive(false);
    MeshCollider& trapdoor = Square({0.3f, 3, 0});
    Ground();
    RigidBody& ball = Ball({0, 9, 0}, {0, -60, 0});
    auto& heard = ball.Object().Add<Recorder>();
    // The first hit switches the trapdoor off and the second the ball itself, both from inside the
    // callback. After the first the ball must fall on instead of bouncing, or it would not reach
    // the ground in time.
    heard.then = [&] { trapdoor.IsActive() ? trapdoor.SetActive(false) : ball.SetActive(false); };
    RunSeconds(1);
    EXPECT_THAT(heard.struck, ElementsAre("Square", "Ground"));
    EXPECT_NEAR(ball.Pose().Position().y, ballRadius, 0.02f);
}

TEST_F(PhysicsTest, OverlappingBodiesSlideApartOnTheGroundAndAgainWhenOneGrows) {
    RigidBody &a = Slider({100, 0, 0}), &b = Slider({100.2f, 0.1f, 0.1f});
    const auto gap = [&] { return glm::distance(a.Pose().Position(), b.Pose().Position()); };
    RunSeconds(2);
    // Both bellies have the same offset from their objects, so the objects are as far apart as the
    // spheres' centres: 0.5 + 0.5 = 1 when they touch, and 1.5 + 0.5 = 2 after one has grown.
    EXPECT_NEAR(gap(), 1, 0.02f);

    a.Object().FindInChildren<SphereCollider>()->radius = 1.5f;
    RunSeconds(2);
    EXPECT_NEAR(gap(), 2, 0.02f);
    EXPECT_EQ(a.Pose().Position().y, 0);
    EXPECT_EQ(b.Pose().Position().y, 0.1f);
    EXPECT_EQ(a.Pose().Rotation(), Quat());
}

TEST_F(PhysicsTest, NumbersThatAreNoneDoNotSpread) {
    Ground();
    Place<SphereCollider>("Lost", {nan, 0, 0});
    Place<BoxCollider>("Flattened", {0, 1, 0}).Pose().SetLocalScale(0);
    Slider({0, nan, 0});
    RigidBody& ball = Ball({0, 2, 0}, {nan, 0, 0});
    ball.angularVelocity = Vec3(infinity);
    ball.AddAcceleration(Vec3(nan));
    physics.gravity.y = nan;
    RunSeconds(0.5);
    EXPECT_EQ(ball.Pose().Position(), Vec3(0, 2, 0));
    EXPECT_EQ(NameHit({Vec3(nan), axis::up}), "");

    // The ball must have dropped the bad numbers for good: once gravity is finite again it falls
    // as usual, past the flattened box at y = 1.
    physics.gravity.y = -10;
    RunSeconds(4);
    EXPECT_NEAR(ball.Pose().Position().y, ballRadius, 0.01f);
}

TEST_F(PhysicsTest, RaysMeetEachShapeWhereItsScaledSurfaceIs) {
    GameObject& parent = GameObject::Create("Parent");
    parent.Pose().SetLocalScale({2, 3, 2});
    Place<SphereCollider>("Sphere", {0, 0, 0}, &parent).center = {0, 1, 0};
    Place<CapsuleCollider>("Capsule", {5, 0, 0}, &parent);
    Place<BoxCollider>("Box", {10, 0, 0}, &parent).size = {1, 4, 1};
    Square({15, 1, 0}).Object().SetParent(&parent);

    // An empty top means a miss. The sphere's centre is at 1 * 3 and its radius takes the largest
    // scale, 0.5 * 3 = 1.5, which gives 4.5. The capsule's radius takes the scale of 2 across: its
    // upper cap is centred at y = 2, and 0.6 off the axis it reaches 2 + sqrt(1 - 0.36) = 2.8. The
    // ray at 30 meets the square on the diagonal that its two triangles share.
    const struct {
        float x;
        std::optional<float> top;
    } cases[] = {{0, 4.5f},  {1.6f, {}},  {10, 3}, {10.6f, 2.8f}, {11.1f, {}},
                 {20.9f, 6}, {21.1f, {}}, {30, 3}, {31.9f, 3},    {32.1f, {}}};
    for (const auto& [x, top] : cases) {
        const auto hit = physics.Raycast({{x, 1000, 0}, -axis::up}, 2000);
        ASSERT_EQ(hit.has_value(), top.has_value()) << x;
        if (hit) EXPECT_NEAR(hit->point.y, *top, 0.02f) << x;
    }
}

TEST_F(PhysicsTest, ARayTakesTheNearestOnItsLayersAsThingsStandNow) {
    auto& far = Place<SphereCollider>("Far", {0, 0, 10});
    far.Object().SetLayer(Layer("Touch"));
    auto& near = Place<BoxCollider>("Near", {0, 0, 5});
    near.rayOnly = true;
    // The ray starts inside this sphere and must not report it.
    Place<SphereCollider>("Around", {0, 0, 0.1f});
    Place<SphereCollider>("Behind", {0, 0, -3});

    EXPECT_EQ(NameHit({}), "Near");
    EXPECT_EQ(NameHit({}, 4), "");
    EXPECT_EQ(NameHit({}, infinity, LayerMask::Of({"Touch"})), "Far");
    // No frame runs between this move and the next ray, so the ray has to use the poses as they
    // are now.
    far.Pose().SetPosition({0, 0, 2});
    EXPECT_EQ(NameHit({}), "Far");
    far.SetActive(false);
    EXPECT_EQ(NameHit({}), "Near");
}

} // namespace
} // namespace engine
