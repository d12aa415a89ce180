/*
 * Puts people on the pavements and at crossings. `BuildPeds` makes the templates of townspeople
 * and, near the running course, inactive slots with closed rounds of waypoints, and hands both to
 * the scene's `SmartPedestrianController`. `Strolls` picks the stretches of pavement that are long
 * enough, and `AddSlot` turns one into a round. `AddCrossingPedestrian` works apart from that
 * scene and builds one waiting figure with waypoints of its own. Both kinds of walker get their
 * body from `BuildWalker`.
 */
#include "content/traffic/Walkers.h"

#include "content/figures/Figure.h"
#include "content/figures/FigureClips.h"
#include "content/levels/Course.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/vehicle/traffic/Pedestrians.h"

namespace tarnhill {
namespace {

constexpr int kTownspeople = 24;
constexpr float kDrawDistance = 75;
constexpr float kNearRoute = 45;
constexpr float kShortestStroll = 14;
constexpr float kClearOfDriveways = 9;

// An `Animator` starts in the first state, so the order here decides whether a figure begins by
// standing. A stroller has `Walk` alone and stays in it; a waiting figure switches both ways on
// "walking".
AnimatorControllerPtr WalkerStates(bool startsWalking) {
    auto states = std::make_shared<AnimatorController>();
    if (!startsWalking) states->AddState("Idle", FigureClips::Idle()).On("walking", "Walk");
    AnimatorState& walk = states->AddState("Walk", FigureClips::Walk());
    if (!startsWalking) walk.On("walking", "Idle", false);
    return states;
}

void BuildWalker(SceneObject& root, const FigureLook& look, bool startsWalking) {
    root.layer = Layers::kPedestrians;
    root.tag = Tags::kPedestrian;
    Figure::Build(root, look, Figure::Detail::Crowd);
    for (Renderer* part : root.GetAllInChildren<Renderer>()) part->maxDistance = kDrawDistance;
    SceneObject& solid = root.AddChild("Collider");
    solid.tag = Tags::kPedestrian;
    // The centre is half the height up, which puts the feet at the root's origin: 0.9 m for a
    // height of 1.8 m.
    solid.Add<CapsuleCollider>(0.3f, look.height, kUp * (look.height / 2));
    root.Add<Animator>(WalkerStates(startsWalking));
    root.Add<MoveForward>().SetEnabled(startsWalking);
    root.Add<SmartPedestrian>().SetEnabled(startsWalking);
}

Template Stroller(int variant) {
    return {"Pedestrian", [variant](SceneObject& root) {
                BuildWalker(root, FigureLook::Townsperson(variant), true);
                // Seeded by the variant, so a variant keeps its pace from launch to launch. The
                // pace scales both the movement and the clip, or the feet would slide: at 0.8 both
                // run at four fifths.
                const float pace = RandomStream(variant).Range(0.8f, 1.05f);
                root.Require<MoveForward>().speed = FigureClips::kWalkSpeed * pace;
                root.Require<Animator>().speed = pace;
            }};
}

/// The parts of a way's pavement that no driveway or railway crosses.
std::vector<Polyline> Strolls(const City::Way& way) {
    const Polyline pavement = way.Pavement();
    if (pavement.IsEmpty()) return {};
    // The two outer gaps lie 9 m beyond the ends, so that the sum below trims just 4 m there. With
    // 80 m of pavement and a driveway at 40, the strolls are 4 to 27 and 53 to 76.
    std::vector<float> gaps{-kClearOfDriveways, pavement.Length() + kClearOfDriveways};
    for (const City::Place& place : City::Roads().places) {
        for (const City::Driveway& driveway : place.driveways) {
            if (driveway.way == &way) gaps.push_back(pavement.Project(driveway.mouth.position));
        }
    }
    for (const City::Crossing& crossing : City::Roads().railCrossings) {
        // A driveway belongs to one way, but a railway cuts the whole road, so this gap goes into
        // each of its ways.
        if (crossing.road == way.road) gaps.push_back(pavement.Project(crossing.pose.position));
    }
    // The gaps were gathered place by place; the loop needs neighbours along the pavement.
    std::ranges::sort(gaps);
    std::vector<Polyline> strolls;
    for (std::size_t i = 1; i < gaps.size(); ++i) {
        const float from = gaps[i - 1] + kClearOfDriveways + 4, to = gaps[i] - kClearOfDriveways - 4;
        if (to - from > kShortestStroll) strolls.push_back(pavement.Slice(from, to));
    }
    return strolls;
}

/// There and back again, starting anywhere.
void AddSlot(SceneObject& slots, const Polyline& stroll) {
    const Polyline line = stroll.Shifted(Random().Range(-0.2f, 0.9f));
    std::vector<Vec3> points = line.Sample(10);
    // The way back leaves out both ends, so A B C D becomes A B C D C B and no point is doubled
    // where the round closes. It is a separate vector because `insert` can't take iterators into
    // the vector that it changes.
    const std::vector<Vec3> back(points.rbegin() + 1, points.rend() - 1);
    points.insert(points.end(), back.begin(), back.end());
    std::rotate(points.begin(), points.begin() + Random().Range(0, static_cast<int>(points.size())), points.end());
    SceneObject& slot = slots.AddChild("Slot", points.front());
    slot.SetActive(false);
    WaypointContainer::Build(slot, points);
}

void BuildPeds(Scene& scene) {
    SceneObject& root = scene.Add("Pedestrians");
    auto& controller = root.Add<SmartPedestrianController>();
    controller.pedestrianParent = root.AddChild("Slots");
    for (int variant = 0; variant < kTownspeople; ++variant)
        controller.pedestrianTemplates.push_back(Stroller(variant));
    const Course* course = Course::current;
    if (!course || course->file.pedestrians <= 0) return;

    for (const City::Road& road : City::Roads().roads) {
        for (const City::Way& way : road.ways) {
            // No point of a way is farther from its middle than half its length, so adding that
            // half keeps ways that come near the route only at one end.
            if (!course->ComesWithin(way.centre.PointAt(way.Length() / 2), kNearRoute + way.Length() / 2)) continue;
            for (const Polyline& stroll : Strolls(way)) {
                for (int chance = 0; chance < 2; ++chance) {
                    // Two separate tries for each stroll: a setting of 0.5 gives each a chance of
                    // 0.35, so 0.7 slots on average.
                    if (Random().Chance(course->file.pedestrians * 0.7f)) AddSlot(*controller.pedestrianParent, stroll);
                }
            }
        }
    }
}

}  // namespace

PedestrianRoadSign& AddCrossingPedestrian(SceneObject& parent, const FigureLook& look, Vec3 from, Vec3 to,
                                          SceneObject& trigger) {
    SceneObject& slot = parent.AddChild("Crossing Pedestrian");
    // The first waypoint lies 3 m past `to`, so the walker still has ground ahead on reaching the
    // stop. `from` and `to` must differ, since their difference gives the heading.
    const Vec3 beyond = to + Normalized(to - from) * 3.f;
    WaypointContainer::Build(slot, {beyond, from});
    SceneObject& stop = slot.AddChild("Stop");
    stop.tag = Tags::kStop;
    stop.SetPose({to, LookRotation(to - from)});
    // The box is centred 0.4 m past `to`: half its depth, 0.1, plus the walker's radius of 0.3, so
    // the two touch as the walker's centre reaches `to`.
    AddTriggerBox(stop, {0.2f, 2, 0.2f}, {0, 1, 0.4f});

    SceneObject& walker = slot.AddChild("Pedestrian");
    walker.SetPose({from, LookRotation(to - from)});
    BuildWalker(walker, look, false);
    AddKinematicBody(walker);
    auto& pedestrian = walker.Add<PedestrianRoadSign>();
    trigger.Add<PedestrianTrigger>().myPedestrian = pedestrian;
    return pedestrian;
}

void RegisterPedestrians() { Scenes::Register("Peds", BuildPeds); }

}  // namespace tarnhill
