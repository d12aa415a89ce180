/*
 * Exercises the physics engine through scenes of simple shapes: triggers, contacts, layers,
 * sleeping, joints, queries, shared meshes and wheels. The fixture loads an empty scene, and its
 * helpers add objects, moving crates and trigger gates to it. A Witness on an object writes down
 * the hooks it gets, and the tests compare that list with one worked out from positions and
 * speeds. Physics runs at 50 steps a second, so many results can be checked by hand.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

using Lines = std::vector<std::string>;

/// Writes down what its object is told.
struct Witness : Component {
    // The names heard are those of the collider's object, which for a Crate is its child "Hull".
    Lines heard;
    int stays = 0;
    Vec3 impactVelocity;
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.Owner().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Owner().name); }
    void OnCollisionEnter(const Collision& hit) override {
        heard.push_back("hit " + hit.collider.Owner().name + " of " + hit.Other().name);
        impactVelocity = hit.relativeVelocity;
    }
    void OnCollisionExit(const Collision& hit) override { heard.push_back("left " + hit.collider.Owner().name); }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        // At adds to the active scene, so there has to be one before any test body runs.
        LoadScene([](Scene&) {});
    }

    static SceneObject& At(std::string name, Vec3 position, Quat rotation = {}) {
        return Scenes::Active().Add(std::move(name), position, rotation);
    }
    /// A weightless unit cube.
    static Rigidbody& Crate(std::string name, Vec3 position, Vec3 velocity = {}) {
        SceneObject& object = At(std::move(name), position);
        // The collider sits on a child and the body on the parent, so the tests can tell the
        // touched collider from the body that carries it.
        object.AddChild("Hull").Add<BoxCollider>();
        auto& body = object.Add<Rigidbody>();
        body.useGravity = false;
        body.velocity = velocity;
        return body;
    }
    static Witness& Gate(Vec3 position, Quat rotation = {}, Vec3 size = Vec3{2}) {
        SceneObject& object = At("Gate", position, rotation);
        AddTriggerBox(object, size);
        return object.Add<Witness>();
    }
};

TEST_F(PhysicsTest, TriggerTellsBothSidesOfEnterStayAndExit) {
    Witness& gate = Gate({0, 0, 12});
    Witness& crate = Crate("Crate", {0, 0, 8}, {0, 0, 5}).Owner().Add<Witness>();
    // This post stands inside the gate, out of the crate's way. Neither it nor the gate has a
    // body, so the gate must not report it.
    At("Post", {0.9f, 0.9f, 12}).Add<BoxCollider>(Vec3{0.1f});
    RunFor(2);
    EXPECT_EQ(gate.heard, (Lines{"enter Hull", "exit Hull"}));
    EXPECT_EQ(crate.heard, (Lines{"enter Gate", "exit Gate"}));
    // The crate touches the gate from z = 9 + 1.5 = 10.5 to 13.5, which is 3 m at 5 m/s: 0.6 s or
    // 30 steps, the first of them the enter.
    EXPECT_NEAR(gate.stays, 29, 1);
}

TEST_F(PhysicsTest, TriggersTestShapesAndNotTheirBounds) {
    // Turned by 45 degrees, the thin gate runs along the diagonal x = z, while its bounds cover a
    // square of more than 7 m each way. Every shape below lies within or close to those bounds, so
    // a test of bounds alone would report too many.
    Witness& gate = Gate({}, Euler(0, 45, 0), {1, 2, 20});
    const auto place = [&](std::string name, Vec3 position) -> SceneObject& {
        return AddKinematicBody(At(std::move(name), position)).Owner();
    };
    place("box on it", {5, 0, 5}).Add<BoxCollider>();
    place("box beside it", {5, 0, -5}).Add<BoxCollider>();
    // The gate's top is at y = 1. This capsule reaches down to 1.9 - 1 = 0.9, the next one to 1.1.
    place("capsule's tip in it", {0, 1.9f, 0}).Add<CapsuleCollider>(0.3f, 2.f);
    place("capsule above it", {0, 2.1f, 0}).Add<CapsuleCollider>(0.3f, 2.f);
    // Its centre is 1 / sqrt(2) = 0.71 m from the diagonal, less than the two half-widths of 0.5
    // together. The next one is 1.41 m away.
    place("sphere on it", {-4, 0, -5}).Add<SphereCollider>();
    place("sphere beside it", {-3, 0, -5}).Add<SphereCollider>();
    Step(2);
    EXPECT_EQ(gate.heard, (Lines{"enter box on it", "enter capsule's tip in it", "enter sphere on it"}));
}

TEST_F(PhysicsTest, StaticTriggerFollowsItsParentAndCanBeToggled) {
    Crate("Crate", {300, 0, -200});
    Witness& gate = Gate({});
    SceneObject& holder = At("Holder", {});
    gate.Owner().SetParent(&holder);
    Step(2);
    holder.SetPosition({300, 0, -200});
    Step(2);
    // Switched off and on between two steps, the gate forgets what was in it: a second enter comes
    // without an exit before it.
    holder.SetActive(false);
    holder.SetActive(true);
    Step(2);
    holder.SetPosition({});
    Step(2);
    EXPECT_EQ(gate.heard, (Lines{"enter Hull", "enter Hull", "exit Hull"}));
}

TEST_F(PhysicsTest, HooksMayDestroyAndSwitchOffWhatTheyTouch) {
    Crate("Crate", {});
    Witness& first = Gate({});
    Witness& second = Gate({});
    // Both gates overlap the crate in the same step. Once the first hook has switched it off, the
    // second gate must hear nothing, and the first gets no exit.
    first.onEnter = [](Collider& other) {
        other.Owner().Root().SetActive(false);
        other.Owner().Root().Destroy();
    };
    Step(3);
    EXPECT_EQ(first.heard, Lines{"enter Hull"});
    EXPECT_EQ(second.heard, Lines{});
}

TEST_F(PhysicsTest, LayersThatDontMeetPassUnnoticed) {
    Physics::SetLayersMeet(0, 9, false);
    Witness& gate = Gate({0, 0, 3});
    gate.Owner().layer = 9;
    SceneObject& wall = At("Wall", {0, 0, 6});
    wall.layer = 9;
    wall.Add<BoxCollider>();
    Rigidbody& crate = Crate("Crate", {}, {0, 0, 5});
    RunFor(2);
    // At 5 m/s it is near z = 10 after 2 s, past a wall at 6 that would have stopped it.
    EXPECT_GT(crate.Position().z, 9);
    EXPECT_EQ(gate.heard, Lines{});
}

TEST_F(PhysicsTest, ContactNamesTheTouchedColliderAndItsBody) {
    SceneObject& train = AddKinematicBody(At("Train", {0, 0, 4})).Owner();
    train.AddChild("Engine", {5, 0, 0}).Add<BoxCollider>();
    train.AddChild("Wagon").Add<BoxCollider>();
    Rigidbody& crate = Crate("Crate", {}, {0, 0, 4});
    Witness& witness = crate.Owner().Add<Witness>();
    RunFor(1.5f);
    // The wagon's near face is at z = 3.5, so the crate's centre stops half a metre before it.
    EXPECT_NEAR(crate.Position().z, 3, 0.1f);
    // The velocity is that of the other body relative to this one: 0 - 4.
    EXPECT_NEAR(witness.impactVelocity.z, -4, 0.01f);
    crate.velocity = {0, 0, -1};
    RunFor(1);
    // The collider is the part that was touched, Wagon; Other is the object with the body, Train.
    EXPECT_EQ(witness.heard, (Lines{"hit Wagon of Train", "left Wagon"}));
}

TEST_F(PhysicsTest, SleepingBodyFallsWhenItsSupportIsMovedAway) {
    At("Floor", {}).Add<MeshCollider>(CollisionMesh{{{-9, 0, -9}, {0, 0, 9}, {9, 0, -9}}, {0, 1, 2}});
    SceneObject& shelf = At("Shelf", {0, 2, 0});
    shelf.Add<BoxCollider>();
    Rigidbody& crate = Crate("Crate", {0, 3.2f, 0});
    crate.useGravity = true;
    // Long enough for the crate to land on the shelf, whose top is at 2.5, and fall asleep there.
    RunFor(5);
    EXPECT_NEAR(crate.Position().y, 3, 0.02f);
    // The shelf has no body, so the move itself has to wake the crate that rested on it.
    shelf.SetPosition({5, 2, 0});
    RunFor(3);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, StaticCollidersMeetBodiesThatEnterAfterThemOrRestUnderThem) {
    // Taken in by a query before any body is in the world, as a level's town is by its first ray.
    At("Wall", {0, 0, 4}).Add<BoxCollider>(Vec3{4, 4, 0.2f});
    // The ray starts well clear of the wall and hits nothing; it is cast for its effect on the
    // colliders, not for its answer.
    EXPECT_FALSE(Physics::Raycast({{0, 10, 0}, -kUp}));
    Rigidbody& crate = Crate("Crate", {}, {0, 0, 5});
    Witness& resting = Crate("Resting", {20, 0, 0}).Owner().Add<Witness>();
    RunFor(2);
    // Where a body already stands still, so that no later step looks for what overlaps it.
    At("Pillar", {20.5f, 0, 0}).Add<BoxCollider>();
    Step(2);
    // Unhindered, the crate would be at z = 10.
    EXPECT_LT(crate.Position().z, 4);
    // The pillar overlaps the resting crate by half a metre. It has no body, so it is named both
    // as collider and as other object.
    EXPECT_EQ(resting.heard, Lines{"hit Pillar of Pillar"});
}

TEST_F(PhysicsTest, CratesBeyondThePooledContactsLandToo) {
    // More resting contacts than the physics keeps ready-made, so that the later ones come from the heap.
    constexpr int kSide = 18;
    At("Floor", {}).Add<MeshCollider>(CollisionMesh{{{-99, 0, -99}, {0, 0, 99}, {99, 0, -99}}, {0, 1, 2}});
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < kSide * kSide; ++i) {
        // Crates stand 2 m apart, in 18 rows of 18, and so never touch each other: each of the 324
        // rests on the floor alone.
        crates.push_back(&Crate("Crate", {(i % kSide - kSide / 2) * 2.f, 1.5f, (i / kSide - kSide / 2) * 2.f}));
        crates.back()->useGravity = true;
    }
    RunFor(2);
    for (const Rigidbody* crate : crates) ASSERT_NEAR(crate->Position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, DrawnPoseMovesEvenlyAndATeleportIsNotSmeared) {
    SceneObject& crate = Crate("Crate", {}, {0, 0, 9}).Owner();
    Step(3);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = crate.Position().z;
        Step();
        // Every drawn frame must advance by the same distance, whether or not a physics step fell
        // into it.
        EXPECT_NEAR(crate.Position().z - before, 9 * kFrameSeconds, 1e-3f);
    }
    crate.SetPosition({50, 0, 0});
    Step();
    // Blending between the old and the new place would show an x somewhere between 0 and 50.
    EXPECT_FLOAT_EQ(crate.Position().x, 50);
    EXPECT_LT(crate.Position().z, 0.5f);
}

TEST_F(PhysicsTest, FrozenAndKinematicBodiesStayUntilReleased) {
    Rigidbody& crate = Crate("Crate", {}, {3, 0, 0});
    crate.useGravity = true;
    crate.constraints = Constraints::FreezePosition;
    RunFor(1);
    // Exactly in place: the freeze holds against both the starting velocity and gravity.
    EXPECT_EQ(crate.Position(), Vec3{});
    crate.constraints = Constraints::None;
    crate.isKinematic = true;
    crate.MovePosition({0, 0, 1});
    RunFor(1);
    EXPECT_EQ(crate.Owner().Position(), (Vec3{0, 0, 1}));
    crate.isKinematic = false;
    RunFor(1);
    // One second of free fall from rest. The kinematic move to z = 1 must leave no velocity
    // behind, as the next line checks.
    EXPECT_NEAR(crate.velocity.y, Physics::kGravity.y, 0.25f);
    EXPECT_EQ(crate.velocity.z, 0);
}

TEST_F(PhysicsTest, HingeHoldsToTheWorldThenTowsThenSurvivesItsPartner) {
    Rigidbody& trailer = Crate("Trailer", {}, {0, 0, 2});
    auto& hinge = trailer.Owner().Add<HingeJoint>();
    // With no connected body the hinge holds this point of the trailer, z = 1, to the world,
    // against its 2 m/s.
    hinge.anchor = {0, 0, 1};
    RunFor(1);
    EXPECT_NEAR(trailer.Position().z, 0, 0.01f);
    Rigidbody& tractor = Crate("Tractor", {0, 0, 2}, {0, 0, 4});
    hinge.connectedBody = tractor;
    RunFor(2);
    // The bodies weigh the same, so the tractor's 4 m/s is shared out as 2 m/s each, which makes 4
    // m in 2 s.
    EXPECT_NEAR(trailer.Position().z, 4, 0.2f);
    EXPECT_NEAR(Distance(trailer.Position(), tractor.Position()), 2, 0.02f);
    tractor.Owner().Destroy();
    RunFor(1);
    // With the tractor gone the hinge holds to the world again and stops the moving trailer.
    EXPECT_LT(trailer.Speed(), 0.01f);
}

TEST_F(PhysicsTest, AHingeGivenItsConnectedAnchorDrawsTheEndsTogether) {
    Rigidbody& trailer = Crate("Trailer", {});
    Rigidbody& tractor = Crate("Tractor", {0.5f, 0, 5});
    auto& hinge = trailer.Owner().Add<HingeJoint>();
    hinge.anchor = {0, 0, 1};
    // Otherwise the connected anchor would be worked out from where the bodies stand. Here the two
    // ends begin 3 m apart in z and 0.5 m in x, and the joint has to close the gap.
    hinge.autoConfigureConnectedAnchor = false;
    hinge.connectedAnchor = {0, 0, -1};
    hinge.connectedBody = tractor;
    RunFor(2);
    EXPECT_LT(Distance(trailer.Owner().TransformPoint(hinge.anchor), tractor.Owner().TransformPoint({0, 0, -1})),
              0.02f);
}

TEST_F(PhysicsTest, QueriesFindTheNearestOnTheirLayers) {
    At("Ground", {}).Add<PlaneCollider>();
    SceneObject& ramp = At("Ramp", {100, 1, 0});
    ramp.SetLocalScale(Vec3{2});
    ramp.layer = 8;
    ramp.Add<MeshCollider>(CollisionMesh{{{-1, 0, -1}, {0, 1, 1}, {1, 0, -1}}, {0, 1, 2}});
    At("Ball", {100, 4, 0}).Add<SphereCollider>();
    Gate({100, 7, 0});

    const Ray down{{100, 10, 0}, -kUp};
    // The ball's top is at 4.5, so 10 - 4.5 = 5.5. The gate above it counts just when triggers are
    // included, at 10 - 8 = 2.
    EXPECT_NEAR(Physics::Raycast(down)->distance, 5.5f, 0.01f);
    EXPECT_NEAR(Physics::Raycast(down, kInfinity, kAllLayers, Triggers::Include)->distance, 2, 1e-4f);
    // Half-way along the ramp the mesh is 0.5 high, doubled by the scale and raised by 1: y = 2.
    EXPECT_NEAR(Physics::Raycast(down, kInfinity, MaskOf(8))->point.y, 2, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(down, 5));
    // A ray that starts inside the ball passes out of it unnoticed.
    EXPECT_EQ(Physics::Raycast({{100, 4, 0}, -kUp})->collider->Owner().name, "Ramp");
    EXPECT_EQ(Physics::Raycast({{-900, 4, 0}, kRight})->collider->Owner().name, "Ball");

    const auto swept = Physics::SphereCastAll({{101, 10, 0}, -kUp}, 0.7f, 6.5f);
    ASSERT_EQ(swept.size(), 1u);
    // The centres are 1 m apart sideways and touch at 0.7 + 0.5 = 1.2, so the sphere stops
    // sqrt(1.44 - 1) = 0.66 above the ball's centre: 10 - 4.66 = 5.34.
    EXPECT_NEAR(swept[0].distance, 5.34f, 0.05f);
    // The box reaches the ball below and the gate above, but not the ramp, which ends at y = 3.
    EXPECT_EQ(Physics::OverlapBox({{100, 5.5f, 0}, {}}, Vec3{2.2f}, kAllLayers, Triggers::Include).size(), 2u);
}

TEST_F(PhysicsTest, CollidersOfOneMeshAtEachScaleStandOnTheirOwn) {
    const auto ramp =
        std::make_shared<const CollisionMesh>(CollisionMesh{{{-1, 0, -1}, {0, 1, 1}, {1, 0, -1}}, {0, 1, 2}});
    const auto place = [&](std::string name, float x, float scale) {
        SceneObject& object = At(std::move(name), {x, 0, 0});
        object.SetLocalScale(Vec3{scale});
        object.Add<MeshCollider>(ramp);
        return &object;
    };
    SceneObject* small = place("Small", 0, 1);
    place("Twin", 10, 1);
    place("Large", 20, 3);
    // Its tree is begun at the scale that it is enabled with, but it is used at the one it has when first met.
    place("Grown", 30, 1)->SetLocalScale(Vec3{2});
    // Height of the surface under x. At z = 0 the ramp is half as high as its scale.
    const auto heightAt = [](float x) { return 10 - Physics::Raycast({{x, 10, 0}, -kUp})->distance; };
    EXPECT_NEAR(heightAt(0), 0.5f, 1e-3f);
    EXPECT_NEAR(heightAt(20), 1.5f, 1e-3f);
    EXPECT_NEAR(heightAt(30), 1, 1e-3f);
    small->Destroy();
    Step();
    // Small shared its mesh and scale with Twin, whose surface must outlast it.
    EXPECT_NEAR(heightAt(10), 0.5f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({{0, 10, 0}, -kUp}));
}

TEST_F(PhysicsTest, AMeshIsLetGoWithTheLastColliderThatHeldIt) {
    auto ramp = std::make_shared<const CollisionMesh>(CollisionMesh{{{-1, 0, -1}, {0, 1, 1}, {1, 0, -1}}, {0, 1, 2}});
    const std::weak_ptr<const CollisionMesh> watched = ramp;
    SceneObject& object = At("Ramp", {});
    // Moved in, so that the test itself keeps nothing but the weak pointer.
    object.Add<MeshCollider>(std::move(ramp));
    EXPECT_TRUE(Physics::Raycast({{0, 10, 0}, -kUp}));
    object.Destroy();
    Step();
    EXPECT_TRUE(watched.expired()) << "nothing else keeps a level's streets";
}

TEST_F(PhysicsTest, BrakedWheelsHoldOnASlopeAndFreeOnesRoll) {
    const Quat slope = Euler(6, 0, 0);
    At("Hill", {}, slope).Add<PlaneCollider>();
    SceneObject& cart = At("Cart", {0, 0.5f, 0}, slope);
    cart.Add<BoxCollider>(Vec3{1.8f, 0.4f, 4});
    auto& body = cart.Add<Rigidbody>();
    body.mass = 1000;
    std::vector<WheelCollider*> wheels;
    for (Vec3 corner : {Vec3{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}}) {
        wheels.push_back(&cart.AddChild("Wheel", corner).Add<WheelCollider>());
        wheels.back()->brakeTorque = 1000;
    }
    // Lets the cart settle on its springs first, so that the minute after it measures creeping
    // alone.
    RunFor(4);
    const Vec3 parked = body.Position();
    RunFor(60);
    EXPECT_LT(Distance(body.Position(), parked), 0.01f);

    for (WheelCollider* wheel : wheels) wheel->brakeTorque = 0;
    RunFor(3);
    // Speed after 3 s of sliding gravity, about 2.96 m/s. The four wheels have to be spun up too,
    // which acts like 40 kg on top of the cart's 1000.
    EXPECT_NEAR(body.Speed(), 3 * 9.81f * std::sin(6 * kDegToRad) * 1000 / 1040, 0.05f);
    // The speed of the tyre's surface equals that of the cart, so the wheels roll without
    // slipping.
    EXPECT_NEAR(wheels[0]->Rpm() / 60 * 2 * kPi * wheels[0]->radius, body.Speed(), 0.05f);
}

}  // namespace
}  // namespace tarnhill
