// Parts of the landscape that answer to the car: the opening bridge, the cliff and the shelter of an underpass.

#include "content/city/CityScene.h"
#include "content/levels/features/Staging.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "game/Layers.h"
#include "game/level/hazards/SceneryTriggers.h"

namespace tarnhill::Features {
namespace {

// Turns level features into scenery that moves when the car passes a gate, and into a sheltered
// stretch under a crossing road. The bridge and the rock fall share one pattern: models get
// animators that wait, a gate's trigger is handed those animators, and a stop in the course guide
// reports when the way is clear. Such a stop counts as clear before its animator is enabled as
// well as after it has finished. The bridge and the boat share this length in seconds, so they
// keep in step when started together.
constexpr float kBridgeSeconds = 17;
constexpr Color kRock = Color::Hex(0x8A8279);

/// Its mast is what the bridge opens for.
void DrawSailingBoat(MeshBuilder& mesh) {
    const std::vector<Vec2> plan{{-1.5f, -5.5f}, {-2, 0}, {-1.4f, 3.6f}, {0, 6.4f},
                                 {1.4f, 3.6f},   {2, 0},  {1.5f, -5.5f}};
    mesh.Paint(Color::Hex(0x1F3F77), 0.4f).Prism(plan, 0, 1.3f);
    mesh.Paint(Color::Hex(0xD9B27C)).Push({}, {}, {0.88f, 1, 0.94f}).Prism(plan, 1.3f, 1.36f).Pop();
    mesh.Paint(kWhite).Block({0, 1.3f, -2}, {2.2f, 1, 3.4f}, {0.85f, 0.85f});
    mesh.Paint(Color::Hex(0x9A6A42)).Cylinder({0, 1.3f, 1}, {0, 16, 1}, 0.13f, 6);
    // The mast's paint carries over to this spar, so a Paint call put between the two would
    // recolour it.
    mesh.Cylinder({0, 3.2f, 1}, {0, 3.2f, -5.2f}, 0.09f, 5);
    const auto sail = [&mesh](Color color, const std::vector<Vec3>& corners) {
        mesh.Paint(color, 0, 0.3f).Polygon(corners, kRight).Polygon(corners, -kRight);
    };
    sail(kWhite, {{0, 3.4f, 0.8f}, {0, 15.4f, 0.8f}, {0, 3.4f, -5}});
    sail(Color::Hex(0xE8503F), {{0, 2.2f, 1.4f}, {0, 13.5f, 1.2f}, {0, 2, 6.2f}});
    sail(Color::Hex(0xFBC531), {{0, 16, 0.9f}, {0, 15.4f, 0.9f}, {0, 15.7f, -0.5f}});
}

Animator& AddPassingBoat(Course& course, const City::Place& bridge) {
    constexpr float kReach = 46;
    // The empty rotation makes the boat sail along the world's forward axis, whatever the heading
    // of the bridge.
    const Pose middle{bridge.pose.position + kUp * City::Roads().river.level, {}};
    MeshBuilder mesh;
    DrawSailingBoat(mesh);
    SceneObject& boat = AddModel(course.Owner(), "Boat", Moved(middle, -kForward * kReach), mesh);
    const auto sail = [middle](SceneObject& root, float phase) {
        // It covers 92 metres in 17 seconds, so it is about 16 short of the middle when the leaves
        // are fully open at 5.5 seconds, and 16 past it when they start to fall at 11.5. A change
        // of reach or length shifts this match.
        root.SetPose(Moved(middle, kForward * Lerp(-kReach, kReach, phase)));
    };
    return AddWaitingAnimator(boat, {.length = kBridgeSeconds, .pose = sail});
}

/// The booms come down, the leaves rise, wait and fall, and the booms go up again.
AnimationClip OpeningClip(const std::vector<Boom*>& booms) {
    constexpr float kOpenAngle = 62;
    const auto pose = [booms](SceneObject&, float phase) {
        const float seconds = phase * kBridgeSeconds;
        // The lower of a rising and a falling ramp: at 3.5 seconds the rising one gives 0.5, and
        // at 13.5 the falling one does.
        const float open = std::min(InverseLerp(1.5f, 5.5f, seconds), InverseLerp(15.5f, 11.5f, seconds));
        for (const char* name : City::kBridgeLeafNames) {
            SceneObject* leaf = Scenes::Find(name);
            // The heading is read back from the leaf, so leaves that face different ways can share
            // this line. The angle must stay below 90 degrees, or forward would tip over and the
            // next heading would come out reversed.
            if (leaf) leaf->SetRotation(Euler(-SmoothStep(0, kOpenAngle, open), Heading(leaf->Forward()), 0));
        }
        for (Boom* boom : booms) boom->isRaised = seconds > 15.5f;
    };
    const auto horn = [](SceneObject&) { AudioSource::PlayDetached(Sounds::TrainHorn()); };
    // Event times are shares of the clip: 0.05 of 17 seconds is 0.85, so the horn sounds before
    // the leaves stir at 1.5.
    return {.length = kBridgeSeconds, .pose = pose, .events = {{0.05f, horn}}};
}

/// The bridge at "place" opens for a boat as the car passes "where".
void OpeningBridge(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "place", "where"});
    const City::Place& bridge = ReadPlaceName(feature["place"]);
    if (bridge.kind != City::PlaceKind::OpeningBridge) feature["place"].Fail("it doesn't open");
    const float toBooms = bridge.size.y / 2 + 5, halfWidth = bridge.size.x / 2;
    std::vector<Boom*> booms;
    for (float end : {-toBooms, toBooms}) {
        // The half turn puts the second post on the opposite edge, facing back: with a half width
        // of 5, the posts stand 5.4 to either side of the middle.
        for (float heading : {0.f, 180.f}) {
            const Pose post = Moved(Turned(Moved(bridge.pose, kForward * end), heading), kRight * (halfWidth + 0.4f));
            booms.push_back(&Boom::Build(course, post, halfWidth + 0.3f, true));
        }
    }
    Animator& opening = AddWaitingAnimator(course.Add("Bridge Machinery"), OpeningClip(booms));
    course.AddGate("Open Bridge", course.Locate(feature["where"]).along, 30)
        .Add<OpenBridge_Trigger>()
        .allBridgeAnimators = {opening, AddPassingBoat(course, bridge)};
    // The car waits 1.5 short of the nearer booms: for a bridge 40 long they stand 25 from its
    // middle, and the stop 26.5.
    course.guide.stops.push_back({.at = course.guide.Project(bridge.pose.position) - toBooms - 1.5f,
                                  .isClear = [&opening] { return !opening.Enabled() || opening.NormalizedTime() >= 1; },
                                  .isBarrier = true});
}

void DrawRock(MeshBuilder& mesh, Vec3 middle, float radius, RandomStream& random) {
    const Vec3 radii{random.Range(0.85f, 1.15f), random.Range(0.75f, 1.f), random.Range(0.85f, 1.15f)};
    mesh.Paint(kRock.Shaded(random.Range(0.8f, 1.1f))).Sphere(middle, radii * radius, 6, Shading::Flat);
}

/// In the frame of the middle of the road: from a ledge on the left, in three bounces, over the rail on the right.
Vec3 TumblePosition(float share, float halfWidth) {
    const Vec3 touches[] = {
        {-halfWidth - 6, 9, 0}, {1 - halfWidth, 0, 0}, {0, 0, 0}, {halfWidth - 2, 0, 0}, {halfWidth + 9, -3, 0}};
    constexpr float kHeights[] = {3, 1.6f, 0.8f, 3.6f};
    // The cap lets a share of exactly 1 end on the last touch instead of reading past the array.
    // With a half width of 4, a share of 0.375 gives hop 1 and t 0.5: x is -1.5, midway between
    // touches, and the arc is at its peak of 1.6.
    const int hop = std::min(static_cast<int>(share * 4), 3);
    const float t = share * 4 - hop;
    return Lerp(touches[hop], touches[hop + 1], t) + kUp * (4 * kHeights[hop] * t * (1 - t));
}

Animator& AddBoulder(Course& course, const Pose& road, float halfWidth, float delay, RandomStream& random) {
    constexpr float kTumbleSeconds = 4;
    const float radius = random.Range(0.7f, 1.15f);
    MeshBuilder mesh;
    DrawRock(mesh, {}, radius, random);
    SceneObject& boulder = AddModel(course.Owner(), "Boulder", Moved(road, TumblePosition(0, halfWidth)), mesh);
    boulder.layer = Layers::kProps;
    boulder.Add<SphereCollider>(0.85f * radius);
    AddKinematicBody(boulder);
    const float length = delay + kTumbleSeconds;
    const auto tumble = [=](SceneObject& root, float phase) {
        // The phase is turned back into seconds, so that the boulder stays on its ledge until its
        // delay is over.
        const float share = InverseLerp(delay, length, phase * length);
        const Pose pose = Moved(road, TumblePosition(share, halfWidth) + kUp * (0.8f * radius));
        root.SetPose({pose.position, pose.rotation * Euler(0, 0, -900 * share)});
    };
    const auto thud = [](SceneObject&) { AudioSource::PlayDetached(Sounds::DoorShut()); };
    // Each of the four hops takes a quarter of the tumble, so the thud falls on the first touch of
    // the road, one second after the delay.
    return AddWaitingAnimator(
        boulder, {.length = length, .pose = tumble, .events = {{(delay + kTumbleSeconds / 4) / length, thud}}});
}

/// As the car passes "where", boulders come down from the left and cross the road between "from" and "to".
void FallingRocks(Course& course, const AssetField& feature) {
    constexpr int kBoulders = 6;
    feature.AllowOnly({"type", "where", "from", "to"});
    const RoadSpan span = RoadSpan::Read(course, feature);
    const float halfWidth = span.way->road->halfWidth;
    RandomStream random(course.file.number);
    Animators boulders;
    MeshBuilder rubble;
    for (int index = 0; index < kBoulders; ++index) {
        // Multiplying by 5 modulo 6 visits the places in the order 0, 5, 4, 3, 2, 1, so the second
        // boulder lands at the far end from the first. Another count must share no factor with 5,
        // or places would repeat.
        const Pose road = span.way->centre.PoseAt(Lerp(span.from, span.to, index * 5 % kBoulders / (kBoulders - 1.f)));
        boulders.push_back(AddBoulder(course, road, halfWidth, 0.3f + 0.7f * index, random));
        for (int stone = 0; stone < 4; ++stone) {
            const Vec3 place{random.Range(0.f, 0.9f) - halfWidth, 0.05f, random.Range(-6.f, 6.f)};
            DrawRock(rubble, Moved(road, place).position, random.Range(0.12f, 0.3f), random);
        }
    }
    AddModel(course.Owner(), "Rubble", {}, rubble);
    course.AddGate("Rock Fall", course.Locate(feature["where"]).along, 14)
        .Add<FallingRocks_Trigger>()
        .allFallingRocksAnimators = boulders;
    // The last boulder has the longest delay, 3.8 seconds, so its end at 7.8 is the end of the
    // whole fall.
    const auto isOver = [last = boulders.back()] { return !last->Enabled() || last->NormalizedTime() >= 1; };
    // The same two fields are read again as distances along the route, since the span above is
    // measured along the road.
    course.guide.stops.push_back({.at = RouteSpan::Read(course, feature).from - 3, .isClear = isOver});
}

/// A road that passes under another: no rain falls there, and the camera hides nothing behind its piers.
void Underpass(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to"});
    const RouteSpan span = RouteSpan::Read(course, feature);
    AddSpanVolume(course, "Underpass", span, 8).Add<CullingOffTrigger>();
    for (bool isExit : {false, true}) {
        auto& edge = course.AddGate("Shelter Edge", isExit ? span.to : span.from, 24).Add<StartStopParticles>();
        // The gate at the start of the span stops the rain and the one at its end starts it again.
        edge.start = isExit;
        edge.stop = !isExit;
        course.After(0, [&edge] { edge.particles = Scenes::Find("Rain"); });
    }
}

}  // namespace

void RegisterMovingScenery() {
    Register({{"openingBridge", OpeningBridge}, {"fallingRocks", FallingRocks}, {"underpass", Underpass}});
}

}  // namespace tarnhill::Features
